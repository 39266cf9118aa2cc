/*
 * Checks how a Sequence places tweens, gaps and callbacks on one timeline and plays them as a
 * single entry of the tween runner. Tests build a sequence through chained calls, step the world
 * by fixed deltas, then compare positions, values or entries in the log that callbacks write to.
 * The fixture makes a new popup object for each test, and the sequences belong to it. All building
 * has to happen before the first frame, because a started sequence refuses changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFrame.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"

using namespace engine;

namespace {

class SequenceTest : public testutil::TweenWorld {
  protected:
    GameObject* go = nullptr;
    std::vector<std::string> log;
    void SetUp() override {
        // The base step resets the tween runner first, so active counts in a test cover only the
        // tweens it makes itself.
        TweenWorld::SetUp();
        go = GameObject::Create("Popup");
    }
    // Gives a reference to the live field, so each call reads what the last frame left there. Copy
    // it into a Vec2 to keep an earlier position.
    Vec2& pos() { return go->transform().localPosition; }
    // Time of the frame being run, for the log.
    static std::string At(const char* what) {
        // Expected entries such as move1@4 rely on the frame counter standing at zero when the
        // test begins and rising by one per TweenFrame.
        return std::string(what) + "@" + std::to_string(Time::frameCount());
    }
};

TEST_F(SequenceTest, AppendJoinIntervalCallbackAndInsertKeepTheirTimes) {
    float joined = 0, inserted = 0;
    Transform& t = go->transform();
    // The first move and the joined value start at 0, the interval runs from 0.5 to 0.75, the
    // callback sits at 0.75 and the second move ends at 1.25. The inserted value ends at 0.875 +
    // 0.125 + 0.25 = 1.25 as well, so it does not lengthen the sequence.
    Sequence seq =
        Sequence::Create(go)
            .Append(Tween::MoveLocal(t, {4, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
                log.push_back(At("move1"));
            }))
            .Join(Tween::Value(go, 0, 1, 0.25f, [&](float v) { joined = v; }).SetEase(Ease::Linear))
            .AppendInterval(0.25f)
            .AppendCallback([&] { log.push_back(At("callback")); })
            .Append(Tween::MoveLocal(t, {4, 8}, 0.5f).SetEase(Ease::Linear))
            .Insert(0.875f, Tween::Value(go, 0, 2, 0.25f, [&](float v) { inserted = v; })
                                .SetEase(Ease::Linear)
                                .SetDelay(0.125f))
            .OnComplete([&] { log.push_back(At("done")); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the contents run inside it

    testutil::TweenFrame(0.125f);  // frame 1: 0.125
    EXPECT_FLOAT_EQ(pos().x, 1);
    EXPECT_FLOAT_EQ(joined, 0.5f);
    testutil::TweenFrame(0.125f);
    EXPECT_EQ(joined, 1);
    testutil::TweenFrames(2, 0.125f);  // 0.5: the first move ends
    EXPECT_EQ(pos(), Vec2(4, 0));
    testutil::TweenFrames(2, 0.125f);  // 0.75: the interval is over
    EXPECT_EQ(pos(), Vec2(4, 0));      // the second move has only just started, from here
    testutil::TweenFrames(2, 0.125f);  // 1.0
    // The second move began at 0.75, so 0.25 of its 0.5 has passed: 8 * 0.5 = 4.
    EXPECT_FLOAT_EQ(pos().y, 4);
    EXPECT_EQ(inserted, 0);  // inserted at 0.875, delayed by 0.125: starts now
    testutil::TweenFrame(0.125f);
    EXPECT_FLOAT_EQ(inserted, 1);
    EXPECT_TRUE(seq.IsActive());
    testutil::TweenFrame(0.125f);
    EXPECT_EQ(inserted, 2);
    EXPECT_EQ(pos(), Vec2(4, 8));
    // With frames of 0.125, time 0.5 is frame 4, 0.75 is frame 6 and 1.25 is frame 10. The extra
    // parentheses stop the macro from splitting the braced list at its commas.
    EXPECT_EQ(log, (std::vector<std::string>{"move1@4", "callback@6", "done@10"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, OneLongFrameRunsEverythingInTimeOrder) {
    Sequence::Create(go)
        .Append(Tween::Value(go, 0, 1, 0.5f, [](float) {}).OnComplete([&] { log.push_back("A"); }))
        .InsertCallback(0.25f, [&] { log.push_back("cb 0.25"); })
        .AppendCallback([&] { log.push_back("cb 0.5"); })
        .Append(Tween::Value(go, 0, 1, 0.25f, [](float) {}).OnComplete([&] { log.push_back("B"); }))
        .InsertCallback(0, [&] { log.push_back("cb 0"); })
        .OnComplete([&] { log.push_back("done"); });
    // One step of 2.0 passes the whole 0.75 timeline. Order follows timeline position, not the
    // order of the calls: "cb 0" is added last and logs first. At the tie on 0.5, A completes
    // before the callback appended behind it.
    testutil::TweenFrame(2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"cb 0", "cb 0.25", "A", "cb 0.5", "B", "done"}));
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksEachPass) {
    Transform& t = go->transform();
    int callbacks = 0, passes = 0, completes = 0;
    Sequence::Create(go)
        .AppendCallback([&] { ++callbacks; })
        .Append(Tween::MoveLocal(t, {2, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::MoveLocal(t, {2, 2}, 0.5f).SetEase(Ease::Linear))
        .SetLoops(3)
        .OnStepComplete([&] { ++passes; })
        .OnComplete([&] { ++completes; });
    testutil::TweenFrames(3, 0.25f);
    // A pass lasts 1.0, so 0.75 is halfway through the second move.
    EXPECT_EQ(pos(), Vec2(2, 1));
    EXPECT_EQ(callbacks, 1);
    testutil::TweenFrames(2, 0.25f);  // a quarter into pass 2: again from the start, not from (2, 2)
    EXPECT_EQ(pos(), Vec2(1, 0));
    EXPECT_EQ(callbacks, 2);
    // Twelve frames in total reach 3.0, the end of the third pass. The last pass counts as a step
    // too, while completion fires once for all loops.
    testutil::TweenFrames(7, 0.25f);
    EXPECT_EQ(pos(), Vec2(2, 2));
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(completes, 1);
}

TEST_F(SequenceTest, YoyoPlaysBackwardAndEndsAtTheStart) {
    Transform& t = go->transform();
    int callbacks = 0;
    Sequence::Create(go)
        .Append(Tween::MoveLocal(t, {2, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; })
        .Append(Tween::MoveLocal(t, {2, 2}, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    testutil::TweenFrames(5, 0.25f);  // 0.25 into the backward pass
    // At 1.25 the backward pass stands at 1.0 - 0.25 = 0.75 on the timeline, halfway through the
    // second move. At 1.75 it stands at 0.25, halfway through the first.
    EXPECT_EQ(pos(), Vec2(2, 1));
    testutil::TweenFrames(2, 0.25f);
    EXPECT_EQ(pos(), Vec2(1, 0));
    testutil::TweenFrame(0.25f);
    EXPECT_EQ(pos(), Vec2(0, 0));
    EXPECT_EQ(callbacks, 1);  // callbacks run forward only
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(SequenceTest, KillingStopsContentsAndCompletingFiresTheRest) {
    Transform& t = go->transform();
    Tween inner = Tween::MoveLocal(t, {2, 0}, 1).OnComplete([&] { log.push_back("inner"); });
    Sequence seq =
        Sequence::Create(go).Append(inner).AppendCallback([&] { log.push_back("cb"); }).OnComplete([&] {
            log.push_back("done");
        });
    testutil::TweenFrame(0.25f);
    EXPECT_TRUE(inner.IsActive());
    // Killing with completion at 0.25 still plays the rest in timeline order: the move ends, the
    // callback fires, then the sequence itself completes.
    seq.Kill(true);
    EXPECT_EQ(pos(), Vec2(2, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "cb", "done"}));
    EXPECT_FALSE(inner.IsActive());

    Tween other = Tween::MoveLocal(t, {5, 5}, 1);
    Sequence quiet = Sequence::Create(go).Append(other).OnComplete([&] { log.push_back("quiet"); });
    testutil::TweenFrame(0.25f);
    quiet.Kill();
    EXPECT_FALSE(other.IsActive());
    // Must be a copy: a reference from pos() would be compared with itself and match whatever
    // happened.
    Vec2 stopped = pos();
    testutil::TweenFrames(8, 0.25f);
    EXPECT_EQ(pos(), stopped);
    EXPECT_EQ(log.back(), "done");
}

TEST_F(SequenceTest, ContentOnAnotherObjectDiesWithItAlone) {
    GameObject* icon = GameObject::Create("Icon");
    float value = 0;
    Sequence::Create(go)
        .Append(Tween::MoveLocal(icon->transform(), {1, 1}, 0.5f).OnComplete([&] { log.push_back("icon"); }))
        .Join(Tween::Value(go, 0, 1, 0.5f, [&](float v) { value = v; }))
        .OnComplete([&] { log.push_back("done"); });
    testutil::TweenFrame(0.25f);
    // Only the move on the icon is dropped. Its completion stays out of the log, while the joined
    // value and the sequence run on to their end at 0.5.
    Destroy(icon);
    testutil::TweenFrames(2, 0.25f);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(SequenceTest, RefusesWhatCannotJoin) {
    Tween loose = Tween::Value(go, 0, 1, 1, [](float) {});
    Sequence a = Sequence::Create(go).Append(loose);
    // A tween can sit in one sequence only, so the second Append changes nothing and b keeps a
    // length of 0.
    Sequence b = Sequence::Create(go).Append(loose);  // already in a
    EXPECT_FLOAT_EQ(a.Duration(), 1);
    EXPECT_FLOAT_EQ(b.Duration(), 0);
    // A sequence cannot contain itself; the call is ignored and the length stays 1.
    a.Append(a);
    EXPECT_FLOAT_EQ(a.Duration(), 1);
    testutil::TweenFrame(0.25f);
    a.AppendInterval(5);  // started: no more changes
    EXPECT_FLOAT_EQ(a.Duration(), 1);
    EXPECT_FALSE(Sequence::Create(nullptr).IsActive());
}

}  // namespace
