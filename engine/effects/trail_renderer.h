#pragma once

#include <deque>

#include "engine/effects/ribbon.h"
#include "engine/render/drawable.h"

namespace engine {

/// A ribbon that tapers and fades along the way its object has just come.
class TrailRenderer : public Drawable {
 public:
  /// How long a point of the way stays in the trail, in game seconds.
  float seconds = 0.25f;
  float width = 0.3f;
  Color color = kWhite;

  /// Forgets the way so far, as after a teleport.
  void Clear() { _marks.clear(); }
  int PointCount() const { return static_cast<int>(_marks.size()); }

  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  void Submit(DrawList& list, Detail detail) override;

 protected:
  void OnDisable() override;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void OnLateUpdate() override;
  std::vector<RibbonPoint> Ribbon() const;

  std::deque<Mark> _marks;
};

}  // namespace engine
