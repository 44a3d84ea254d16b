#include <gtest/gtest.h>

#include "engine/core/Registry.h"

namespace {

struct Member {
  int slot = -1;
};

template <class R>
std::vector<const Member*> Order(const R& registry) {
  return {registry.begin(), registry.end()};
}

TEST(Registry, KeepsEachMemberOnceInTheOrderAdded) {
  Member a, b, c;
  engine::Registry<Member> r;
  EXPECT_TRUE(r.Add(a));
  EXPECT_TRUE(r.Add(b));
  EXPECT_FALSE(r.Add(a));
  EXPECT_TRUE(r.Add(c));
  EXPECT_TRUE(r.Remove(b));
  EXPECT_FALSE(r.Remove(b));
  EXPECT_EQ(Order(r), (std::vector<const Member*>{&a, &c}));
  EXPECT_FALSE(r.Contains(b));
  r.Add(b);
  EXPECT_EQ(Order(r), (std::vector<const Member*>{&a, &c, &b}));
}

// With an index member: removal fills the gap with the last member, and every member's
// index stays its place, through any sequence of adds and removes.
TEST(Registry, AnIndexedRegistryKeepsEveryIndexTrue) {
  std::vector<Member> members(6);
  engine::Registry<Member, &Member::slot> r;
  for (Member& m : members) EXPECT_TRUE(r.Add(m));
  EXPECT_FALSE(r.Add(members[2]));
  EXPECT_TRUE(r.Remove(members[1]));
  EXPECT_FALSE(r.Remove(members[1]));
  EXPECT_EQ(members[1].slot, -1);
  EXPECT_EQ(r[1], &members[5]);  // the last moved into the gap
  EXPECT_TRUE(r.Remove(members[5]));
  EXPECT_TRUE(r.Remove(members[0]));
  EXPECT_TRUE(r.Add(members[1]));
  ASSERT_EQ(r.size(), 4u);
  for (size_t i = 0; i < r.size(); ++i) EXPECT_EQ(r[i]->slot, int(i));
  for (const Member& m : members) EXPECT_EQ(r.Contains(m), m.slot >= 0);
  // A member whose index points at another's place is not taken for a member.
  Member stranger;
  stranger.slot = 0;
  EXPECT_FALSE(r.Contains(stranger));
  EXPECT_FALSE(r.Remove(stranger));
}

}  // namespace
