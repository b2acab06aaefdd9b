#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Mesh;
class PlacedShape;

enum class ColliderRole : std::uint8_t {
  /// Stops movers and rays, and shapes the navigation mesh.
  Solid,
  /// A character. Triggers report it; it stops nothing.
  Body,
  /// A volume that reports the bodies which enter and leave it, except one that carries it.
  Trigger,
  /// A fast trigger, such as a bat or a bullet: it also reports what it passed between two steps.
  Hitbox,
};

/// A shape that follows its object's pose, scale and layer. `SetEnabled` switches it.
class Collider : public Component {
 public:
  /// False leaves a solid out of the navigation mesh, as for the wall of a door.
  bool shapesNavigation = true;

  ColliderRole Role() const { return _role; }
  bool IsTrigger() const { return _role == ColliderRole::Trigger || _role == ColliderRole::Hitbox; }
  /// The middle of the shape, in its object's space.
  Vec3 Center() const { return _center; }
  void SetCenter(Vec3 center);

  /// The shape's outline in the world, three corners to a triangle. Round shapes give a prism.
  std::vector<Vec3> WorldTriangles() const;

 protected:
  Collider(Vec3 center, ColliderRole role);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// To be called when the shape's measures have changed.
  void Reshape();

 private:
  friend class ColliderSet;

  /// Both are about the centre, at the given scale.
  virtual PlacedShape MakeShape(Vec3 scale) const = 0;
  virtual std::vector<Vec3> Triangles(Vec3 scale) const = 0;

  Vec3 _center;
  ColliderRole _role;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = Vec3(1), Vec3 center = Vec3(0), ColliderRole role = ColliderRole::Solid)
      : Collider(center, role), _size(size) {}

  Vec3 Size() const { return _size; }
  void SetSize(Vec3 size);

 private:
  PlacedShape MakeShape(Vec3 scale) const override;
  std::vector<Vec3> Triangles(Vec3 scale) const override;

  Vec3 _size;
};

/// It stays round: the largest of its object's three scales counts.
class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 center = Vec3(0), ColliderRole role = ColliderRole::Solid)
      : Collider(center, role), _radius(radius) {}

  float Radius() const { return _radius; }
  void SetRadius(float radius);

 private:
  PlacedShape MakeShape(Vec3 scale) const override;
  std::vector<Vec3> Triangles(Vec3 scale) const override;

  float _radius;
};

/// It lies along its object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = Vec3(0),
                           ColliderRole role = ColliderRole::Solid)
      : Collider(center, role), _radius(radius), _height(height) {}

  float Radius() const { return _radius; }
  float Height() const { return _height; }
  void SetSize(float radius, float height);

 protected:
  float ScaledRadius(Vec3 scale) const;
  float ScaledHeight(Vec3 scale) const;
  PlacedShape MakeShape(Vec3 scale) const override;

 private:
  std::vector<Vec3> Triangles(Vec3 scale) const override;

  float _radius;
  float _height;
};

/// `Surface` is the triangles themselves, hollow; `Convex` is the filled hull around them.
enum class MeshForm : std::uint8_t { Surface, Convex };

/// A solid of any shape.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(const Mesh& mesh, MeshForm form = MeshForm::Surface);
  /// Three corners to a triangle, wound like those of a `Mesh`.
  explicit MeshCollider(std::vector<Vec3> triangles, MeshForm form = MeshForm::Surface);

 private:
  PlacedShape MakeShape(Vec3 scale) const override;
  std::vector<Vec3> Triangles(Vec3 scale) const override;

  std::vector<Vec3> _triangles;
  MeshForm _form;
};

/// A solid wedge: the lower half of a box, rising from its bottom edge at -z to its top edge at +z.
class RampCollider : public MeshCollider {
 public:
  explicit RampCollider(Vec3 size, Vec3 center = Vec3(0));
};

}  // namespace engine
