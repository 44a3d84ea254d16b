#include <gtest/gtest.h>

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

}  // namespace
