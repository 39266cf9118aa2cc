/*
 * Reports activation to the social client, initialising it first when needed; the Init callback
 * receives no result, so it asks isInitialized again to tell success from failure.
 */
#include "game/services/SocialSignInStarter.h"

#include "engine/core/Log.h"
#include "engine/sdk/Sdk.h"
#include "engine/sdk/SocialSignIn.h"

void SocialSignInStarter::Awake() {
    engine::SocialSignInService& social = engine::Sdk::socialSignIn();
    if (social.isInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init([] {
        engine::SocialSignInService& s = engine::Sdk::socialSignIn();
        if (s.isInitialized())
            s.ActivateApp();
        else
            engine::Log::Warning("social sign-in", "the client failed to initialise");
    });
}
