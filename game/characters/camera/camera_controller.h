#pragma once

#include <functional>

#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/scene/transform.h"
#include "game/fwd.h"

namespace game {

/// The camera rig. It switches between the view from behind the player and the shop view from the front.
class CameraController : public Component {
 public:
  Ref<Camera> _MainCamera;
  Ref<FollowPlayer> _FollowPlayer;
  Ref<CameraCollider> _CameraCollider;
  Ref<ShakeCamera> _ShakeCamera;

  // Each replaces a transition that is still running.
  void SwitchCameraShop();
  Routine SwitchFirstPersionCamera(Callback<> onComplete);
  Routine SwitchThirdPersionCamera();

  /// False from the start of a switch to the shop view until the way back has ended.
  bool IsThirdPerson() const { return !_isAway; }
  /// Lets the rig follow its target and avoid walls, or holds it still.
  void SetFollowing(bool isFollowing);

 private:
  /// Where the rig, its pivot and the camera on it stand.
  struct RigPose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Quat pivotRotation = kNoRotation;
    Vec3 cameraPosition{0};
  };

  void OnValidate() override;
  void SwitchShopCameraCallback();
  void FrameShopView();
  /// Behind an open panel the player may mount, dismount or be knocked away.
  Routine KeepShopViewFramed(CancellationToken token);
  void RememberThirdPersonView();
  RigPose CurrentPose() const;
  Routine Glide(std::function<RigPose()> destination, CancellationToken token);

  Ref<Camera> _ShopCamera;
  // The view to come back to.
  Vec3 _ThirdPersonPos{0};
  Quat _ThirdPersonRotation = kNoRotation;
  Quat _P0Rotation = kNoRotation;
  float _thirdPersonDistance = 0;
  bool _isAway = false;
  CancellationSource _transition;
};

/// Carries the shop camera, and swings it round the player to a side where no wall is in the way.
class ShopCameraMount : public Component {
 public:
  /// Where the camera stands on the mount, for a player on foot.
  Vec3 cameraOffset{0};

  void FindClearView(SceneObject& camera, float distanceFactor);
};

}  // namespace game
