#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// An interface beside the component base, so that casts to it move the pointer.
class Pokeable {
 public:
  virtual ~Pokeable() = default;
  virtual int Poke() = 0;
  int pokes = 0;
};

class Plain : public engine::Behaviour {
  ENGINE_COMPONENT(Plain)
};

class Poked : public engine::Behaviour, public Pokeable {
  ENGINE_COMPONENT(Poked)

 public:
  int Poke() override { return ++pokes; }
};

class PokedMore final : public Poked {
  ENGINE_COMPONENT(PokedMore)
};

// A family of types, every other one Pokeable: more types than a table of recent answers has
// slots, so that some share a slot and push each other's answers out.
template <int N>
class Numbered : public engine::Behaviour {
  ENGINE_COMPONENT(Numbered)
};
template <int N>
class PokedNumbered : public engine::Behaviour, public Pokeable {
  ENGINE_COMPONENT(PokedNumbered)

 public:
  int Poke() override { return N; }
};

template <int... N>
void AddNumbered(engine::GameObject& go, std::integer_sequence<int, N...>) {
  (go.AddComponent<Numbered<N>>(), ...);
  (go.AddComponent<PokedNumbered<N>>(), ...);
}

class ComponentCastTest : public testing_support::EngineFixture {};

template <class T>
void ExpectSameAsDynamicCast(engine::Component* c) {
  T* expected = dynamic_cast<T*>(c);
  // Twice: the second answer comes from what the first one remembered.
  EXPECT_EQ(engine::ComponentCast<T>(c), expected);
  EXPECT_EQ(engine::ComponentCast<T>(c), expected);
  const engine::Component* constant = c;
  EXPECT_EQ(engine::ComponentCast<T>(constant), expected);
}

TEST_F(ComponentCastTest, AgreesWithDynamicCastForEveryPairOfTypes) {
  auto* go = engine::GameObject::Create("Go");
  // Two objects of each type: the remembered offset must fit every object of that type.
  std::vector<engine::Component*> all = {&go->transform()};
  for (int i = 0; i < 2; ++i) {
    all.push_back(go->AddComponent<Plain>());
    all.push_back(go->AddComponent<Poked>());
    all.push_back(go->AddComponent<PokedMore>());
  }
  for (engine::Component* c : all) {
    SCOPED_TRACE(c->TypeName());
    ExpectSameAsDynamicCast<engine::Component>(c);
    ExpectSameAsDynamicCast<engine::Transform>(c);
    ExpectSameAsDynamicCast<engine::Behaviour>(c);
    ExpectSameAsDynamicCast<Plain>(c);
    ExpectSameAsDynamicCast<Poked>(c);
    ExpectSameAsDynamicCast<PokedMore>(c);
    ExpectSameAsDynamicCast<Pokeable>(c);
  }
  EXPECT_EQ(engine::ComponentCast<Pokeable>(static_cast<engine::Component*>(nullptr)), nullptr);
  // The interface found through the cast is the live one.
  Pokeable* p = engine::ComponentCast<Pokeable>(all[6]);
  ASSERT_NE(p, nullptr);
  EXPECT_NE(static_cast<void*>(p), static_cast<void*>(all[6]));
  EXPECT_EQ(p->Poke(), 1);
  EXPECT_EQ(go->GetComponents<Pokeable>().size(), 4u);
  EXPECT_EQ(go->GetComponent<Pokeable>(), dynamic_cast<Pokeable*>(all[2]));
}

TEST_F(ComponentCastTest, StaysRightWhenManyTypesShareTheTable) {
  auto* go = engine::GameObject::Create("Go");
  AddNumbered(*go, std::make_integer_sequence<int, 100>());
  // Rounds over all of them in turn: each answer comes after others have taken its slot.
  for (int round = 0; round < 3; ++round) {
    int pokeable = 0;
    for (auto& c : go->components()) {
      SCOPED_TRACE(c->TypeName());
      Pokeable* p = engine::ComponentCast<Pokeable>(c.get());
      ASSERT_EQ(p, dynamic_cast<Pokeable*>(c.get()));
      EXPECT_EQ(engine::ComponentCast<engine::Behaviour>(c.get()), dynamic_cast<engine::Behaviour*>(c.get()));
      EXPECT_EQ(engine::ComponentCast<Numbered<7>>(c.get()), dynamic_cast<Numbered<7>*>(c.get()));
      if (p) {
        EXPECT_EQ(p->Poke(), pokeable);
        ++pokeable;
      }
    }
    EXPECT_EQ(pokeable, 100);
  }
}

}  // namespace
