#pragma once

#include <string>
#include <vector>

#include "content/prelude.h"
#include "engine/assets/json.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/text/world_text.h"

// The entries of the town's files, which `docs/town.md` describes, as poses and objects.
namespace content {

/// Where an entry stands: once, or several times for a "row" or a "mirror".
std::vector<Pose> PosesOf(const Json& entry);
/// The poses of all entries of a list, in order.
std::vector<Pose> PosesIn(const Json& list);

SceneObject& AddPoint(SceneObject& parent, std::string name, const Pose& pose);
SceneObject& AddPoint(SceneObject& parent, std::string name, const Json& entry);
std::vector<Ref<SceneObject>> AddPoints(SceneObject& parent, const std::string& name, const Json& list);

/// Gives the object itself the entry's box.
BoxCollider& AddBox(SceneObject& object, const Json& entry, ColliderRole role);
/// Adds a child for each box and ramp of the list.
void AddSolids(SceneObject& parent, const Json& list, int layer);

WorldText& AddLabel(SceneObject& parent, std::string name, const Json& entry);

}  // namespace content
