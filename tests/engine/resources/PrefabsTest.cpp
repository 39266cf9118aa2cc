/*
 * Registers a factory under a path and checks that instantiating the path builds and wires the
 * whole object tree before Awake runs. A component that notes in Awake whether its reference was
 * set makes that order visible. An unknown path gives null and a message naming it. Registrations
 * are static, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "support/LogicFrame.h"

using namespace engine;

namespace {

// Reads in Awake a reference that the factory wires after adding it.
class Wired : public Component {
  public:
    Ref<GameObject> target;
    bool sawTargetInAwake = false;
    void Awake() override { sawTargetInAwake = static_cast<bool>(target); }
};

class PrefabsTest : public testutil::CleanWorld {
  protected:
    void TearDown() override {
        Prefabs::Clear();
        CleanWorld::TearDown();
    }
};

TEST_F(PrefabsTest, InstantiateRunsTheFactoryBeforeAwake) {
    Prefabs::Register("Popup/UI Popup Win", [](Transform* parent) {
        GameObject* root = GameObject::Create("UI Popup Win", parent);
        auto* wired = root->AddComponent<Wired>();
        // Set after AddComponent has returned. If Awake ran inside AddComponent, target would
        // still be empty there and sawTargetInAwake would stay false.
        wired->target = GameObject::Create("Button Next", &root->transform());
        return root;
    });
    EXPECT_TRUE(Prefabs::Has("Popup/UI Popup Win"));
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* popup = Instantiate("Popup/UI Popup Win", &canvas->transform());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->transform().parent(), &canvas->transform());
    EXPECT_TRUE(popup->GetComponent<Wired>()->sawTargetInAwake);
    EXPECT_NE(popup->transform().Find("Button Next"), nullptr);

    // No parent this time. The factory runs again for each call, so the result is a new object.
    GameObject* second = Prefabs::Instantiate("Popup/UI Popup Win");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, popup);
}

TEST_F(PrefabsTest, UnknownPathIsNullWithAMessage) {
    EXPECT_FALSE(Prefabs::Has("Popup/None"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Prefabs::Instantiate("Popup/None"), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Popup/None"), std::string::npos);
}

}  // namespace
