#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/enum.h"

namespace engine {

NAMED_ENUM(ParameterKind, std::uint8_t, Float, Bool, Trigger);

/// States and the ways between them. It begins in the first state.
struct StateMachine {
  struct State {
    std::string name;
    /// None leaves the joints alone; several are blended, clip n standing at the parameter's value n.
    std::vector<int> clips;
    int blendParameter = 0;
  };
  /// Bools and triggers are 0 or 1, so every condition is a comparison.
  struct Condition {
    int parameter;
    bool isAbove;
    float threshold;
  };
  struct Transition {
    /// Empty for every state but the one that it leads to.
    std::vector<int> from;
    int to;
    std::vector<Condition> conditions;
    bool waitsForEnd;
    float fadeSeconds;
  };

  std::vector<State> states;
  /// The first that applies is taken.
  std::vector<Transition> transitions;
};

/// The clips of one model and the rules that choose among them. Its parts refer to each other by index.
struct Controller {
  struct Parameter {
    int id;
    ParameterKind kind;
  };

  std::vector<Parameter> parameters;
  std::vector<Clip> clips;
  /// The main layer, then the overlay if there is one.
  std::vector<StateMachine> layers;

  /// From a model's "animation": the name of a shared file, or an object that may build on one.
  static Controller Read(const Json& json, const Skeleton& skeleton);

  std::optional<int> FindParameter(int id) const;
  const Clip* FindClip(std::string_view name) const;
};

}  // namespace engine
