/*
 * Builds a model's controller from JSON that names a shared file, or from an object that may start
 * as a copy of one. ReadUnbound reads parameters, then clips, then layers, because states and
 * conditions look up what is already there and store its index. Shared files are cached before any
 * joint is looked up. Controller::Read binds only its own copy, so one file can serve models with
 * different skeletons.
 */
#include "engine/animation/controller.h"

#include <charconv>
#include <map>
#include <set>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/systems.h"

namespace engine {
namespace {

constexpr float kUsualFadeSeconds = 0.15f;

/// The files of `assets/animations/` that have been read.
struct SharedControllers {
  // Map entries stay where they are when others are added, so the references that Shared returns
  // remain valid during nested reads.
  std::map<std::string, Controller> byName;
  // Holds a name from the start of its reading, even if that reading fails.
  std::set<std::string> begun;
};

std::vector<Json> OneOrMany(const std::optional<Json>& json) {
  if (!json) return {};
  return json->IsArray() ? json->Items() : std::vector{*json};
}

template <class Named>
int IndexByName(const std::vector<Named>& list, const Json& name, std::string_view kind) {
  const auto found = std::ranges::find(list, name.As<std::string>(), &Named::name);
  if (found == list.end()) name.Fail(fmt::format("unknown {} \"{}\"", kind, name.As<std::string>()));
  return static_cast<int>(found - list.begin());
}

int ParameterNamed(const Controller& controller, std::string_view name, const Json& place) {
  const std::optional<int> index = controller.FindParameter(Animator::StringToHash(name));
  if (!index) place.Fail(fmt::format("unknown parameter \"{}\"", name));
  return *index;
}

/// Reads "IsMove", "!IsMove", "Speed>0.5" or "Speed<0.5".
StateMachine::Condition ReadCondition(const Json& json, const Controller& controller) {
  const auto text = json.As<std::string>();
  const std::size_t sign = text.find_first_of("<>");
  if (sign == std::string::npos) {
    // A bool is 0 or 1, so comparing with 0.5 tells them apart: "IsMove" passes at 1 and "!IsMove"
    // at 0.
    const bool isNegated = text.starts_with('!');
    return {ParameterNamed(controller, text.substr(isNegated), json), !isNegated, 0.5f};
  }
  float threshold = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data() + sign + 1, end, threshold);
  // The number must reach the end of the text, so "Speed>0.5x" fails, and so does "Speed> 0.5", as
  // from_chars skips no spaces.
  if (error != std::errc() || stop != end) json.Fail("expected a number after the sign");
  return {ParameterNamed(controller, text.substr(0, sign), json), text[sign] == '>', threshold};
}

StateMachine::State ReadState(const std::string& name, const Json& json, const Controller& controller) {
  if (json.IsText()) return {name, {IndexByName(controller.clips, json, "clip")}};
  json.AllowOnly({"blend", "clips"});
  StateMachine::State state{name};
  // An empty object is a state without clips. Any other object needs both "blend" and "clips".
  if (json.Members().empty()) return state;
  state.blendParameter = ParameterNamed(controller, json.Get<std::string>("blend"), json);
  for (const Json& clip : json["clips"].Items())
    state.clips.push_back(IndexByName(controller.clips, clip, "clip"));
  return state;
}

StateMachine::Transition ReadTransition(const Json& json, const StateMachine& machine,
                                        const Controller& controller) {
  json.AllowOnly({"from", "to", "when", "atEnd", "fade"});
  // All states are in the machine by now, so a transition may lead to one that stands later in the
  // file.
  StateMachine::Transition transition{.to = IndexByName(machine.states, json["to"], "state"),
                                      .waitsForEnd = json.Get("atEnd", false),
                                      .fadeSeconds = json.Get("fade", kUsualFadeSeconds)};
  for (const Json& from : OneOrMany(json.Find("from"))) {
    transition.from.push_back(IndexByName(machine.states, from, "state"));
  }
  for (const Json& condition : OneOrMany(json.Find("when"))) {
    transition.conditions.push_back(ReadCondition(condition, controller));
  }
  // With neither, the transition would have nothing to wait for.
  if (transition.conditions.empty() && !transition.waitsForEnd) json.Fail("needs \"when\" or \"atEnd\"");
  return transition;
}

StateMachine ReadMachine(const Json& json, const Controller& controller) {
  StateMachine machine;
  for (const auto& [name, state] : json["states"].Members()) {
    machine.states.push_back(ReadState(name, state, controller));
  }
  if (machine.states.empty()) json["states"].Fail("needs a state");
  for (const Json& transition : OneOrMany(json.Find("transitions"))) {
    machine.transitions.push_back(ReadTransition(transition, machine, controller));
  }
  return machine;
}

void ReadClip(const std::string& name, const Json& json, std::vector<Clip>& clips) {
  auto clip = std::ranges::find(clips, name, &Clip::name);
  // Adding may move the whole vector, so the iterator has to be taken anew from emplace.
  if (clip == clips.end()) clip = clips.emplace(clip);
  // Finds only clips that are inherited or stand earlier in the file. The copy brings the other
  // clip's name along, so the name is set afterwards.
  if (const auto like = json.Find("like")) *clip = clips[IndexByName(clips, *like, "clip")];
  clip->name = name;
  clip->Read(json);
}

void ReadLayers(const Json& json, Controller& controller) {
  // Inherited layers stay valid, because clips and parameters are only changed in place or
  // appended, and their indices do not shift.
  if (controller.layers.empty()) {
    // Without states of its own a model plays its first clip.
    controller.layers.push_back({{{"main", std::vector<int>(controller.clips.empty() ? 0 : 1, 0)}}});
  }
  // Replaces the main layer as a whole. "transitions" alone fails, since ReadMachine requires
  // "states".
  if (json.Has("states") || json.Has("transitions")) controller.layers[0] = ReadMachine(json, controller);
  if (const auto overlay = json.Find("overlay")) {
    overlay->AllowOnly({"states", "transitions"});
    controller.layers.resize(2);
    controller.layers[1] = ReadMachine(*overlay, controller);
  }
}

// Shared and ReadUnbound call each other, as a shared file may itself use another.
Controller ReadUnbound(const Json& json);

const Controller& Shared(const Json& nameJson) {
  auto& shared = Use<SharedControllers>();
  const auto name = nameJson.As<std::string>();
  if (const auto found = shared.byName.find(name); found != shared.byName.end()) return found->second;
  // The name was begun but has no result. If "a" uses "b" and "b" uses "a", the second request for
  // "a" stops here instead of recursing without end.
  if (!shared.begun.insert(name).second) nameJson.Fail("\"" + name + "\" is broken, or uses itself");
  return shared.byName.emplace(name, ReadUnbound(Assets::ReadJson("animations/" + name + ".json")))
      .first->second;
}

Controller ReadUnbound(const Json& json) {
  if (json.IsText()) return Shared(json);
  json.AllowOnly({"use", "speed", "parameters", "clips", "states", "transitions", "overlay"});
  Controller controller = json.Has("use") ? Shared(json["use"]) : Controller();
  if (const auto parameters = json.Find("parameters")) {
    for (const auto& [name, kind] : parameters->Members()) {
      controller.parameters.push_back({Animator::StringToHash(name), kind.As<ParameterKind>()});
    }
  }
  if (const auto clips = json.Find("clips")) {
    for (const auto& [name, clip] : clips->Members()) ReadClip(name, clip, controller.clips);
  }
  const float speed = json.Get("speed", 1.0f);
  if (speed <= 0) json["speed"].Fail("must be positive");
  // Covers inherited clips as well, so speeds multiply: a clip of 1 second in a shared file with
  // speed 2, used by a model with speed 2, lasts 0.25 seconds.
  for (Clip& clip : controller.clips) clip.seconds /= speed;
  ReadLayers(json, controller);
  if (controller.clips.empty()) json.Fail("has no clip");
  return controller;
}

/// A shared clip may name joints that a model lacks, but in the model's own clips that is a slip.
void CheckOwnJoints(const Json& json, const Skeleton& skeleton) {
  // Looks at the model's own JSON, because the finished controller no longer shows which clips
  // were inherited.
  if (json.IsText() || !json.Has("clips")) return;
  for (const auto& [name, clip] : json["clips"].Members()) {
    if (!clip.Has("joints")) continue;
    for (const auto& [joint, track] : clip["joints"].Members()) {
      if (skeleton.Find(joint) == kNoJoint) track.Fail("the model has no such joint");
    }
  }
}

}  // namespace

Controller Controller::Read(const Json& json, const Skeleton& skeleton) {
  Controller controller = ReadUnbound(json);
  CheckOwnJoints(json, skeleton);
  for (Clip& clip : controller.clips) clip.Bind(skeleton);
  return controller;
}

std::optional<int> Controller::FindParameter(int id) const {
  const auto found = std::ranges::find(parameters, id, &Parameter::id);
  if (found == parameters.end()) return std::nullopt;
  return static_cast<int>(found - parameters.begin());
}

const Clip* Controller::FindClip(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  // Points into `clips`, so it is valid only until that vector changes.
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace engine
