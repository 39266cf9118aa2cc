/*
 * Checks single tweens: easing curves, delays, loops, killing, pausing, ownership and the order of
 * callbacks. A test creates tweens on a GameObject, steps time with TweenFrame or TweenFrames, and
 * reads the values that the setters wrote into locals captured by reference. Nothing moves between
 * those calls, except that Kill(true) applies the end value at once. Deltas are mostly 0.25 or
 * 0.5, which floats hold exactly, so many checks can use exact equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TweenFrame.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

using namespace engine;

namespace {

class TweenTest : public testutil::TweenWorld {};

// One row per ease, sampled at a quarter and three quarters of the way. InQuad, for example, gives
// 0.25 * 0.25 = 0.0625 and 0.75 * 0.75 = 0.5625.
struct EaseCase {
    Ease ease;
    float at25, at75;  // reference values of the standard formulas
};

// Back and Elastic rows leave the 0 to 1 range, as with 1.064137 for OutBack, so an ease result
// must not be clamped. Each Out value mirrors its In partner: OutSine at 0.25 is 1 - 0.617317 =
// 0.382683.
const EaseCase kEases[] = {
    {Ease::Linear, 0.250000f, 0.750000f},     {Ease::InSine, 0.076120f, 0.617317f},
    {Ease::OutSine, 0.382683f, 0.923880f},    {Ease::InOutSine, 0.146447f, 0.853553f},
    {Ease::InQuad, 0.062500f, 0.562500f},     {Ease::OutQuad, 0.437500f, 0.937500f},
    {Ease::InOutQuad, 0.125000f, 0.875000f},  {Ease::InCubic, 0.015625f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.984375f},   {Ease::InOutCubic, 0.062500f, 0.937500f},
    {Ease::InQuart, 0.003906f, 0.316406f},    {Ease::OutQuart, 0.683594f, 0.996094f},
    {Ease::InOutQuart, 0.031250f, 0.968750f}, {Ease::InExpo, 0.005524f, 0.176777f},
    {Ease::OutExpo, 0.823223f, 0.994476f},    {Ease::InOutExpo, 0.015625f, 0.984375f},
    {Ease::InBack, -0.064137f, 0.182590f},    {Ease::OutBack, 0.817410f, 1.064137f},
    {Ease::InOutBack, -0.099682f, 1.099682f}, {Ease::InElastic, -0.005524f, 0.088388f},
    {Ease::OutElastic, 0.911612f, 1.005524f}, {Ease::InBounce, 0.027344f, 0.527344f},
    {Ease::OutBounce, 0.472656f, 0.972656f},  {Ease::InOutBounce, 0.117188f, 0.882812f},
};

TEST_F(TweenTest, EveryEaseFollowsItsCurveAndEndsExactlyOnTheEndValue) {
    // Adding an ease without a row here breaks the build, so a new curve cannot go untested
    // unnoticed.
    static_assert(std::size(kEases) == kEaseCount);
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        // The ends are compared exactly, unlike the samples between them, because a finished tween
        // has to land on its end value without rounding error.
        EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.at25, 1e-5);
        EXPECT_NEAR(EaseValue(c.ease, 0.75f), c.at75, 1e-5);

        // A length the frames do not divide, from and to values a lerp cannot hit exactly.
        GameObject* go = GameObject::Create("Mover");
        go->transform().localPosition = {0.1f, 0.3f};
        // Copying the value inside OnComplete shows that the setter has already received the end
        // value when the callback runs. A callback fired before the last write would store an
        // earlier value.
        float value = -1, valueAtComplete = -1;
        Vec2 positionAtComplete;
        Tween::Value(go, 0.1f, 0.7f, 0.3f, [&](float v) { value = v; }).SetEase(c.ease).OnComplete([&] {
            valueAtComplete = value;
        });
        Tween::MoveLocal(go->transform(), {0.7f, -0.9f}, 0.3f).SetEase(c.ease).OnComplete([&] {
            positionAtComplete = go->transform().localPosition;
        });
        // Thirty frames of 1/90 last a third of a second, a little over the 0.3 length, so both
        // tweens finish whichever way the frame times round.
        testutil::TweenFrames(30, 1.0f / 90.0f);
        EXPECT_EQ(value, 0.7f);
        EXPECT_EQ(valueAtComplete, 0.7f);
        EXPECT_EQ(positionAtComplete, Vec2(0.7f, -0.9f));
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        Destroy(go);
        // Destroy takes effect at the end of a frame, so a frame of zero length removes the object
        // without moving time on.
        testutil::TweenFrame(0);
    }
    Ease parsed = Ease::Linear;
    EXPECT_TRUE(ParseEase("OutBack", parsed));
    EXPECT_EQ(parsed, Ease::OutBack);
    // The rejected name begins with a valid one, so the whole text has to match. A failed parse
    // leaves the output as it was, still OutBack.
    EXPECT_FALSE(ParseEase("OutBackwards", parsed));
    EXPECT_EQ(parsed, Ease::OutBack);
}

TEST_F(TweenTest, CompletionsInOneFrameRunInCreationOrder) {
    GameObject* go = GameObject::Create("Go");
    std::string order;
    auto noop = [](float) {};
    // All three end in the second frame, C's end lying earliest in time.
    Tween::Value(go, 0, 1, 0.45f, noop).OnComplete([&] { order += 'A'; });
    // The ends lie at 0.45 for A, 0.40 for B and 0.2 + 0.1 = 0.3 for C, all within the frame from
    // 0.25 to 0.5. Creation order decides, not end time, unlike the contents of a sequence. D ends
    // at 0.55, one frame later.
    Tween::Value(go, 0, 1, 0.40f, noop).OnComplete([&] { order += 'B'; });
    Tween::Value(go, 0, 1, 0.1f, noop).SetDelay(0.2f).OnComplete([&] { order += 'C'; });
    Tween::Value(go, 0, 1, 0.55f, noop).OnComplete([&] { order += 'D'; });
    testutil::TweenFrame(0.25f);
    EXPECT_EQ(order, "");
    testutil::TweenFrame(0.25f);
    EXPECT_EQ(order, "ABC");
    testutil::TweenFrame(0.25f);
    EXPECT_EQ(order, "ABCD");
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    GameObject* go = GameObject::Create("Go");
    float property = 0;
    Tween t = Tween::To<float>(
                  go, [&] { return property; }, [&](float v) { property = v; }, 10.0f, 1.0f)
                  .SetEase(Ease::Linear)
                  .SetDelay(0.5f);
    testutil::TweenFrame(0.25f);
    EXPECT_EQ(property, 0);
    property = 5;  // changed during the delay: the tween must start from here
    testutil::TweenFrame(0.25f);
    EXPECT_EQ(property, 5);
    testutil::TweenFrame(0.25f);
    // A quarter second after the delay: 5 + (10 - 5) * 0.25 = 6.25. Reading the start value at
    // creation would have given 2.5.
    EXPECT_FLOAT_EQ(property, 6.25f);
    // The reported length includes the delay: 0.5 + 1.0.
    EXPECT_FLOAT_EQ(t.Duration(), 1.5f);
    testutil::TweenFrames(3, 0.25f);
    EXPECT_EQ(property, 10);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RelativeAndColourTweens) {
    GameObject* go = GameObject::Create("Go");
    go->transform().localPosition = {1, 2};
    // The target is an offset from the start position, so the move ends at (1 + 10, 2 - 2) = (11,
    // 0).
    Tween::MoveLocal(go->transform(), {10, -2}, 0.5f).SetRelative();
    Color tint = Color::White();
    Tween::To<Color>(
        go, [&] { return tint; }, [&](Color c) { tint = c; }, Color::Clear(), 0.5f)
        .SetEase(Ease::Linear);
    testutil::TweenFrame(0.25f);
    EXPECT_FLOAT_EQ(tint.a, 0.5f);
    // Colour channels are blended like alpha, each going from 1 to 0 here.
    EXPECT_FLOAT_EQ(tint.r, 0.5f);
    testutil::TweenFrame(0.25f);
    EXPECT_EQ(go->transform().localPosition, Vec2(11, 0));
    EXPECT_EQ(tint, Color::Clear());
}

struct LoopCase {
    int loops;
    LoopType type;
    float at1_25;  // value a quarter into the second pass
    float end;
};

TEST_F(TweenTest, LoopsEndWhereTheyShould) {
    const LoopCase cases[] = {
        {2, LoopType::Yoyo, 7.5f, 0},
        {3, LoopType::Yoyo, 7.5f, 10},
        {2, LoopType::Restart, 2.5f, 10},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart"));
        GameObject* go = GameObject::Create("Go");
        float value = -1;
        int steps = 0, completes = 0;
        Tween::Value(go, 0, 10, 1.0f, [&](float v) { value = v; })
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        testutil::TweenFrames(5, 0.25f);
        EXPECT_FLOAT_EQ(value, c.at1_25);
        // Runs well past the end, for instance to 3.25 seconds for two passes of one second, so an
        // extra step or a second completion would show in the counts.
        testutil::TweenFrames(4 * c.loops, 0.25f);
        EXPECT_EQ(value, c.end);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
        Destroy(go);
        testutil::TweenFrame(0);
    }
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilledAndCompletesAtItsPassEnd) {
    GameObject* go = GameObject::Create("Go");
    float value = -1;
    int completes = 0;
    Tween t = Tween::Value(go, 0, 10, 1.0f, [&](float v) { value = v; })
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete([&] { ++completes; });
    // A negative length marks a tween that never ends by itself.
    EXPECT_LT(t.Duration(), 0);
    // 29 frames make 7.25 seconds. Even passes run backward, so the eighth has come down from 10
    // to 7.5.
    testutil::TweenFrames(4 * 7 + 1, 0.25f);  // a quarter into the 8th pass, going back
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(value, 7.5f);
    t.Kill(true);
    EXPECT_EQ(value, 0);  // the end of that backward pass
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    GameObject* go = GameObject::Create("Go");
    float a = -1, b = -1, c = -1;
    int callbacks = 0;
    // The callbacks add 1, 10 and 100, so the sum tells which of them ran: 110 means tb and tc,
    // but not ta.
    Tween ta = Tween::Value(go, 0, 1, 1, [&](float v) { a = v; }).OnComplete([&] { ++callbacks; });
    Tween tb = Tween::Value(go, 0, 1, 1, [&](float v) { b = v; }).OnComplete([&] { callbacks += 10; });
    Tween tc = Tween::To<float>(
                   go, [] { return 0.25f; }, [&](float v) { c = v; }, 2, 1)
                   .SetDelay(5)
                   .OnComplete([&] { callbacks += 100; });
    testutil::TweenFrame(0.25f);
    float aBefore = a;
    ta.Kill();
    tb.Kill(true);
    tc.Kill(true);  // still in its delay: jumps straight to the end
    EXPECT_EQ(callbacks, 110);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(c, 2);
    EXPECT_FALSE(ta.IsActive() || tb.IsActive() || tc.IsActive());
    // Two seconds outlast the one-second tweens, so a killed one that was still being updated
    // would change a or the sum.
    testutil::TweenFrames(8, 0.25f);
    EXPECT_EQ(a, aBefore);
    EXPECT_EQ(callbacks, 110);
    tb.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(callbacks, 110);
    // A default handle refers to no tween, and killing it has to be harmless.
    Tween().Kill(true);
}

TEST_F(TweenTest, KillByOwnerAndPause) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    float va = 0, vb = 0;
    Tween::Value(a, 0, 1, 1, [&](float v) { va = v; }).SetEase(Ease::Linear);
    Tween::Value(a, 0, 1, 1, [](float) {});
    Tween tb = Tween::Value(b, 0, 1, 1, [&](float v) { vb = v; }).SetEase(Ease::Linear);
    testutil::TweenFrame(0.25f);
    // Returns how many tweens it ended. Both tweens of a go, while the one owned by b carries on.
    EXPECT_EQ(Tweens::Kill(a), 2);
    tb.Pause();
    testutil::TweenFrame(0.25f);
    EXPECT_EQ(va, 0.25f);
    EXPECT_EQ(vb, 0.25f);
    // Pausing keeps the tween in the runner and holds its progress. Active means not yet ended,
    // playing means moving on each frame.
    EXPECT_TRUE(tb.IsActive());
    EXPECT_FALSE(tb.IsPlaying());
    tb.Play();
    testutil::TweenFrame(0.25f);
    // The paused frame does not count: 0.25 before the pause plus 0.25 after it.
    EXPECT_EQ(vb, 0.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(TweenTest, OwnerDestroyedEndsTheTweenSilentlyButInactiveDoesNot) {
    GameObject* doomed = GameObject::Create("Doomed");
    GameObject* child = GameObject::Create("Child", &doomed->transform());
    GameObject* sleeper = GameObject::Create("Sleeper");
    int callbacks = 0;
    // The two tweens tied to the doomed pair add 1 each and the sleeper's adds 10, so a sum of
    // exactly 10 shows that only the sleeper completed. Deactivating an owner does not hold its
    // tween back.
    Tween::Move(child->transform(), {5, 5}, 0.5f).OnComplete([&] { ++callbacks; });
    Tween::Value(doomed, 0, 1, 0.5f, [](float) {}).OnComplete([&] { ++callbacks; });
    float slept = 0;
    Tween::Value(sleeper, 0, 1, 0.5f, [&](float v) { slept = v; }).OnComplete([&] { callbacks += 10; });
    sleeper->SetActive(false);
    testutil::TweenFrame(0.25f);
    Destroy(doomed);  // the child goes with it
    testutil::TweenFrames(4, 0.25f);
    EXPECT_EQ(callbacks, 10);
    EXPECT_EQ(slept, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyAskedEarlierInTheFrameStopsTheCallback) {
    GameObject* go = GameObject::Create("Go");
    int callbacks = 0;
    Tween::Value(go, 0, 1, 0.25f, [](float) {}).OnComplete([&] { ++callbacks; });
    Destroy(go);  // still exists until the end of the frame
    // This frame would carry the tween to its end, but a pending Destroy on the owner is already
    // enough to suppress the completion.
    testutil::TweenFrame(0.25f);
    EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    GameObject* go = GameObject::Create("Go");
    std::vector<std::string> log;
    // Declared before the move so that its callback can capture the handle by reference. The
    // handle is filled in below, before any frame runs.
    Tween victim;
    Tween::MoveLocal(go->transform(), {4, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        log.push_back("first");
        // Both tweens end at 0.5 and the move was created first, so its callback runs while the
        // victim is still waiting for its own completion.
        victim.Kill();  // ends in this same frame, later in the order: must not complete
        Tween::MoveLocal(go->transform(), {4, 8}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
            log.push_back("second");
        });
    });
    victim = Tween::Value(go, 0, 1, 0.5f, [](float) {}).OnComplete([&] { log.push_back("victim"); });
    testutil::TweenFrames(2, 0.25f);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    EXPECT_EQ(go->transform().localPosition, Vec2(4, 0));  // the new tween starts next frame
    testutil::TweenFrame(0.25f);
    EXPECT_EQ(go->transform().localPosition, Vec2(4, 4));
    testutil::TweenFrame(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    GameObject* go = GameObject::Create("Go");
    float scaled = 0, unscaled = 0;
    Tween::Value(go, 0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tween::Value(go, 0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    // The time scale of 0 makes the scaled delta zero, while the full 0.5 still reaches tweens set
    // to unscaled time.
    Time::SetTimeScale(0);
    testutil::TweenFrame(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, CustomCurveEase) {
    // The curl's curve: quick at first, flat at the end.
    AnimationCurve curve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.75f, 1e-6);  // h00*0 + h10*2 + h01*1 = 0.25 + 0.5
    // Outside its keys the curve holds the value of the nearest one.
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(3), 1);
    // The keys are given out of time order and must be read as 0, 1, 2. Halfway from (0, 0) to (1,
    // 2) is 1, and so is halfway from (1, 2) to (2, 0).
    AnimationCurve steps({{1, 2}, {0, 0}, {2, 0}}, AnimationCurve::Interpolation::Linear);
    EXPECT_EQ(steps.Evaluate(0.5f), 1);
    EXPECT_EQ(steps.Evaluate(1.5f), 1);
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);

    GameObject* go = GameObject::Create("Go");
    float curl = 0;
    Tween::Value(go, 2, 6, 1, [&](float v) { curl = v; }).SetEase(curve);
    testutil::TweenFrame(0.5f);
    // The curve gives 0.75 at half time, so the value is 2 + (6 - 2) * 0.75 = 5.
    EXPECT_NEAR(curl, 5, 1e-5);
    testutil::TweenFrame(0.5f);
    EXPECT_EQ(curl, 6);
}

TEST_F(TweenTest, BadArgumentsGiveEmptyHandles) {
    // Setters chained on an empty handle have to do nothing, so callers can build a tween without
    // checking the owner first.
    Tween t = Tween::Value(nullptr, 0, 1, 1, [](float) {}).SetEase(Ease::OutBack).OnComplete([] {});
    EXPECT_FALSE(t.IsActive());
    GameObject* go = GameObject::Create("Go");
    EXPECT_FALSE(Tween::Value(go, 0, 1, 1, nullptr).IsActive());
    // Zero and bad durations end at once, on the end value.
    float v = -1;
    // Endless loops of zero length would never use up the frame's time, so such a tween has to
    // finish in its first frame in spite of the -1.
    Tween::Value(go, 0, 3, 0, [&](float x) { v = x; }).SetLoops(-1);
    Tween::Value(go, 0, 3, std::nanf(""), [&](float) {});
    testutil::TweenFrame(0.1f);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
