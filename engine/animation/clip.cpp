/*
 * Reads clips from JSON and samples them. Each track holds three curves, for turn, move and scale,
 * and reading a clip again changes only what the new JSON mentions. Bind then turns joint names
 * into indices, and has to run before Apply, which indexes the pose with them unchecked. During
 * play, ProgressAfter turns elapsed seconds into progress, Apply passes it to the tracks, and each
 * track samples its curves.
 */
#include "engine/animation/clip.h"

#include <numbers>

#include "engine/assets/json.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Needs at least one key, which ReadCurve ensures by choosing this form only for a list that is
// not empty. Before the first key and after the last the value holds.
Vec3 BetweenKeys(const std::vector<JointCurve::Key>& keys, float progress) {
  const auto next = std::ranges::upper_bound(keys, progress, {}, &JointCurve::Key::progress);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const JointCurve::Key& from = *(next - 1);
  const float span = next->progress - from.progress;
  const float t = (progress - from.progress) / span;
  // Adds the keys' slopes to the eased step below. It is zero at t = 0 and t = 1, so the curve
  // still meets both keys.
  const Vec3 bend = (from.slope * (1 - t) - next->slope * t) * (t * (1 - t) * span);
  return Lerp(from.value, next->value, t * t * (3 - 2 * t)) + bend;
}

/// A curve flows through a key that lies between its neighbours and rests at any other, so it never
/// overshoots.
void SetSlopes(std::vector<JointCurve::Key>& keys) {
  const auto rise = [&](std::size_t i) {
    return (keys[i + 1].value - keys[i].value) / (keys[i + 1].progress - keys[i].progress);
  };
  // The first and last keys keep slope 0, so a curve starts and ends at rest.
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) {
    const Vec3 in = rise(i - 1), out = rise(i);
    for (int axis = 0; axis < 3; ++axis) {
      const float product = in[axis] * out[axis];
      // The harmonic mean leans to the gentler side: rises of 1 and 3 give 2 * 3 / 4 = 1.5. A
      // positive product also rules out a zero divisor.
      if (product > 0) keys[i].slope[axis] = 2 * product / (in[axis] + out[axis]);
    }
  }
}

float ReadProgress(const Json& json) {
  const auto progress = json.As<float>();
  if (progress < 0 || progress > 1) json.Fail("a moment is a share of the clip, from 0 to 1");
  return progress;
}

JointCurve ReadKeys(const Json& json) {
  JointCurve curve{.form = JointCurve::Form::Keys};
  for (const Json& item : json.Items()) {
    const Vec4 key = item.As<Vec4>();
    const float progress = ReadProgress(item.Items()[0]);
    // Equal moments are refused too, since slopes and blending divide by the distance between
    // keys.
    if (!curve.keys.empty() && progress <= curve.keys.back().progress) item.Fail("keys must be in order");
    curve.keys.push_back({progress, Vec3(key.y, key.z, key.w)});
  }
  SetSlopes(curve.keys);
  return curve;
}

JointCurve ReadOscillation(const Json& json, Vec3 rest) {
  using enum JointCurve::Form;
  for (const auto& [name, form] : {std::pair{"wave", Wave}, {"hop", Hop}, {"spin", Spin}}) {
    if (!json.Has(name)) continue;
    // Only the form that was found is allowed, so an object with both "wave" and "hop" fails.
    json.AllowOnly({name, "cycles", "phase", "around"});
    const Vec3 around = json.Has("around") ? ReadTriple(json["around"]) : rest;
    return {around, form, ReadTriple(json[name]), json.Get("cycles", 1.0f), json.Get("phase", 0.0f)};
  }
  json.Fail("expected \"wave\", \"hop\" or \"spin\"");
}

JointCurve ReadCurve(const std::optional<Json>& json, Vec3 rest) {
  if (!json) return {rest};
  if (json->IsObject()) return ReadOscillation(*json, rest);
  // [[0, 0, 0, 0], [1, 0, 90, 0]] is a list of keys, while [0, 90, 0] is a constant.
  const bool hasKeys = json->IsArray() && !json->Items().empty() && json->Items()[0].IsArray();
  return hasKeys ? ReadKeys(*json) : JointCurve{ReadTriple(*json)};
}

void Put(std::vector<Track>& tracks, const Track& track) {
  // Keeps one track per joint, the latest. A track listed after its mirrored twin therefore
  // replaces the mirrored copy.
  std::erase_if(tracks, [&](const Track& old) { return old.jointName == track.jointName; });
  tracks.push_back(track);
}

void ReadTrack(const std::string& joint, const Json& json, std::vector<Track>& tracks) {
  json.AllowOnly({"turn", "move", "scale", "mirror"});
  Track track{joint, kNoJoint, ReadCurve(json.Find("turn"), Vec3(0)), ReadCurve(json.Find("move"), Vec3(0)),
              ReadCurve(json.Find("scale"), Vec3(1))};
  Put(tracks, track);

  const std::optional<Json> mirror = json.Find("mirror");
  if (!mirror || (mirror->IsBool() && !mirror->As<bool>())) return;
  const std::optional<std::string> twin = TwinOf(joint);
  if (!twin) mirror->Fail("the name of a mirrored joint ends in L or R");
  track.jointName = *twin;
  track.isMirrored = true;
  track.lead = mirror->IsBool() ? 0 : ReadProgress(*mirror);
  Put(tracks, track);
}

}  // namespace

Vec3 ReadTriple(const Json& json) { return json.IsNumber() ? Vec3(json.As<float>()) : json.As<Vec3>(); }

Vec3 JointCurve::At(float progress) const {
  const float cycle = progress * cycles + phase;
  switch (form) {
    case Form::Constant: break;
    case Form::Keys: return BetweenKeys(keys, progress);
    case Form::Wave: return around + amplitude * std::sin(2 * kPi * cycle);
    // One arc per cycle, which never swings to the other side of `around`.
    case Form::Hop: return around + amplitude * std::abs(std::sin(kPi * cycle));
    case Form::Spin: return around + amplitude * cycle;
  }
  return around;
}

JointPose Track::At(float progress) const {
  // Wraps past the end: 0.75 with a lead of 0.5 gives 0.25. Without a lead nothing is wrapped, so
  // a clip can stay at exactly 1.
  if (lead > 0) progress = glm::fract(progress + lead);
  JointPose pose{turn.At(progress), move.At(progress), scale.At(progress)};
  if (isMirrored) {
    // Mirroring across x = 0 keeps turns about x and reverses those about y and z.
    pose.turn *= Vec3(1, -1, -1);
    pose.move.x = -pose.move.x;
  }
  return pose;
}

void Clip::Read(const Json& json) {
  json.AllowOnly({"like", "fresh", "seconds", "loop", "joints", "events"});
  if (json.Get("fresh", false)) tracks.clear();
  seconds = json.Get("seconds", seconds);
  if (seconds <= 0) json["seconds"].Fail("must be positive");
  loops = json.Get("loop", loops);
  if (const auto joints = json.Find("joints")) {
    for (const auto& [joint, track] : joints->Members()) ReadTrack(joint, track, tracks);
  }
  if (const auto listed = json.Find("events")) {
    // A new list replaces all the old events, whereas joints are merged one by one.
    events.clear();
    for (const auto& [event, moment] : listed->Members()) events.push_back({event, ReadProgress(moment)});
    std::ranges::stable_sort(events, {}, &ClipEvent::progress);
  }
}

void Clip::Bind(const Skeleton& skeleton) {
  for (Track& track : tracks) track.joint = skeleton.Find(track.jointName);
  std::erase_if(tracks, [](const Track& track) { return track.joint == kNoJoint; });
  tracks.shrink_to_fit();
}

float Clip::ProgressAfter(double elapsedSeconds) const {
  // For a clip of 1 second, 2.5 seconds give 0.5 if it loops and 1 if not.
  const double rounds = elapsedSeconds / seconds;
  return static_cast<float>(loops ? rounds - std::floor(rounds) : std::min(rounds, 1.0));
}

void Clip::Apply(float progress, std::span<JointPose> pose) const {
  for (const Track& track : tracks) pose[track.joint] = track.At(progress);
}

}  // namespace engine
