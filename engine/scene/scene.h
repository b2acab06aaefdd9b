#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/systems.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Scene;

/// How to build one of the application's scenes.
struct SceneRecipe {
  std::string name;
  std::function<void(Scene&)> build;
};

/// Owns every scene object, and replaces them when another scene is loaded.
class Scene {
 public:
  SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  /// Runs `build` with all hooks held back, then validates, creates and enables what it has added.
  /// An exception from `build` or from an `OnValidate` reaches the caller.
  void Build(const std::function<void()>& build);

  void SetRecipes(std::vector<SceneRecipe> recipes) { _recipes = std::move(recipes); }
  /// Replaces the scene at the end of this frame with the one at that index of the recipes.
  void Load(int index) { _nextIndex = index; }
  void LoadNow(int index);
  /// The name of the loaded scene; empty before the first.
  const std::string& Name() const { return _name; }

  std::span<SceneObject* const> Roots() const { return _roots; }
  std::size_t ObjectCount() const { return _objects.size(); }

  template <class T>
  T* Find(Include include = Include::Active) const {
    for (const SceneObject* root : _roots) {
      if (!root->IsActive() && include == Include::Active) continue;
      if (T* found = root->FindInChildren<T>(include)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<Ref<T>> FindAll(Include include = Include::Active) const {
    std::vector<Ref<T>> all;
    for (SceneObject* root : _roots) {
      if (!root->IsActive() && include == Include::Active) continue;
      for (const SceneObject* object : root->Tree(include)) object->AppendAll(all);
    }
    return all;
  }

  void NotifyPause(bool isPaused);
  void NotifyQuit();
  /// Carries out the destructions and the scene change that this frame asked for.
  void FinishFrame();
  /// Destroys everything, also what outlives scenes.
  void Clear();

 private:
  friend class Component;
  friend class SceneObject;

  void DestroyNow(SceneObject& object);
  void Remove(Component& component);
  void DestroyRoots(bool includeKept);

  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
  std::vector<SceneObject*> _roots;
  std::vector<Ref<SceneObject>> _doomed;
  // What was destroyed in this frame keeps its memory to the end of it: its code may still be running.
  std::vector<std::unique_ptr<Tracked>> _remains;
  std::vector<SceneRecipe> _recipes;
  std::optional<int> _nextIndex;
  std::string _name;
};

}  // namespace engine
