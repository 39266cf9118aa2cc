// The object pool: copies made on demand, reused after Despawn, dropped once destroyed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Prefabs.h"
#include "game/util/HelperTool.h"
#include "game/util/ObjectPooler.h"
#include "support/GameTest.h"

namespace {

// Records the order of its callbacks, so the tests can check when the pool places, wakes and
// notifies a copy.
class Star : public engine::Component, public IPoolable {
  public:
    std::vector<std::string> log;
    engine::Vec2 positionAtEnable;
    void Spawn() override { log.push_back("spawn"); }
    void Despawn() override { log.push_back("despawn"); }

  protected:
    void Awake() override { log.push_back("awake"); }
    void OnEnable() override {
        log.push_back("enable");
        // Taken during OnEnable, because a position read after Spawn returns could not show
        // whether the copy was placed before or after it became active.
        positionAtEnable = transform().position();
    }
    void OnDisable() override { log.push_back("disable"); }
};

// No template in these tests carries this component, so asking for it makes a typed spawn fail.
class Marker : public engine::Component {};

class ObjectPoolerTest : public testutil::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The factory runs once for each new copy and builds it under the parent it is given.
        engine::Prefabs::Register("FX/Star", [](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("Star", parent);
            go->AddComponent<Star>();
            return go;
        });
    }
};

TEST_F(ObjectPoolerTest, MakesAPoolOnDemandAndReusesGivenBackCopies) {
    Star* first = HelperTool::Spawn<Star>("FX/Star", {1, 2}, 0);
    Star* second = HelperTool::Spawn<Star>("FX/Star", {3, 4}, 0);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);  // the first is still in use
    ASSERT_NE(ObjectPooler::Instance, nullptr);
    ASSERT_EQ(ObjectPooler::Instance->Pools.size(), 1u);
    // The reference is held across later spawns, which is fine here because they use the same
    // template and add no further pool.
    const ObjectPool& pool = ObjectPooler::Instance->Pools.front();
    // The pool goes by "Star", not by the full template path used to ask for it.
    EXPECT_EQ(pool.PoolName, "Star");
    EXPECT_TRUE(pool.ShouldExpand);
    EXPECT_EQ(pool.Items.size(), 2u);

    HelperTool::Despawn(first->gameObject());
    EXPECT_FALSE(first->gameObject()->activeSelf());
    Star* third = HelperTool::Spawn<Star>("FX/Star", {5, 6}, 0);
    // The copy given back is chosen over a new one, so the pool stays at two items. The counters
    // belong to the item and keep counting across uses: two spawns, one despawn.
    EXPECT_EQ(third, first);
    EXPECT_TRUE(third->gameObject()->activeSelf());
    EXPECT_EQ(pool.Items.size(), 2u);
    EXPECT_EQ(pool.Items.front().Spawns, 2);
    EXPECT_EQ(pool.Items.front().Despawns, 1);
}

TEST_F(ObjectPoolerTest, ACopyIsPlacedBeforeItWakesAndIsToldOfSpawnAndDespawn) {
    auto* parent = engine::GameObject::Create("Popup");
    // The parent is offset so that world and local coordinates differ. If {1, 2} were taken as
    // local, the star would be at {11, 2} in the world.
    parent->transform().localPosition = {10, 0};
    Star* star = HelperTool::Spawn<Star>("FX/Star", {1, 2}, 90, &parent->transform());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->transform().parent(), &parent->transform());
    EXPECT_EQ(star->positionAtEnable, (engine::Vec2{1, 2}));
    EXPECT_NEAR(star->transform().rotation(), 90, 1e-4);
    EXPECT_EQ(star->log, (std::vector<std::string>{"awake", "enable", "spawn"}));

    star->log.clear();
    HelperTool::Despawn(star->gameObject());
    HelperTool::Despawn(star->gameObject());  // already given back: nothing more
    // Despawn is announced while the copy is still active, and only then is it switched off.
    EXPECT_EQ(star->log, (std::vector<std::string>{"despawn", "disable"}));
    EXPECT_NE(star->transform().parent(), &parent->transform());  // back under its pool

    star->log.clear();
    HelperTool::Spawn<Star>("FX/Star", {-4, 0}, 0);
    EXPECT_EQ(star->positionAtEnable, (engine::Vec2{-4, 0}));
    // There is no second "awake": a reused copy is only enabled again, so state that must be fresh
    // for each use belongs in Spawn or OnEnable.
    EXPECT_EQ(star->log, (std::vector<std::string>{"enable", "spawn"}));
}

TEST_F(ObjectPoolerTest, DestroyedCopiesAreDroppedWhenThePoolIsNextSearched) {
    auto* popup = engine::GameObject::Create("Popup");
    Star* star = HelperTool::Spawn<Star>("FX/Star", {0, 0}, 0, &popup->transform());
    ASSERT_NE(star, nullptr);
    // The Ref turns empty once the object is destroyed, while the plain `star` pointer would
    // dangle and must not be used after the frame below.
    engine::Ref<engine::GameObject> copy = star->gameObject();
    engine::Destroy(popup);  // the popup takes the copy with it
    testutil::Frame();
    EXPECT_FALSE(copy);

    HelperTool::Despawn(copy);  // a missing copy: nothing happens
    HelperTool::Despawn(nullptr);
    Star* fresh = HelperTool::Spawn<Star>("FX/Star", {0, 0}, 0);
    ASSERT_NE(fresh, nullptr);
    // One item, not two: the dead entry was removed before the new copy was added. The map is
    // checked as well, since a leftover key there would point to an object that no longer exists.
    EXPECT_EQ(ObjectPooler::Instance->Pools.front().Items.size(), 1u);
    EXPECT_EQ(ObjectPooler::Instance->Map.size(), 1u);
}

TEST_F(ObjectPoolerTest, AConfiguredPoolThatMayNotExpandRunsOut) {
    auto* go = engine::GameObject::Create("ObjectPooler");
    ObjectPooler* pooler;
    {
        // Holds back Awake until the block closes. Otherwise AddComponent would wake the pooler
        // with no pools listed, and the two copies would not be made in advance.
        engine::World::DeferredAwake wiring;  // as a scene builder sets the pools before waking
        pooler = go->AddComponent<ObjectPooler>();
        ObjectPool& pool = pooler->Pools.emplace_back();
        pool.ObjectToPool = "FX/Star";
        pool.AmountToPool = 2;
        pool.ShouldExpand = false;
    }
    // The spawns below go through this instance, so they meet the limits set here.
    ASSERT_EQ(ObjectPooler::Instance, pooler);
    const ObjectPool& pool = pooler->Pools.front();
    ASSERT_EQ(pool.Items.size(), 2u);  // made in advance, waiting inactive
    for (const auto& item : pool.Items) EXPECT_FALSE(item.Object->activeSelf());

    EXPECT_NE(HelperTool::SpawnObject("FX/Star", {}, 0), nullptr);
    EXPECT_NE(HelperTool::SpawnObject("FX/Star", {}, 0), nullptr);
    // Both prepared copies are in use and the pool may not grow, so the caller gets null and has
    // to allow for it.
    EXPECT_EQ(HelperTool::SpawnObject("FX/Star", {}, 0), nullptr);
    EXPECT_EQ(pool.Items.size(), 2u);
}

TEST_F(ObjectPoolerTest, UnknownTemplatesAndMissingComponentsGiveNothing) {
    EXPECT_EQ(HelperTool::SpawnObject("FX/Nothing", {}, 0), nullptr);
    // The copy is taken from the pool first and only then searched for the component, which is why
    // a failed request still leaves an item behind.
    EXPECT_EQ(HelperTool::Spawn<Marker>("FX/Star", {}, 0), nullptr);
    // The copy that lacked the component went back and is reused.
    const ObjectPool& pool = ObjectPooler::Instance->Pools.back();
    ASSERT_EQ(pool.Items.size(), 1u);
    EXPECT_FALSE(pool.Items.front().Object->activeSelf());
    EXPECT_NE(HelperTool::Spawn<Star>("FX/Star", {}, 0), nullptr);
    EXPECT_EQ(pool.Items.size(), 1u);
}

TEST_F(ObjectPoolerTest, ObjectsFromNoPoolAreLeftAlone) {
    // Despawn must cope with there being no pooler at all; the spawn that follows brings one into
    // being, so the second attempt tests a different path.
    HelperTool::Despawn(engine::GameObject::Create("Loose"));  // no pool manager yet
    ASSERT_NE(HelperTool::SpawnObject("FX/Star", {}, 0), nullptr);
    auto* loose = engine::GameObject::Create("Loose");
    HelperTool::Despawn(loose);
    // An object the pooler does not know is neither switched off nor taken in.
    EXPECT_TRUE(loose->activeSelf());
}

}  // namespace
