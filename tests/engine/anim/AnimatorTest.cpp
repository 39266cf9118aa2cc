#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFrame.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// A popup: hidden, opens (scale up) into an idle bob, closes from anywhere back to hidden.
class AnimatorTest : public testutil::AnimWorld {
  protected:
    GameObject* popup = nullptr;
    Transform* panel = nullptr;
    Animator* anim = nullptr;
    std::vector<std::string> ended;

    void SetUp() override {
        AnimWorld::SetUp();
        World::DeferredAwake scope;  // configured before it wakes, as a scene builder does
        popup = GameObject::Create("Popup");
        panel = &GameObject::Create("Panel", &popup->transform())->transform();
        panel->localScale = {0, 0};
        anim = popup->AddComponent<Animator>();
        anim->AddState("Hidden", {});
        anim->AddState("Open", {[](Sequence& s, GameObject& root) {
                                    s.Append(Tween::Scale(*root.transform().Find("Panel"), 1, 0.5f));
                                },
                                0, "Idle"});
        anim->AddState(
            "Idle",
            {[](Sequence& s, GameObject& root) {
                 Transform& p = *root.transform().Find("Panel");
                 s.Append(Tween::MoveLocal(p, {0, 1}, 0.25f)).Append(Tween::MoveLocal(p, {0, 0}, 0.25f));
             },
             0, "", true});
        anim->AddState("Close", {[](Sequence& s, GameObject& root) {
                                     s.Append(Tween::Scale(*root.transform().Find("Panel"), 0, 0.25f));
                                 },
                                 0.5f, "Hidden"});
        anim->AddTransition("Hidden", "Open", "Open");
        anim->AddTransition(Animator::kAnyState, "Close", "Close");
        anim->defaultState = "Hidden";
        anim->onStateEnd.Subscribe([this](const std::string& s) { ended.push_back(s); });
    }
};

TEST_F(AnimatorTest, TriggersMoveThroughTheTableAndClipsChainToTheirNextState) {
    EXPECT_EQ(anim->currentState(), "Hidden");
    anim->SetTrigger("Open");
    EXPECT_EQ(anim->currentState(), "Open");
    EXPECT_FALSE(anim->IsTriggerSet("Open"));
    testutil::AnimFrames(2, 0.25f);
    EXPECT_EQ(panel->localScale, Vec2(1, 1));
    EXPECT_EQ(anim->currentState(), "Idle");
    testutil::AnimFrame(0.25f);
    EXPECT_EQ(panel->localPosition, Vec2(0, 1));
    testutil::AnimFrames(2, 0.25f);  // one pass of the idle loop and a half
    EXPECT_EQ(anim->currentState(), "Idle");
    EXPECT_EQ(panel->localPosition, Vec2(0, 1));

    anim->SetTrigger("Close");  // from any state; the idle bob stops where it is
    EXPECT_EQ(anim->currentState(), "Close");
    testutil::AnimFrame(0.25f);
    EXPECT_EQ(panel->localScale, Vec2(0, 0));
    EXPECT_EQ(anim->currentState(), "Close");  // the clip lasts 0.5 s, longer than its tween
    testutil::AnimFrames(3, 0.25f);
    EXPECT_EQ(anim->currentState(), "Hidden");
    EXPECT_EQ(panel->localPosition, Vec2(0, 1));
    EXPECT_EQ(ended, (std::vector<std::string>{"Open", "Idle", "Close", "Hidden"}));
}

TEST_F(AnimatorTest, TriggersWaitForATransitionUnlessReset) {
    anim->SetTrigger("Open");
    anim->SetTrigger("Open");  // already in Open: no transition from there, it stays set
    EXPECT_TRUE(anim->IsTriggerSet("Open"));
    EXPECT_TRUE(anim->Play("Hidden"));
    EXPECT_EQ(anim->currentState(), "Open");  // used as soon as Hidden is entered

    anim->SetTrigger("Open");
    anim->ResetTrigger("Open");
    anim->Play("Hidden");
    EXPECT_EQ(anim->currentState(), "Hidden");

    EXPECT_FALSE(anim->Play("START"));
    EXPECT_EQ(anim->currentState(), "Hidden");
}

TEST_F(AnimatorTest, DeactivationResetsAndRequestsWaitForActivation) {
    anim->SetTrigger("Open");
    testutil::AnimFrame(0.25f);
    popup->SetActive(false);
    EXPECT_EQ(anim->currentState(), "");
    Vec2 scale = panel->localScale;
    testutil::AnimFrames(4, 0.25f);
    EXPECT_EQ(panel->localScale, scale);  // its tweens stopped
    anim->SetTrigger("Open");
    EXPECT_EQ(anim->currentState(), "");
    popup->SetActive(true);  // default state first, then the waiting trigger
    EXPECT_EQ(anim->currentState(), "Open");

    popup->SetActive(false);
    EXPECT_TRUE(anim->Play("Idle"));
    popup->SetActive(true);
    EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, AListenerMayMoveOnFromAnEndedState) {
    anim->onStateEnd.Subscribe([this](const std::string& s) {
        if (s == "Open") anim->Play("Close");
    });
    anim->SetTrigger("Open");
    testutil::AnimFrames(2, 0.25f);
    EXPECT_EQ(anim->currentState(), "Close");  // not Idle: the listener's choice stands
}

}  // namespace
