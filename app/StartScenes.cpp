#include "app/StartScenes.h"

#include "engine/automation/Script.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/loop/FrameStats.h"
#include "engine/sdk/AnalyticsUpload.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/Sdk.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingScene.h"
#include "game/play/GamePlayDIYScene.h"
#include "game/play/GamePlayScene.h"
#include "game/services/RemoteSchedule.h"
#include "game/ui/lobby/LobbyScene.h"
#include "game/ui/lobby/UILobbyController.h"

using namespace engine;

void RegisterStartScenes(const StartOptions& options) {
    // The services keep their files (analytics log and queue, cached remote settings, install id)
    // in the data folder; the remote-settings server is the --remote-config file, else the one at
    // the remote URL (whose event windows are worked out here, as for the shipped schedule), else
    // the designer's schedule shipped with the game.
    Sdk::SetDataDirectory(options.dataDir);
    LocalRemoteConfigService::SetServerFile(options.remoteConfigPath);
    if (options.remoteConfigPath.empty() && !options.remoteUrl.empty()) {
        LocalRemoteConfigService::SetServerUrl(options.remoteUrl);
        RemoteSchedule::InstallAnswerFilter();
    } else if (options.remoteConfigPath.empty()) {
        RemoteSchedule::Install();
    }
    AnalyticsUpload::SetEndpoint(options.analyticsUrl);

    SceneManager::Register(GameManager::SCENE_LOADING, BuildLoadingScene);
    SceneManager::Register(GameManager::SCENE_LOBBY, BuildLobbyScene);
    SceneManager::Register(GameManager::SCENE_GAME_PLAY, BuildGamePlayScene);
    SceneManager::Register(GameManager::SCENE_GAME_DIY, BuildGamePlayDIYScene);
    SceneManager::LoadSceneAsync(GameManager::SCENE_LOADING);
    // Every scene after the loading screen takes input: the first one loaded ends the start-up.
    SceneManager::sceneLoaded().Subscribe([](Scene& scene) {
        if (scene.name() != GameManager::SCENE_LOADING) Engine::stats().MarkInputReady();
    });
}

void RegisterScriptConditions() {
    engine::RegisterScriptCondition("lobby-clear",
                                    [](std::string& why) { return UILobbyController::IsLobbyClear(&why); });
}
