/*
 * Checks that a pool's handles go stale with their objects, that its two walks use different
 * orders, and that particles expire by age or by shrinking.
 */
#include <gmock/gmock.h>

#include "platform/particles.h"
#include "platform/pool.h"

namespace talven {
namespace {

using testing::ElementsAre;

struct Thing {
  int id = 0;
  int depth = 0;
};

TEST(Pool, AHandleNeverFindsTheNextTenantOfItsSlot) {
  Pool<Thing> pool;
  const Handle<Thing> first = pool.add({1});
  const Pool<Thing> copy = pool;
  pool.destroy(first);
  const Handle<Thing> second = pool.add({2});
  // Destroying through the stale handle again must leave the second object alone.
  pool.destroy(first);

  EXPECT_EQ(pool.find(first), nullptr);
  EXPECT_EQ(pool.find({}), nullptr);
  EXPECT_EQ(pool[second].id, 2);
  EXPECT_EQ(copy[first].id, 1);
}

TEST(Pool, StepsInCreationOrderAndDrawsByDepth) {
  Pool<Thing> pool;
  const Handle<Thing> gone = pool.add({0});
  pool.add({1, -2});
  const Handle<Thing> doomed = pool.add({2});
  pool.destroy(gone);
  pool.add({3});

  std::vector<int> seen;
  pool.forEach([&](Thing& thing) {
    if (thing.id == 1) {
      // Changing the pool mid-walk is allowed: the doomed object is skipped, and the one added
      // here waits for a later walk.
      pool.destroy(doomed);
      pool.add({4});
    }
    seen.push_back(thing.id);
  });
  EXPECT_THAT(seen, ElementsAre(1, 3));

  seen.clear();
  pool.backToFront([&](const Thing& thing) { seen.push_back(thing.id); });
  // Greater depth comes first, and equal depths keep creation order.
  EXPECT_THAT(seen, ElementsAre(3, 4, 1));
}

TEST(Particles, EndWhenTheirLifeOrTheirSizeRunsOut) {
  ParticleSystem system;
  system.burst({.size = {1, 1}, .life = {3, 3}}, Vec2{}, 2);
  system.burst({.size = {1, 1}, .sizeChange = -0.5, .life = {99, 99}}, Vec2{}, 5);
  // The five shrink from 1 to 0 in two steps; the other two live three.
  for (const std::size_t left : {7, 2, 0}) {
    system.step();
    EXPECT_EQ(system.size(), left);
  }
}

}  // namespace
}  // namespace talven
