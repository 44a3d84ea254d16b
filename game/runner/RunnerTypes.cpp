// The types of the game's runner folder by name, for scenes, prefabs and resources.
#include "game/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/runner/AnimationController.h"
#include "game/runner/BaseAnimatorController.h"
#include "game/runner/CameraManager.h"
#include "game/runner/CameraShake.h"
#include "game/runner/Collectable.h"
#include "game/runner/CollectableMoney.h"
#include "game/runner/CollectableMoneyCollisionDedector.h"
#include "game/runner/DollyCartAdjusters.h"
#include "game/runner/EnemyAnimationController.h"
#include "game/runner/EnemyReactions.h"
#include "game/runner/FTUEController.h"
#include "game/runner/FTUEText.h"
#include "game/runner/Hand.h"
#include "game/runner/HandController.h"
#include "game/runner/HoldHint.h"
#include "game/runner/InputHandlerFingerDelta.h"
#include "game/runner/InputHandlerJoystick.h"
#include "game/runner/LeftHandAnimationController.h"
#include "game/runner/LevelProgressBar.h"
#include "game/runner/MoneyStackManager.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"
#include "game/runner/Movers.h"
#include "game/runner/Obstacle.h"
#include "game/runner/PathFtue.h"
#include "game/runner/Player.h"
#include "game/runner/PlayerCollisionDetector.h"
#include "game/runner/PlayerFollower.h"
#include "game/runner/RightHandAnimationController.h"
#include "game/runner/RoadPathLimiter.h"
#include "game/runner/RotateDirection.h"
#include "game/runner/RunnerEnemy.h"
#include "game/runner/SceneUtilities.h"
#include "game/runner/Scenery.h"
#include "game/runner/StationaryObstacle.h"
#include "game/runner/StraightPathLimiterXAxis.h"
#include "game/runner/TrackMarkers.h"
#include "game/runner/TriggerHandler.h"
#include "game/runner/WaypointsHandler.h"

namespace game {

// Gives the engine's registry one entry per component type, so that data naming a component can be
// turned into an object. A new component of this folder needs its header included above and a line
// here. Listing a base class does not cover the classes derived from it, which have lines of their
// own. Plain data such as PathPoint has no line, because PathFtue reflects it as part of its own
// fields.
void RegisterRunnerTypes() {
  engine::TypeRegistry::RegisterComponent<EnemyAnimationController>();
  // RunnerEnemy fetches this component from the pooled object it spawns when damaged, and skips
  // the text if the object has none.
  engine::TypeRegistry::RegisterComponent<FloatingDamageText>();
  engine::TypeRegistry::RegisterComponent<LevelProgressBar>();
  engine::TypeRegistry::RegisterComponent<HoldHint>();
  engine::TypeRegistry::RegisterComponent<EnemyReactions>();
  // Scenery builds the whole roadside in its Awake, so placing it in a scene with its prefab lists
  // filled is enough to use it.
  engine::TypeRegistry::RegisterComponent<Scenery>();
  engine::TypeRegistry::RegisterComponent<TestAnimation>();
  engine::TypeRegistry::RegisterComponent<BaseAnimatorController>();
  engine::TypeRegistry::RegisterComponent<BasicAnimatorController>();
  engine::TypeRegistry::RegisterComponent<CameraManager>();
  engine::TypeRegistry::RegisterComponent<CameraShake>();
  engine::TypeRegistry::RegisterComponent<CollectableAnimation>();
  engine::TypeRegistry::RegisterComponent<CollectableParticle>();
  engine::TypeRegistry::RegisterComponent<Collectable>();
  // PlayerCollisionDetector looks for this type on the owner of the touched body, as it does for
  // RunnerEnemy and RunnerShooterExit further down.
  engine::TypeRegistry::RegisterComponent<CollectableMoney>();
  engine::TypeRegistry::RegisterComponent<CollectableMoneyCollisionDedector>();
  engine::TypeRegistry::RegisterComponent<DollyCartConstantForceAdjuster>();
  engine::TypeRegistry::RegisterComponent<DollyCartJointAdjuster>();
  engine::TypeRegistry::RegisterComponent<LeftHand>();
  engine::TypeRegistry::RegisterComponent<RightHand>();
  engine::TypeRegistry::RegisterComponent<HandController>();
  engine::TypeRegistry::RegisterComponent<InputHandlerFingerDelta>();
  engine::TypeRegistry::RegisterComponent<InputHandlerJoystick>();
  engine::TypeRegistry::RegisterComponent<LeftHandAnimationController>();
  engine::TypeRegistry::RegisterComponent<MoneyStackManager>();
  engine::TypeRegistry::RegisterComponent<MoveRigidbodyVelocityStraight>();
  // This and the next three come from Movers.h. Their bases, BaseMoveRigidbody and
  // BaseMoveTransform, have no line here. The three body movers step in FixedUpdate, with the
  // physics, while MoveTransformPosition steps in Update, once a frame.
  engine::TypeRegistry::RegisterComponent<MoveRigidbodyForceStraight>();
  engine::TypeRegistry::RegisterComponent<MoveRigidbodyRotationBased>();
  engine::TypeRegistry::RegisterComponent<MoveTransformPosition>();
  engine::TypeRegistry::RegisterComponent<MoveRigidbodyDollyCart>();
  engine::TypeRegistry::RegisterComponent<Obstacle>();
  engine::TypeRegistry::RegisterComponent<Player>();
  engine::TypeRegistry::RegisterComponent<PlayerCollisionDetector>();
  // Derives from StraightPathLimiterXAxis, which has its own line below. It leaves out its own
  // clamp when a RoadPathLimiter sits on the same object, so the two can be combined.
  engine::TypeRegistry::RegisterComponent<PlayerFollower>();
  engine::TypeRegistry::RegisterComponent<RightHandAnimationController>();
  engine::TypeRegistry::RegisterComponent<RoadPathLimiter>();
  // BaseRotation, from the same header, is not listed: it has no ENGINE_COMPONENT and its Rotate
  // does nothing.
  engine::TypeRegistry::RegisterComponent<RotateDirection>();
  engine::TypeRegistry::RegisterComponent<RunnerEnemy>();
  engine::TypeRegistry::RegisterComponent<TextureMove>();
  engine::TypeRegistry::RegisterComponent<ColliderAdder>();
  engine::TypeRegistry::RegisterComponent<MoneyMove>();
  engine::TypeRegistry::RegisterComponent<StationaryObstacle>();
  // The blade and burning kinds add no members of their own to StationaryObstacle; what sets them
  // apart is their type, so each needs its own entry.
  engine::TypeRegistry::RegisterComponent<BladeObstacle>();
  engine::TypeRegistry::RegisterComponent<BurningObstacle>();
  engine::TypeRegistry::RegisterComponent<StraightPathLimiterXAxis>();
  engine::TypeRegistry::RegisterComponent<WaypointsHandler>();
  engine::TypeRegistry::RegisterComponent<RunnerShooterExit>();
  engine::TypeRegistry::RegisterComponent<Finishline>();
  engine::TypeRegistry::RegisterComponent<TriggerHandler>();
  engine::TypeRegistry::RegisterComponent<SelfDestroy>();
  engine::TypeRegistry::RegisterComponent<FTUEController>();
  engine::TypeRegistry::RegisterComponent<HitEnemyOpener>();
  engine::TypeRegistry::RegisterComponent<UpgradeWeaponOpener>();
  engine::TypeRegistry::RegisterComponent<HitEndgameOpener>();
  engine::TypeRegistry::RegisterComponent<FTUECloser>();
  engine::TypeRegistry::RegisterComponent<FTUEText>();
  engine::TypeRegistry::RegisterComponent<FtueUI>();
  // Takes its points, hand and pressed pose from data through Reflect; without a hand or points
  // its routine ends at once.
  engine::TypeRegistry::RegisterComponent<PathFtue>();
}

}  // namespace game
