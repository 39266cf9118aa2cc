#pragma once
// A clean world, event bus, preference store and service data folder per test, with a fixed
// clock, and helpers to start the service root and read the event log.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/Sdk.h"
#include "game/core/IRemoteValues.h"
#include "game/services/AnalyticsStarter.h"
#include "game/services/QXEventManager.h"
#include "game/services/RemoteConfigReader.h"
#include "game/services/RequestConsent.h"
#include "game/services/SDKQXManager.h"
#include "support/GameTest.h"
#include "support/TempDir.h"

namespace services_test {

class ServicesFixture : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dir = temp.str();
        engine::Sdk::SetDataDirectory(dir + "/sdk");
        engine::Time::SetUtcClock([this] { return nowMs; });
        ASSERT_TRUE(engine::Prefs::Open(dir + "/prefs.db"));
    }

    // Logic frames of 0.1 s for `seconds`.
    static void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) testutil::Frame(0.1f);
    }

    // Makes the service root, as the start-up scene does.
    SDKQXManager* CreateRoot() {
        engine::GameObject* go = engine::GameObject::Create("SDKQXManager");
        return go->AddComponent<SDKQXManager>();
    }
    // Makes the service root and runs until analytics has started.
    SDKQXManager* StartServices() {
        SDKQXManager* root = CreateRoot();
        for (int i = 0; i < 100 && !root->GetAnalyticsStarter()->AnalyticsInitialized(); ++i)
            testutil::Frame(0.1f);
        EXPECT_TRUE(root->GetAnalyticsStarter()->AnalyticsInitialized());
        return root;
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        std::string path = dir + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    void ServeRemote(const std::string& json) {
        engine::LocalRemoteConfigService::SetServerFile(WriteFile("server.json", json));
    }

    std::vector<nlohmann::ordered_json> LogLines(const std::string& type = "") {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(engine::EventLog::path());
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::ordered_json::parse(line);
            if (type.empty() || j["type"] == type) lines.push_back(j);
        }
        return lines;
    }
    std::vector<nlohmann::ordered_json> Events(const std::string& name) {
        std::vector<nlohmann::ordered_json> found;
        for (auto& line : LogLines("event"))
            if (line["name"] == name) found.push_back(line);
        return found;
    }

    testutil::TempDir temp{"services_test"};
    std::string dir;
    int64_t nowMs = 1700000000000;  // 2023-11-14 22:13:20 UTC
};

}  // namespace services_test
