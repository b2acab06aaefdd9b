#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"

namespace engine {

class Json;

/// Three numbers that change over a clip.
struct JointCurve {
  enum class Form { Constant, Keys, Wave, Hop, Spin };
  struct Key {
    float progress;
    Vec3 value;
    Vec3 slope{0};
  };

  Vec3 around{0};
  Form form = Form::Constant;
  Vec3 amplitude{0};
  float cycles = 1;
  float phase = 0;
  std::vector<Key> keys;

  Vec3 At(float progress) const;
};

/// What a clip does to one joint.
struct Track {
  std::string jointName;
  int joint = kNoJoint;
  JointCurve turn;
  JointCurve move;
  JointCurve scale{Vec3(1)};
  bool isMirrored = false;
  /// The share of the clip by which the track runs ahead.
  float lead = 0;

  JointPose At(float progress) const;
};

struct ClipEvent {
  std::string name;
  float progress;
};

/// A movement of joints. Moments in it are given as progress, 0..1, so that its length can change freely.
struct Clip {
  std::string name;
  float seconds = 1;
  bool loops = true;
  std::vector<Track> tracks;
  /// In the order of time.
  std::vector<ClipEvent> events;

  /// Changes what the JSON mentions and keeps the rest.
  void Read(const Json& json);
  /// Finds each track's joint, and drops the tracks for which the skeleton has none.
  void Bind(const Skeleton& skeleton);
  float ProgressAfter(double elapsedSeconds) const;
  /// Sets the joints that it has tracks for.
  void Apply(float progress, std::span<JointPose> pose) const;
};

/// Reads [x, y, z], or one number for all three.
Vec3 ReadTriple(const Json& json);

}  // namespace engine
