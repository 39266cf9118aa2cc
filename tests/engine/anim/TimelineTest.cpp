/*
 * Checks how a Timeline plays named animations: tracks interpolated onto child objects, and timed
 * events raised as its clock passes them. Each test starts an animation on the chest, advances
 * frames of a chosen length and compares the log. Events and completions share that one log, so a
 * comparison also fixes their order relative to each other. Frame lengths are picked to land on
 * event times, between them or well past several at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimFrame.h"
#include "engine/anim/Timeline.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

// A chest whose lid rises and turns while the whole fades in, with events along the way.
class TimelineTest : public testutil::AnimWorld {
  protected:
    GameObject* chest = nullptr;
    Transform* lid = nullptr;
    Timeline* tl = nullptr;
    std::vector<std::string> log;
    // Starts outside the track's 0 to 1 range, so a matching value shows that the setter ran.
    float alpha = -1;

    void SetUp() override {
        AnimWorld::SetUp();
        chest = GameObject::Create("Chest");
        lid = &GameObject::Create("Lid", &chest->transform())->transform();
        tl = chest->AddComponent<Timeline>();
        TimelineAnimation appear;
        // The position keys and the events below are listed out of time order, yet must play in
        // time order. Open and sparkle share 0.5 s and are expected in the order listed.
        appear.tracks = {
            {"Lid", TimelineChannel::Position, {{1, {0, 10}}, {0, {0, 0}}}},
            {"Lid", TimelineChannel::Rotation, {{0, {0, 0}}, {1, {90, 0}}}},
            {"", TimelineChannel::Alpha, {{0, {0, 0}}, {0.5f, {1, 0}}}},
            {"Missing", TimelineChannel::Scale, {{0, {2, 2}}}},
        };
        appear.events = {{0.75f, "land"}, {0.25f, "dust"}, {0.5f, "open"}, {0.5f, "sparkle"}, {0, "start"}};
        tl->AddAnimation("Appear", appear);
        TimelineAnimation stand;
        stand.events = {{0, "stand"}, {0.5f, "shine"}};
        stand.duration = 1;
        tl->AddAnimation("Open", stand);
        tl->alphaSetter = [this](const std::string& bone, float a) {
            if (bone.empty()) alpha = a;
        };
        tl->onEvent.Subscribe([this](const std::string& e) { log.push_back(e); });
        tl->onComplete.Subscribe([this](const std::string& a) { log.push_back("end " + a); });
    }
    using Log = std::vector<std::string>;
};

TEST_F(TimelineTest, EventsFireOnceAtTheirTimeAndTracksInterpolate) {
    EXPECT_FLOAT_EQ(tl->Duration("Appear"), 1);
    ASSERT_TRUE(tl->SetAnimation("Appear", false));
    testutil::AnimFrame(0.25f);
    EXPECT_EQ(log, (Log{"start", "dust"}));
    // The alpha track ends at 0.5 s, so 0.25 s is halfway along it: 0.25 / 0.5 = 0.5.
    EXPECT_FLOAT_EQ(alpha, 0.5f);
    testutil::AnimFrame(0.25f);
    EXPECT_EQ(log, (Log{"start", "dust", "open", "sparkle"}));
    EXPECT_EQ(lid->localPosition, Vec2(0, 5));
    EXPECT_FLOAT_EQ(lid->localRotation, 45);
    EXPECT_EQ(alpha, 1);
    // The clock is driven far past the 1 s length: the end is still logged once and the lid stays
    // at its last key.
    testutil::AnimFrames(6, 0.25f);
    EXPECT_EQ(log, (Log{"start", "dust", "open", "sparkle", "land", "end Appear"}));
    EXPECT_EQ(lid->localPosition, Vec2(0, 10));
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_EQ(lid->localScale, Vec2(1, 1));  // the track on a missing bone is skipped
}

TEST_F(TimelineTest, OneFrameCrossingSeveralEventsFiresThemAllInOrder) {
    tl->SetAnimation("Appear", false);
    testutil::AnimFrame(0.8f);
    EXPECT_EQ(log, (Log{"start", "dust", "open", "sparkle", "land"}));
    testutil::AnimFrame(0.8f);
    EXPECT_EQ(log.back(), "end Appear");
    EXPECT_EQ(log.size(), 6u);
}

TEST_F(TimelineTest, LoopingFiresEventsOnEachPass) {
    tl->SetAnimation("Appear", true);
    testutil::AnimFrames(4, 0.3f);  // 1.2 s: one pass and a bit, the loop crossed mid-frame
    // The second pass stands at 0.2 s, past start at 0 but short of dust at 0.25.
    EXPECT_EQ(log, (Log{"start", "dust", "open", "sparkle", "land", "end Appear", "start"}));
    log.clear();
    testutil::AnimFrame(2.0f);  // 3.2 s: two more ends inside one frame
    EXPECT_EQ(log, (Log{"dust", "open", "sparkle", "land", "end Appear", "start", "dust", "open", "sparkle",
                        "land", "end Appear", "start"}));
    EXPECT_TRUE(tl->isPlaying());
    // 3.2 s less three whole passes leaves 0.2 s; summed float steps need the tolerance.
    EXPECT_NEAR(tl->time(), 0.2f, 1e-5);
}

TEST_F(TimelineTest, QueuedAnimationFollowsWithTheRestOfTheFrame) {
    tl->SetAnimation("Appear", false);
    tl->QueueAnimation("Open", false);
    testutil::AnimFrame(0.5f);
    log.clear();
    testutil::AnimFrame(1.0f);  // Appear ends at 1.0, then half of Open
    // Half the frame finishes Appear and the other 0.5 s goes to Open, whose shine at exactly 0.5
    // s counts as reached.
    EXPECT_EQ(log, (Log{"land", "end Appear", "stand", "shine"}));
    EXPECT_EQ(tl->currentAnimation(), "Open");
    EXPECT_FLOAT_EQ(tl->time(), 0.5f);
}

TEST_F(TimelineTest, AListenerSwitchingAnimationDropsTheRestOfTheStep) {
    tl->onEvent.Subscribe([this](const std::string& e) {
        if (e == "open") tl->SetAnimation("Open", false);
    });
    tl->SetAnimation("Appear", false);
    testutil::AnimFrame(0.8f);
    // Sparkle, at the same moment as open, is dropped along with land. Stand is missing too: the
    // remaining 0.3 s is not spent on the new animation, which begins with the next frame.
    EXPECT_EQ(log, (Log{"start", "dust", "open"}));
    EXPECT_EQ(tl->currentAnimation(), "Open");
    testutil::AnimFrame(0.25f);
    EXPECT_EQ(log.back(), "stand");
}

TEST_F(TimelineTest, TimeScaleAndInactiveObjects) {
    tl->timeScale = 2;
    tl->SetAnimation("Appear", false);
    testutil::AnimFrame(0.25f);
    // 0.25 s at double speed is 0.5 s on the timeline.
    EXPECT_EQ(log, (Log{"start", "dust", "open", "sparkle"}));
    chest->SetActive(false);
    testutil::AnimFrames(4, 0.25f);
    EXPECT_EQ(log.size(), 4u);
    chest->SetActive(true);
    testutil::AnimFrame(0.25f);
    EXPECT_EQ(log, (Log{"start", "dust", "open", "sparkle", "land", "end Appear"}));
    // An unknown name is refused and leaves the finished Appear as the current animation.
    EXPECT_FALSE(tl->SetAnimation("Nope", true));
    EXPECT_EQ(tl->currentAnimation(), "Appear");
}

}  // namespace
