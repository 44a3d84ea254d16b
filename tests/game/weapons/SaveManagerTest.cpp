/*
 * Follows the three weapon levels from the preference store into the static WeaponValues and back
 * again. The fixture loads a small JSON scene and finds its Manager and SaveManager; the first
 * Step runs Start, which reads the store, counts the weapon's parts and then raises the prepare
 * event. A test must therefore write its stored levels and add its listeners before stepping.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Store.h"
#include "game/core/Manager.h"
#include "game/weapons/SaveManager.h"
#include "game/weapons/WeaponValues.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempScene.h"

namespace {

using game::WeaponValues;

class SaveManagerTest : public testing_support::EngineFixture {
 protected:
  // The scene member is built before this body runs, although it is declared further down, so the
  // scene can already be loaded by name here.
  SaveManagerTest() {
    EXPECT_TRUE(engine().scenes().LoadScene("SaveManagerWeapon"));
    manager = engine().FindObjectOfType<game::Manager>();
    save = engine().FindObjectOfType<game::SaveManager>();
  }
  // A weapon with four models; the authored model has two fire-rate and three burst stages.
  testing_support::TempScene scene{"SaveManagerWeapon", R"({"objects": [
    {"name": "Manager", "components": [{"type": "Manager"}]},
    {"id": "weapon", "name": "Weapon",
     "components": [{"type": "WeaponInformation", "_weaponModel": {"ref": "weapon/models/m0", "component": "WeaponModel"}}],
     "children": [{"id": "models", "name": "Models", "children": [
       {"id": "m0", "name": "m0", "components": [{"type": "WeaponModel",
         "fireRateAttachments": [{"ref": "weapon/models/m0/r0"}, {"ref": "weapon/models/m0/r1"}],
         "fireBurstAttachments": [{"ref": "weapon/models/m0/b0"}, {"ref": "weapon/models/m0/b1"}, {"ref": "weapon/models/m0/b2"}]}],
        "children": [{"id": "r0", "name": "r0"}, {"id": "r1", "name": "r1"},
                     {"id": "b0", "name": "b0", "children": [{"name": "barrel"}]},
                     {"id": "b1", "name": "b1", "children": [{"name": "barrel"}]},
                     {"id": "b2", "name": "b2", "children": [{"name": "barrel"}]}]},
       {"name": "m1"}, {"name": "m2"}, {"name": "m3"}]}]},
    {"name": "Save", "components": [{"type": "SaveManager",
       "_weaponInformation": {"ref": "weapon", "component": "WeaponInformation"}}]}]})"};
  game::Manager* manager = nullptr;
  game::SaveManager* save = nullptr;
};

TEST_F(SaveManagerTest, StoredLevelsAndWeaponCountsReachTheLevelThenPrepareRuns) {
  engine::Prefs::SetInt("CurrentFireRateLevel", 3);
  engine::Prefs::SetInt("CurrentBulletBurstLevel", 5);
  engine::Prefs::SetInt("CurrentBulletCaliberLevel", 2);
  int prepared = 0;
  // Added before the first frame, because Start raises the event within that step and a later
  // listener would miss it.
  manager->OnPreapareRunnerGame.Add([&] {
    ++prepared;
    EXPECT_EQ(WeaponValues::FireRateLevel, 3);  // the values are in place before the call
  });
  Step();  // Start
  EXPECT_EQ(prepared, 1);
  EXPECT_EQ(WeaponValues::BulletBurstLevel, 5);
  EXPECT_EQ(WeaponValues::BulletCaliberLevel, 2);
  // The counts come from the scene above: r0 and r1 make 2, b0 to b2 make 3. The weapon count of 4
  // is the number of children under Models, since only m0 carries a WeaponModel.
  EXPECT_EQ(WeaponValues::FireRateAttachmentCount, 2);
  EXPECT_EQ(WeaponValues::FireBurstAttachmentCount, 3);
  EXPECT_EQ(WeaponValues::WeaponCount, 4);
}

TEST_F(SaveManagerTest, SavingWritesTheThreeCurrentLevels) {
  // Start has to run first, as it loads the stored levels over those in WeaponValues.
  Step();
  WeaponValues::FireRateLevel = 4;
  WeaponValues::BulletBurstLevel = 1;
  WeaponValues::BulletCaliberLevel = 6;
  save->SaveGateAndGunProperties();
  EXPECT_EQ(engine::Prefs::GetInt("CurrentFireRateLevel"), 4);
  EXPECT_EQ(engine::Prefs::GetInt("CurrentBulletBurstLevel"), 1);
  EXPECT_EQ(engine::Prefs::GetInt("CurrentBulletCaliberLevel"), 6);
  WeaponValues::FireRateLevel = 9;  // a gate's raise in the next scene is not stored
  // Reading the store again replaces the unsaved 9 with the saved 4.
  save->SetGateAndGunProperties();
  EXPECT_EQ(WeaponValues::FireRateLevel, 4);
}

}  // namespace
