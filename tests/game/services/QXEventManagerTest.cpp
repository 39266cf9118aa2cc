/*
 * Exercises a static event bus that maps names to callbacks and also stores a sender or data value
 * under a name. Tests register recorders or lambdas, emit, and compare what ran and in which
 * order. A registration tied to a scene object is also filed under a scoped name built from the
 * object's name, tag and layer, and filtered emits match against those parts. Delayed emits wait
 * in a queue that frames advance by real time. The bus is shared static state, so what a test sees
 * depends on the order of registering, pausing, emitting and stopping.
 */
#include "game/services/QXEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/GameTest.h"

namespace {

class EventBus : public testutil::GameTest {};

// A listener object whose methods record what ran.
struct Recorder {
    // Not owned: the vector must outlive every emit that can reach this recorder.
    std::vector<std::string>* log;
    std::string tag;
    void A() { log->push_back(tag + ".A"); }
    void B() { log->push_back(tag + ".B"); }
};

TEST_F(EventBus, PausedNameRunsNothingUntilRestarted) {
    std::vector<std::string> log;
    Recorder r{&log, "r"};
    // A callback is identified by its object and method together, so an equal one can be built
    // again later to stop it.
    QXEventManager::StartListening("E", QXCallback(&r, &Recorder::A));
    QXEventManager::PauseListening("E");
    QXEventManager::EmitEvent("E");
    QXEventManager::EmitEvent("E", std::any(7));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(QXEventManager::GetSender("E").has_value()) << "a paused emit stores no sender";
    // Restarting does not replay the two emits made while paused, so the next emit leaves a single
    // entry.
    QXEventManager::RestartListening("E");
    QXEventManager::EmitEvent("E");
    EXPECT_EQ(log, std::vector<std::string>{"r.A"});

    // Pausing everything, then restarting everything.
    QXEventManager::PauseListening();
    QXEventManager::EmitEvent("E");
    QXEventManager::RestartListening();
    QXEventManager::EmitEvent("E");
    // One entry from before and one from the emit after the restart; the emit under the global
    // pause added nothing.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EventBus, UnregisteredNameCountsAsPausedAndStoresNoSender) {
    EXPECT_TRUE(QXEventManager::isPaused("Nobody"));
    // A sender is passed in, so the empty result below shows that it was discarded, not that none
    // was given.
    QXEventManager::EmitEvent("Nobody", std::any(std::string("me")));
    EXPECT_FALSE(QXEventManager::GetSender("Nobody").has_value());
    // Pausing a name that was never registered does not register it.
    QXEventManager::RestartListening("Nobody");
    EXPECT_TRUE(QXEventManager::isPaused("Nobody"));
    // Asking about, emitting, pausing or restarting an unknown name must not create an entry for
    // it.
    EXPECT_FALSE(QXEventManager::EventExists("Nobody"));
}

TEST_F(EventBus, SameCallbackTwiceRunsTwiceAndOneStopRemovesBoth) {
    std::vector<std::string> log;
    Recorder r{&log, "r"}, other{&log, "o"};
    QXEventManager::StartListening("E", QXCallback(&r, &Recorder::A));
    QXEventManager::StartListening("E", QXCallback(&r, &Recorder::A));
    QXEventManager::StartListening("E", QXCallback(&r, &Recorder::B));      // same object, other method
    QXEventManager::StartListening("E", QXCallback(&other, &Recorder::A));  // same method, other object
    QXEventManager::EmitEvent("E");
    // Listeners run in the order they were registered, with duplicates kept as separate entries.
    EXPECT_EQ(log, (std::vector<std::string>{"r.A", "r.A", "r.B", "o.A"}));
    log.clear();
    // A freshly built callback equal to the first two removes both, while the entries that differ
    // in method or object stay.
    QXEventManager::StopListening("E", QXCallback(&r, &Recorder::A));
    QXEventManager::EmitEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"r.B", "o.A"}));
}

TEST_F(EventBus, LambdaIdentityIsOwnerAndExpression) {
    int runs = 0;
    int ownerA = 0, ownerB = 0;
    // Every call makes a new closure, but all come from one lambda expression and so share a type.
    // The owner's address is then what separates them.
    auto make = [&](const void* owner) { return QXCallback::Lambda(owner, [&runs] { ++runs; }); };
    QXEventManager::StartListening("E", make(&ownerA));
    QXEventManager::StartListening("E", make(&ownerB));
    QXEventManager::StopListening("E", make(&ownerA));
    QXEventManager::EmitEvent("E");
    // One run means that ownerA's entry went and ownerB's stayed, though the lambda body is the
    // same.
    EXPECT_EQ(runs, 1);
}

TEST_F(EventBus, ListenerRemovedDuringEmitIsSkippedAndAddedOneWaits) {
    std::vector<std::string> log;
    Recorder late{&log, "late"}, victim{&log, "victim"};
    int self = 0;
    // Runs first in the emit and changes the list under it: the victim has not had its turn yet
    // and must be skipped, while the newcomer must wait for the next emit.
    auto first = QXCallback::Lambda(&self, [&] {
        log.push_back("first");
        QXEventManager::StopListening("E", QXCallback(&victim, &Recorder::A));
        QXEventManager::StartListening("E", QXCallback(&late, &Recorder::A));
    });
    QXEventManager::StartListening("E", first);
    QXEventManager::StartListening("E", QXCallback(&victim, &Recorder::A));
    QXEventManager::EmitEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    // Without this stop, the second emit would run the lambda again and record "first" next to
    // "late.A".
    QXEventManager::StopListening("E", first);
    QXEventManager::EmitEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"late.A"}));
}

TEST_F(EventBus, StopAllDuringEmitStopsTheRestAndNamesCanRegisterAgain) {
    int runs = 0;
    int owner = 0;
    QXEventManager::StartListening("E", QXCallback::Lambda(&owner, [&] {
                                       ++runs;
                                       QXEventManager::StopAll();
                                   }));
    // The address of runs serves as a second owner. Had this listener still run after StopAll, the
    // count would be 101 instead of 1.
    QXEventManager::StartListening("E", QXCallback::Lambda(&runs, [&] { runs += 100; }));
    QXEventManager::EmitEvent("E");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(QXEventManager::IsListening());
    QXEventManager::StartListening("E", QXCallback::Lambda(&owner, [&] { runs += 10; }));
    QXEventManager::EmitEvent("E");
    // 1 + 10 = 11; a surviving first lambda would have added one more.
    EXPECT_EQ(runs, 11);
}

TEST_F(EventBus, StopByIdRemovesThatCallbackAndItsScopedCopy) {
    std::vector<std::string> log;
    Recorder r{&log, "r"}, keep{&log, "k"};
    engine::GameObject* box = engine::GameObject::Create("Box");
    box->tag = "Crate";
    box->layer = 5;
    // This one call files the callback under the plain name and under the box's scoped name, both
    // tied to the same id.
    QXEventManager::StartListening("E", box, QXCallback(&r, &Recorder::A), "id1");
    QXEventManager::StartListening("E", QXCallback(&keep, &Recorder::A), "id2");
    const std::string scoped = QXEventManager::ScopedName("E", *box);
    // The scoped name is spelled out because its layout carries the name, tag and layer that
    // filters are compared with.
    EXPECT_EQ(scoped, "E__##name##Box##__##tag##Crate##__##layer##5##");
    EXPECT_TRUE(QXEventManager::EventExists(scoped));

    QXEventManager::StopListening("E", std::string("id1"));
    QXEventManager::EmitEvent("E");
    // The scoped name is emitted too, since a copy left behind there would not have to show in a
    // plain emit.
    QXEventManager::EmitEvent(scoped);
    EXPECT_EQ(log, (std::vector<std::string>{"k.A"}));
    // An unknown id, or an empty one, removes nothing.
    QXEventManager::StopListening("E", std::string("nope"));
    QXEventManager::StopListening("E", std::string());
    QXEventManager::EmitEvent("E");
    // The count grows from 1 to 2, so id2's listener is still registered after both stops that
    // matched nothing.
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EventBus, ScopedRegistrationWithoutTargetRegistersNothing) {
    // The null log is harmless because the callback is never emitted: the test checks registration
    // alone.
    Recorder r{nullptr, "r"};
    QXEventManager::StartListening("E", nullptr, QXCallback(&r, &Recorder::A), "id");
    EXPECT_FALSE(QXEventManager::EventExists("E"));
}

// Registers one plain listener and two tied to objects that differ in name, tag and layer, so a
// filter's reach can be read from the log.
class FilteredEmit : public EventBus {
  protected:
    void SetUp() override {
        EventBus::SetUp();
        box = engine::GameObject::Create("Box");
        box->tag = "Crate";
        box->layer = 5;
        engine::GameObject* ball = engine::GameObject::Create("Ball_1");  // seen as "Ball"
        ball->tag = "Toy";
        ball->layer = 12;
        // The order plain, box, ball is what the expected lists rely on when more than one
        // listener is reached.
        QXEventManager::StartListening("E", QXCallback(&plain, &Recorder::A));
        QXEventManager::StartListening("E", box, QXCallback(&boxListener, &Recorder::A));
        QXEventManager::StartListening("E", ball, QXCallback(&ballListener, &Recorder::A));
    }
    // Clears the log before emitting, so a result holds just what this filter reached. The delay
    // of 0 makes the emit run before the return.
    std::vector<std::string> Emit(const std::string& filter) {
        log.clear();
        QXEventManager::EmitEvent("E", filter, 0.0f, std::any());
        return log;
    }
    // Kept as a member because the pause test needs the object to rebuild its scoped name.
    engine::GameObject* box = nullptr;
    std::vector<std::string> log;
    Recorder plain{&log, "plain"}, boxListener{&log, "box"}, ballListener{&log, "ball"};
};

TEST_F(FilteredEmit, PatternsReachTheMatchingScopedListeners) {
    struct Case {
        const char* filter;
        std::vector<std::string> reached;
    };
    // Parts joined by a semicolon must all match: B* and Crate fit the box, but adding layer:12
    // leaves nothing because its layer is 5. Layers are matched as text, so 1* fits 12. The plain
    // listener is absent from every list, even for name:* and the empty filter.
    const std::vector<Case> cases = {
        {"name:Bo*", {"box.A"}},
        {"name:Box", {"box.A"}},
        {"name:Ball", {"ball.A"}},  // the underscore cut "Ball_1" short
        {"name:Ball_1", {}},
        {"name:*x", {"box.A"}},
        {"name:*a*", {"ball.A"}},
        {"name:B*x", {}},  // a star only in the middle matches nothing
        {"name:*", {"box.A", "ball.A"}},
        {"tag:Toy", {"ball.A"}},
        {"layer:5", {"box.A"}},
        {"layer:1*", {"ball.A"}},
        {"name:B*;tag:Crate", {"box.A"}},
        {"name:B*;tag:Crate;layer:12", {}},
        {"colour:red", {"box.A", "ball.A"}},  // unknown keys are ignored: no key given
        {"", {"box.A", "ball.A"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Emit(c.filter), c.reached) << "filter " << c.filter;
}

TEST_F(FilteredEmit, PlainEmitReachesPlainAndScopedListeners) {
    QXEventManager::EmitEvent("E");
    // Without a filter argument the plain name is used, under which scoped registrations are filed
    // as well.
    EXPECT_EQ(log, (std::vector<std::string>{"plain.A", "box.A", "ball.A"}));
}

TEST_F(FilteredEmit, BrokenFilterEmitsNothingButKeepsTheSender) {
    // The broken forms are a key without a value, a key without a colon, and a key given twice,
    // even when both values would fit the same object.
    for (const char* bad : {"name:", "name", "name:B*;name:Box", "tag:Crate;tag:Toy"}) {
        EXPECT_TRUE(Emit(bad).empty()) << bad;
    }
    QXEventManager::EmitEvent("E", "name:", 0.0f, std::any(3));
    // Differs from a paused emit, which stores no sender: here the filter fails but the 3 is kept.
    EXPECT_EQ(std::any_cast<int>(QXEventManager::GetSender("E")), 3);
}

TEST_F(FilteredEmit, EachScopedNameKeepsItsOwnPauseFlag) {
    // Pauses the box's scoped name alone; the ball's scoped name and the plain name keep running.
    QXEventManager::PauseListening(QXEventManager::ScopedName("E", *box));
    EXPECT_EQ(Emit("name:*"), std::vector<std::string>{"ball.A"});
    EXPECT_FALSE(QXEventManager::isPaused("E"));
    QXEventManager::PauseListening();
    // The pause without a name covers scoped names too, so the ball falls silent as well.
    EXPECT_TRUE(Emit("name:*").empty());
}

TEST_F(EventBus, DelayedEmitRunsAfterRealTimeAndIgnoresLaterPause) {
    int runs = 0;
    int owner = 0;
    QXEventManager::StartListening("E", QXCallback::Lambda(&owner, [&] { ++runs; }));
    // Half a millisecond becomes 0 whole milliseconds, so the emit does not go through the queue.
    QXEventManager::EmitEvent("E", 0.0005f);  // 0 ms: at once
    EXPECT_EQ(runs, 1);

    engine::Time::SetTimeScale(0.0f);  // game paused: real time still runs
    QXEventManager::EmitEvent("E", 1.5f);
    // The pause flag is checked when the emit is made, so pausing now does not hold back the one
    // already queued.
    QXEventManager::PauseListening("E");
    EXPECT_EQ(QXEventManager::pendingDelayedCount(), 1u);
    // 134 frames of 1/90 second come to about 1488.9 ms, just short of the delay; one more frame
    // reaches 1500 ms.
    for (int i = 0; i < 134; ++i) testutil::Frame(1.0f / 90.0f);
    EXPECT_EQ(runs, 1) << "not yet: 1489 ms";
    testutil::Frame(1.0f / 90.0f);
    EXPECT_EQ(runs, 2) << "1500 ms";
    // The further frames show that a queued emit is delivered once and does not repeat.
    for (int i = 0; i < 200; ++i) testutil::Frame();
    EXPECT_EQ(runs, 2);
}

TEST_F(EventBus, DelayedEmitRunsTheListenersCapturedAtEmitTime) {
    std::vector<std::string> log;
    Recorder before{&log, "before"}, removed{&log, "removed"}, after{&log, "after"};
    QXEventManager::StartListening("E", QXCallback(&before, &Recorder::A));
    QXEventManager::StartListening("E", QXCallback(&removed, &Recorder::A));
    QXEventManager::EmitEvent("E", 0.5f);
    QXEventManager::StartListening("E", QXCallback(&after, &Recorder::A));
    // A later stop still takes effect on a queued emit, while a later registration does not join
    // it, so only "before" is recorded.
    QXEventManager::StopListening("E", QXCallback(&removed, &Recorder::A));
    // 50 frames of 0.02 seconds make one second, twice the delay.
    for (int i = 0; i < 50; ++i) testutil::Frame(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"before.A"}));
}

TEST_F(EventBus, PausedDelayedEmitIsDropped) {
    int runs = 0;
    QXEventManager::StartListening("E", QXCallback::Lambda(&runs, [&] { ++runs; }));
    QXEventManager::PauseListening("E");
    QXEventManager::EmitEvent("E", 0.2f);
    // The emit is refused at the call and never queued, so restarting the name afterwards has
    // nothing to deliver.
    EXPECT_EQ(QXEventManager::pendingDelayedCount(), 0u);
    QXEventManager::RestartListening("E");
    for (int i = 0; i < 30; ++i) testutil::Frame(0.02f);
    EXPECT_EQ(runs, 0);
}

TEST_F(EventBus, EmitEventDataStoresEvenWhenNobodyListens) {
    QXEventManager::EmitEventData("Score", std::any(42));
    EXPECT_EQ(QXEventManager::GetInt("Score"), 42);
    EXPECT_EQ(QXEventManager::GetString("Score"), "") << "a stored int is not a string";
    // Typed reads do not convert between number types: the stored int 42 reads as 0.0 through the
    // float getter.
    EXPECT_EQ(QXEventManager::GetFloat("Score"), 0.0f);

    int seen = -1;
    QXEventManager::StartListening(
        "Score", QXCallback::Lambda(&seen, [&] { seen = QXEventManager::GetInt("Score"); }));
    QXEventManager::EmitEventData("Score", std::any(7));
    // The listener reads 7 and not the earlier 42, so the value is stored before listeners are
    // run.
    EXPECT_EQ(seen, 7);
}

TEST_F(EventBus, TypedGettersFallBackToDefaults) {
    QXEventManager::SetData("S", std::any("text"));  // a C string is kept as std::string
    EXPECT_EQ(QXEventManager::GetString("S"), "text");
    // Asking for the wrong type gives the type's default instead of letting a bad cast throw.
    EXPECT_EQ(QXEventManager::GetInt("S"), 0);
    QXEventManager::SetData("N", std::any());
    EXPECT_EQ(QXEventManager::GetString("N"), "");
    EXPECT_FALSE(QXEventManager::GetBool("Missing"));
    EXPECT_EQ(QXEventManager::GetSceneObject("Missing"), nullptr);

    engine::GameObject* go = engine::GameObject::Create("Thing");
    QXEventManager::SetData("G", std::any(go));
    EXPECT_EQ(QXEventManager::GetSceneObject("G"), go);
    engine::Destroy(go);
    // A frame runs after the destroy call before the stored pointer is read again.
    testutil::Frame();
    EXPECT_EQ(QXEventManager::GetSceneObject("G"), nullptr) << "a destroyed object reads as null";
}

TEST_F(EventBus, GroupsOfBothKindsCannotShareAName) {
    QXEventManager::SetDataGroup("G", {std::any(1), std::any(std::string("two"))});
    // The name is already taken by a plain group, so this call changes nothing: the plain group
    // stays readable and the indexed lookup comes back without data.
    QXEventManager::SetIndexedDataGroup("G", {DataGroup{std::any(9), "x"}});
    auto plain = QXEventManager::GetDataGroup("G");
    ASSERT_TRUE(plain.has_value());
    ASSERT_EQ(plain->size(), 2u);
    EXPECT_EQ((*plain)[0].ToInt(), 1);
    EXPECT_EQ((*plain)[1].ToString(), "two");
    // Values given without an id get an empty one.
    EXPECT_EQ((*plain)[1].id, "");
    EXPECT_FALSE(QXEventManager::GetIndexedDataGroup("G").data.has_value());
    EXPECT_FALSE(QXEventManager::GetDataGroup("Missing").has_value());

    QXEventManager::SetIndexedDataGroup("I",
                                        {DataGroup{std::any(2.5f), "a"}, DataGroup{std::any(true), "b"}});
    IndexedDataGroup indexed = QXEventManager::GetIndexedDataGroup("I");
    EXPECT_FALSE(indexed.IsEmpty());
    EXPECT_TRUE(indexed.ToBool("b"));
    EXPECT_FLOAT_EQ(indexed.ToFloat("a"), 2.5f);
    // A lookup by id leaves the value it found in objectData, so the result depends on the latest
    // call. ToFloat("a") must come directly before this line.
    EXPECT_FLOAT_EQ(std::any_cast<float>(indexed.objectData), 2.5f);
    EXPECT_EQ(indexed.ToInt("zz"), 0);
    // The failed lookup of "zz" clears objectData, so an old value cannot be mistaken for a new
    // one.
    EXPECT_FALSE(indexed.objectData.has_value());

    QXEventManager::Dispose("I");
    EXPECT_TRUE(QXEventManager::GetIndexedDataGroup("I").IsEmpty());
}

TEST_F(EventBus, ClearDataKeepsGroupsDisposeAllDropsThem) {
    QXEventManager::SetData("A", std::any(1));
    QXEventManager::SetDataGroup("B", {std::any(1)});
    // Drops the single values but leaves groups in place; DisposeAll below is needed to remove
    // those.
    QXEventManager::ClearData();
    EXPECT_FALSE(QXEventManager::GetData("A").has_value());
    EXPECT_TRUE(QXEventManager::GetDataGroup("B").has_value());
    QXEventManager::DisposeAll();
    EXPECT_FALSE(QXEventManager::GetDataGroup("B").has_value());
}

TEST_F(EventBus, EventsGroupStopsByNameAndRemovesOnlyThoseEntries) {
    std::vector<std::string> log;
    Recorder r{&log, "r"};
    EventsGroup group;
    // Adding only collects name and callback pairs; nothing reaches the bus until the group's
    // StartListening.
    group.Add("X", QXCallback(&r, &Recorder::A));
    group.Add("Y", QXCallback(&r, &Recorder::B));
    group.Add("X", QXCallback(&r, &Recorder::B));
    group.StartListening();
    QXEventManager::EmitEvent("X");
    QXEventManager::EmitEvent("Y");
    // X has two entries and runs A then B; Y adds the last B.
    EXPECT_EQ(log, (std::vector<std::string>{"r.A", "r.B", "r.B"}));

    // Stopping by name also deletes both X entries from the group, leaving just the one for Y.
    group.StopListening("X");
    EXPECT_FALSE(group.Contains("X"));
    ASSERT_EQ(group.group().size(), 1u);
    log.clear();
    QXEventManager::EmitEvent("X");
    QXEventManager::EmitEvent("Y");
    EXPECT_EQ(log, (std::vector<std::string>{"r.B"}));

    group.StopListening();  // all, keeping the group
    EXPECT_TRUE(group.Contains("Y"));
    log.clear();
    QXEventManager::EmitEvent("Y");
    EXPECT_TRUE(log.empty());
    // The stop without a name kept the Y entry, so the same group can be registered again without
    // adding it anew.
    group.StartListening();
    QXEventManager::EmitEvent("Y");
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
