/*
 * Edits a single component of a position, rotation or scale. The setters read the current vector,
 * change one component in a copy through the vector helpers and write the whole vector back, so
 * the other two keep the values just read. The resets at the end replace the whole local value
 * instead.
 */
#pragma once

#include "engine/scene/transform.h"
#include "framework/core/extensions/vector_extensions.h"

/// Changes to a pose along one axis.
namespace framework::TransformExtensions {

inline void SetPosition(Transform& transform, Axis axis, float value) {
  transform.SetPosition(VectorExtensions::With(transform.Position(), axis, value));
}

inline void SetLocalPosition(Transform& transform, Axis axis, float value) {
  transform.SetLocalPosition(VectorExtensions::With(transform.LocalPosition(), axis, value));
}

/// Along an axis of the world.
inline void Translate(Transform& transform, Axis axis, float distance) {
  transform.SetPosition(VectorExtensions::Add(transform.Position(), axis, distance));
}

inline void SetLocalRotation(Transform& transform, Axis axis, float degrees) {
  transform.SetLocalEuler(VectorExtensions::With(transform.LocalEuler(), axis, degrees));
}

inline void SetScale(Transform& transform, Axis axis, float value) {
  transform.SetLocalScale(VectorExtensions::With(transform.LocalScale(), axis, value));
}

// The factors on the other axes are 1. A factor of 2 on Y multiplies by (1, 2, 1).
inline void ScaleBy(Transform& transform, Axis axis, float factor) {
  transform.SetLocalScale(transform.LocalScale() * VectorExtensions::With(Vec3(1), axis, factor));
}

// Mirrors by the sign of the scale, so a second flip on the same axis undoes the first.
inline void Flip(Transform& transform, Axis axis) { ScaleBy(transform, axis, -1); }

inline void ResetPosition(Transform& transform) { transform.SetLocalPosition(Vec3(0)); }
inline void ResetRotation(Transform& transform) { transform.SetLocalRotation(kNoRotation); }
inline void ResetScale(Transform& transform) { transform.SetLocalScale(Vec3(1)); }

}  // namespace framework::TransformExtensions
