/*
 * Drives game objects, scenes, signals and transforms through their life and checks what happens
 * in which order. Probe components append their id and hook name to one shared log, which the
 * fixture empties before each of its tests; the tests then step the world with LogicFrame and
 * compare the log with the expected sequence. Awake and OnEnable run on activation, Start waits
 * for a frame, and destruction waits for the end of a frame or an explicit flush. The signal and
 * transform tests stand apart from the fixture and use no probes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Signal.h"
#include "support/LogicFrame.h"

using namespace engine;

namespace {

// Shared by all probes, so that the order of hooks across different objects can be checked too.
std::vector<std::string> g_log;

class Probe : public Component {
  public:
    explicit Probe(std::string id) : id_(std::move(id)) {}
    std::string id_;

  protected:
    void Awake() override { g_log.push_back(id_ + ".Awake"); }
    void OnEnable() override { g_log.push_back(id_ + ".OnEnable"); }
    void Start() override { g_log.push_back(id_ + ".Start"); }
    void Update() override { g_log.push_back(id_ + ".Update"); }
    void LateUpdate() override { g_log.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { g_log.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(id_ + ".OnDestroy"); }
};

class LifecycleTest : public testutil::CleanWorld {
  protected:
    // The log is cleared after the base set-up, so hooks that might run there cannot show up in a
    // test's expected sequence.
    void SetUp() override {
        CleanWorld::SetUp();
        g_log.clear();
    }
};

using Log = std::vector<std::string>;

TEST_F(LifecycleTest, HooksRunInOrderAcrossFramesAndDestroy) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Probe>("a");
    EXPECT_EQ(g_log, (Log{"a.Awake", "a.OnEnable"}));
    g_log.clear();
    testutil::LogicFrame();
    EXPECT_EQ(g_log, (Log{"a.Start", "a.Update", "a.LateUpdate"}));
    g_log.clear();
    testutil::LogicFrame();
    EXPECT_EQ(g_log, (Log{"a.Update", "a.LateUpdate"}));
    g_log.clear();
    // Destroy leaves the object running: in the next frame it still gets Update and LateUpdate
    // before OnDisable and OnDestroy.
    Destroy(go);
    EXPECT_TRUE(g_log.empty()) << "destroy is deferred to the end of the frame";
    testutil::LogicFrame();
    EXPECT_EQ(g_log, (Log{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ActivationPropagatesThroughTheHierarchy) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    // The parent is switched off before the probe is added; otherwise AddComponent would run Awake
    // at once, as in the test above.
    parent->SetActive(false);
    child->AddComponent<Probe>("c");
    EXPECT_TRUE(g_log.empty()) << "no Awake while inactive in the hierarchy";
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    EXPECT_EQ(g_log, (Log{"c.Awake", "c.OnEnable"}));
    g_log.clear();

    // The child's own switch-off logs the one OnDisable. Toggling the parent afterwards must add
    // nothing, because the child's own flag is still off.
    child->SetActive(false);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(g_log, (Log{"c.OnDisable"})) << "a child inactive by itself stays inactive";
    g_log.clear();
    child->SetActive(true);
    EXPECT_EQ(g_log, (Log{"c.OnEnable"})) << "Awake runs once";

    g_log.clear();
    child->GetComponent<Probe>()->SetEnabled(false);
    testutil::LogicFrame();
    EXPECT_EQ(g_log, (Log{"c.OnDisable"})) << "a disabled component gets no frame callbacks";
}

TEST_F(LifecycleTest, BuilderScopeDelaysAwakeUntilReferencesAreWired) {
    struct Wired : Component {
        Ref<GameObject> target;
        bool sawTarget = false;
        void Awake() override { sawTarget = static_cast<bool>(target); }
    };
    Wired* w;
    {
        // While this scope is open Awake is held back, and the closing brace releases it once
        // target has been assigned. Without the scope AddComponent would run Awake immediately and
        // sawTarget would stay false.
        World::DeferredAwake scope;
        w = GameObject::Create("Holder")->AddComponent<Wired>();
        w->target = GameObject::Create("Target");
    }
    EXPECT_TRUE(w->sawTarget);
}

TEST_F(LifecycleTest, HandlesReadEmptyAfterDestructionAndSlotsAreNotConfused) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", &parent->transform());
    Probe* probe = child->AddComponent<Probe>("c");
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Probe> probeRef(probe);

    Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    // Carries out pending destruction without stepping a whole frame.
    World::FlushDestroyed();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(probeRef);

    // A new object may reuse the slot; the old handle must still read empty.
    GameObject* fresh = GameObject::Create("Fresh");
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(Ref<GameObject>(fresh).Get(), fresh);
}

TEST_F(LifecycleTest, ObjectsCreatedDuringAPassJoinTheNextFrame) {
    struct Spawner : Component {
        bool spawned = false;
        void Update() override {
            // Spawns once; otherwise the second frame would create another probe and add its Awake
            // and OnEnable to the log.
            if (!spawned) {
                spawned = true;
                GameObject::Create("Spawned")->AddComponent<Probe>("s");
            }
        }
    };
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    testutil::LogicFrame();
    EXPECT_EQ(g_log, (Log{"s.Awake", "s.OnEnable"})) << "no Start, Update or LateUpdate in its first frame";
    g_log.clear();
    testutil::LogicFrame();
    EXPECT_EQ(g_log, (Log{"s.Start", "s.Update", "s.LateUpdate"}));
}

TEST_F(LifecycleTest, SceneLoadReplacesObjectsButKeepsPersistentOnes) {
    SceneManager::Register("One", [](Scene&) { GameObject::Create("In One")->AddComponent<Probe>("one"); });
    SceneManager::Register("Two", [](Scene&) { GameObject::Create("In Two")->AddComponent<Probe>("two"); });
    GameObject* keeper = GameObject::Create("Keeper");
    // Exempts the keeper from the clearing that a scene load does; its handle must still be filled
    // after both loads.
    DontDestroyOnLoad(keeper);
    Ref<GameObject> keeperRef(keeper);

    auto op = SceneManager::LoadSceneAsync("One");
    ASSERT_TRUE(op);
    EXPECT_FALSE(op->isDone) << "loads at the start of the next frame";
    testutil::LogicFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
    // Drops the hooks of scene One's own loading, so the entries below start with the switch to
    // Two: the old scene's objects are torn down before the new ones wake.
    g_log.clear();

    SceneManager::LoadSceneAsync("Two");
    testutil::LogicFrame();
    EXPECT_EQ(g_log[0], "one.OnDisable");
    EXPECT_EQ(g_log[1], "one.OnDestroy");
    EXPECT_EQ(g_log[2], "two.Awake");
    EXPECT_TRUE(keeperRef);
    // An unregistered name gives a null operation, so callers have to check the result before
    // reading isDone.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nope"), nullptr);
}

TEST(SignalTest, ListenerMayRemoveItselfWhileBeingRaised) {
    Signal<int> signal;
    signal.Raise(1);  // no listener: nothing happens
    std::vector<std::string> calls;
    SignalHandle self;
    // The lambda captures self by reference, because the handle is assigned after Subscribe
    // returns, and thus before the first raise that calls it. Removing itself must not make the
    // running raise skip the next listener, and it leaves the handle empty.
    self = signal.Subscribe([&](int v) {
        calls.push_back("self" + std::to_string(v));
        signal.Unsubscribe(self);
    });
    SignalHandle other = signal.Subscribe([&](int v) { calls.push_back("other" + std::to_string(v)); });
    signal.Raise(1);
    signal.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"self1", "other1", "other2"}));
    EXPECT_FALSE(self);

    // Removing a later listener during the raise skips it at once.
    calls.clear();
    SignalHandle late;
    // This listener was subscribed before late, so it runs first and removes late before its turn
    // comes. The older listener is still subscribed, which explains the single "other3".
    SignalHandle first = signal.Subscribe([&](int) { signal.Unsubscribe(late); });
    late = signal.Subscribe([&](int) { calls.push_back("late"); });
    signal.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"other3"}));
    signal.Unsubscribe(first);
    signal.Unsubscribe(other);
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST(TransformTest, WorldPositionSurvivesReparenting) {
    // There is no fixture here, so the test resets the world itself before and after.
    World::Reset();
    GameObject* a = GameObject::Create("A");
    a->transform().localPosition = {10, 0};
    a->transform().localScale = {2, 2};
    a->transform().localRotation = 90;
    GameObject* b = GameObject::Create("B");
    b->transform().localPosition = {1, 1};
    // The true argument keeps the world position, so the local one has to change. From (1,1),
    // taking off the parent's (10,0) gives (-9,1), turning back by 90 degrees gives (1,9), and
    // halving gives a local position of (0.5,4.5).
    b->transform().SetParent(&a->transform(), true);
    Vec2 p = b->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    b->transform().localPosition = {1, 0};
    // Scaling (1,0) by 2 gives (2,0), the 90 degree turn makes it (0,2), and adding the parent's
    // (10,0) gives (10,2).
    p = b->transform().position();  // rotated 90 and scaled 2 about (10,0)
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_EQ(a->transform().Find("B"), &b->transform());
    EXPECT_EQ(b->Path(), "A/B");
    World::Reset();
}

}  // namespace
