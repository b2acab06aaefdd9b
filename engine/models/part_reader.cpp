/*
 * Unrolls the nested entries of a model file into a flat list of parts. ReadEntry reads what an
 * entry holds, places it and then repeats it, while groups and attached parts lead back into
 * ReadList with a Context that hands down style and surface. Each level multiplies its matrix onto
 * the parts from below, so they end up in the space of the outermost list.
 */
#include "engine/models/part_reader.h"

#include <array>

#include "engine/animation/clip.h"
#include "engine/assets/json.h"

namespace engine {
namespace {

using Parts = std::vector<Part>;

NAMED_ENUM(Axis, std::uint8_t, x, y, z);
// Restyle casts these to Detail by value, so their order has to match its levels.
NAMED_ENUM(Reach, std::uint8_t, near, middle, far);

// The limit holds for one row or one ring. An entry with both multiplies them.
constexpr int kMostRepeats = 500;
constexpr int kLastSlot = 7;

/// What an entry knows of the one that it is listed in.
struct Context {
  const Palette& palette;
  const Skeleton& skeleton;
  PartStyle style;
  /// The shape that "on" finds its place on.
  const Mesh* surface = nullptr;
};

// The matrix goes on the left, so it acts in the space around the parts, after their own
// placement. `more` must be another list than `parts`, which grows during the loop.
void AppendMoved(Parts& parts, const Parts& more, const Mat4& matrix = Mat4(1)) {
  for (const Part& part : more) parts.emplace_back(part).matrix = matrix * part.matrix;
}

Mat4 Translation(Vec3 offset) { return ComposeMatrix(offset, kNoRotation, Vec3(1)); }

void CheckKeys(const Json& entry, std::vector<std::string_view> own) {
  own.insert(own.end(), {"at", "base", "on", "turn", "scale", "mirror", "row", "ring", "glow", "keep",
                         "opacity", "slot", "until", "joint"});
  for (const auto& [key, value] : entry.Members()) {
    // Refusing unknown keys turns a misspelt option into an error instead of silently ignoring it.
    if (std::ranges::count(own, key) == 0) entry.Fail(fmt::format("unknown key \"{}\"", key));
  }
}

Paint ReadPaint(const Json& json, const Palette& palette) {
  const auto name = json.As<std::string>();
  if (name.starts_with('#')) return {"", json.As<Color>()};
  const auto found = palette.find(name);
  if (found == palette.end()) json.Fail(fmt::format("the palette has no \"{}\"", name));
  return {name, found->second};
}

/// Changes what the entry mentions.
void Restyle(PartStyle& style, const Json& entry, const Palette& palette) {
  if (const auto color = entry.Find("color")) {
    const std::vector<Json> ends = color->IsArray() ? color->Items() : std::vector{*color, *color};
    if (ends.size() != 2) color->Fail("expected one colour, or those of the bottom and the top");
    style.bottom = ReadPaint(ends[0], palette);
    style.top = ReadPaint(ends[1], palette);
  }
  for (const auto& [key, flag] : {std::pair{"glow", kVertexGlows}, {"keep", kVertexKeepsColor}}) {
    // An absent key leaves the inherited flag alone, and false clears it: in a group that glows,
    // an entry with "glow" set to false does not.
    if (entry.Has(key)) style.flags = entry.Get<bool>(key) ? style.flags | flag : style.flags & ~flag;
  }
  style.opacity = entry.Get("opacity", style.opacity);
  style.slot = ReadCount(entry, "slot", style.slot, 0, kLastSlot);
  if (entry.Has("until")) style.lastDetail = static_cast<Detail>(entry.Get<Reach>("until"));
}

PartStyle StyleOf(const Json& entry, const Context& context) {
  PartStyle style = context.style;
  Restyle(style, entry, context.palette);
  return style;
}

Parts ReadList(const Json& list, const Context& context);

Parts ReadShape(const ShapeKind& kind, const Json& entry, const Context& context) {
  std::vector<std::string_view> keys = kind.options;
  keys.insert(keys.end(), {kind.name, "color", "flat", "omit", "with"});
  CheckKeys(entry, keys);
  const Part part{std::make_shared<Shape>(kind, entry), Mat4(1), StyleOf(entry, context)};
  // A colour handed down by a group or by the shape it is attached to will do as well.
  if (!entry.Has("color") && part.style.top.color == kClear) entry.Fail("missing key \"color\"");

  // The shape itself stays first in the list, because ReadPlace rests content[0] on its "base",
  // not what is attached.
  Parts parts{part};
  if (const auto attached = entry.Find("with")) {
    const Mesh surface = part.shape->Build(Detail::Full);
    // Attached parts inherit only colours and slot. Opacity, flags and the last level start again
    // from their defaults.
    const PartStyle handedDown{.bottom = part.style.bottom, .top = part.style.top, .slot = part.style.slot};
    AppendMoved(parts, ReadList(*attached, {context.palette, context.skeleton, handedDown, &surface}));
  }
  return parts;
}

Parts ReadGroup(const Json& entry, const Context& context) {
  CheckKeys(entry, {"group", "color"});
  // The surface is passed on too, so "on" also works for entries of a group inside "with".
  return ReadList(entry["group"],
                  {context.palette, context.skeleton, StyleOf(entry, context), context.surface});
}

Parts ReadPiece(const Json& entry, const Context& context) {
  CheckKeys(entry, {"include", "palette"});
  const auto name = entry.Get<std::string>("include");
  if (!Model::Exists(name)) entry["include"].Fail("there is no such model");
  // A copy, since the loaded model is shared and the parts are changed below.
  Parts parts = Model::Load(name).Data().parts;

  std::map<std::string, Paint> repaints;
  // Colours of the including model replace those of the same name in the piece without being asked
  // to. The entry's own "palette" then overrides them.
  for (const auto& [key, color] : context.palette) repaints[key] = {key, color};
  if (const auto palette = entry.Find("palette")) {
    for (const auto& [key, value] : palette->Members()) {
      const auto isUsed = [&key](const Part& part) {
        return part.style.bottom.name == key || part.style.top.name == key;
      };
      // A repaint that would touch nothing is an error, which catches wrong names.
      if (std::ranges::none_of(parts, isUsed)) value.Fail(name + " has no such colour");
      repaints[key] = ReadPaint(value, context.palette);
      // Under its old name a material can still reach it.
      if (repaints[key].name.empty()) repaints[key].name = key;
    }
  }
  for (Part& part : parts) {
    for (Paint* paint : {&part.style.bottom, &part.style.top}) {
      if (const auto found = repaints.find(paint->name); found != repaints.end()) *paint = found->second;
    }
    // The index belongs to the piece's own skeleton and means nothing in this one. The entry or
    // the joint that lists it gives a new one.
    part.joint = kNoJoint;
    // An inherited slot of 0 keeps the slots that the piece chose, and any other puts the whole
    // piece into that slot. A "slot" in the entry itself still wins, as Restyle comes after.
    if (context.style.slot != 0) part.style.slot = context.style.slot;
    Restyle(part.style, entry, context.palette);
  }
  return parts;
}

Parts ReadContent(const Json& entry, const Context& context) {
  // An entry that names two kinds of content is not read halfway: the reader of the first one
  // found rejects the other's key.
  if (entry.Has("group")) return ReadGroup(entry, context);
  if (entry.Has("include")) return ReadPiece(entry, context);
  for (const ShapeKind& kind : ShapeKinds()) {
    if (entry.Has(kind.name)) return ReadShape(kind, entry, context);
  }
  entry.Fail("names no shape, group or included model");
}

Mat4 ReadSurfacePlace(const Json& on, const Mesh* surface) {
  if (!surface) on.Fail("only for a part in another shape's \"with\"");
  const Vec2 degrees = on.As<Vec2>();
  // The first number turns about the vertical axis and the second tilts; (0, 0) looks straight
  // forward.
  const std::optional<Mat4> frame = SurfaceFrame(*surface, FromEuler({-degrees.y, degrees.x, 0}) * kForward);
  if (!frame) on.Fail("the shape has no surface in that direction");
  return *frame;
}

Mat4 ReadPlace(const Json& entry, const Parts& content, const Context& context) {
  if (entry.Has("at") && entry.Has("base")) entry.Fail("has both \"at\" and \"base\"");
  Mat4 matrix = ComposeMatrix(entry.Get(entry.Has("base") ? "base" : "at", Vec3(0)),
                              FromEuler(entry.Get("turn", Vec3(0))),
                              entry.Has("scale") ? ReadTriple(entry["scale"]) : Vec3(1));
  if (entry.Has("base") && !content.empty()) {
    const Bounds first = content[0].shape->Build(Detail::Full).GetBounds().Transformed(content[0].matrix);
    // Multiplied on the right, so the lift happens before turning and scaling. A sphere whose
    // lowest point is at -1 is raised by 1, and its bottom then stays on the base point at any
    // scale. Only the first part is measured.
    matrix *= Translation(kUp * -first.min.y);
  }
  // On a surface, the entry's place, turn and scale count within the frame found there.
  return entry.Has("on") ? ReadSurfacePlace(entry["on"], context.surface) * matrix : matrix;
}

Parts InRow(const Parts& one, const Json& row) {
  row.AllowOnly({"count", "step"});
  Parts parts;
  const int count = ReadCount(row, "count", 0, 1, kMostRepeats);
  // The first copy stays in place: three with a step of (2, 0, 0) stand at x = 0, 2 and 4.
  for (int i = 0; i < count; ++i)
    AppendMoved(parts, one, Translation(row.Get<Vec3>("step") * static_cast<float>(i)));
  return parts;
}

Parts InRing(const Parts& one, const Json& ring) {
  ring.AllowOnly({"count", "axis", "center", "step"});
  const int count = ReadCount(ring, "count", 0, 1, kMostRepeats);
  const Vec3 axis = std::array{kRight, kUp, kForward}[IndexOf(ring.Get("axis", Axis::y))];
  const Vec3 center = ring.Get("center", Vec3(0));
  Parts parts;
  for (int i = 0; i < count; ++i) {
    // Without a "step" the copies spread over the full circle, so 6 of them are 60 degrees apart.
    // A smaller step gives an arc.
    const Quat turn = AngleAxis(i * ring.Get("step", 360.0f / count), axis);
    // Moves the centre to the origin, turns, and moves back, so each copy turns along with its
    // place.
    AppendMoved(parts, one, ComposeMatrix(center, turn, Vec3(1)) * Translation(-center));
  }
  return parts;
}

void PutOnJoint(Parts& parts, const Json& name, const Skeleton& skeleton) {
  const int joint = skeleton.Find(name.As<std::string>());
  if (joint == kNoJoint) name.Fail("the model has no such joint");
  for (Part& part : parts) {
    // The innermost joint named wins, since parts that have one are passed over.
    if (part.joint == kNoJoint) part.joint = joint;
  }
}

Parts ReadEntry(const Json& entry, const Context& context) {
  const Parts content = ReadContent(entry, context);
  Parts parts;
  // The order below matters. Placing comes first, so a row steps along the axes around the entry,
  // not along its turned ones. The joint is set before mirroring, so that the copies go to its
  // opposite. Each repeat takes all that came before: one shape in a row of 3, a ring of 4 and a
  // mirror makes 24 parts.
  AppendMoved(parts, content, ReadPlace(entry, content, context));
  if (const auto joint = entry.Find("joint")) PutOnJoint(parts, *joint, context.skeleton);
  if (const auto row = entry.Find("row")) parts = InRow(parts, *row);
  if (const auto ring = entry.Find("ring")) parts = InRing(parts, *ring);
  if (entry.Get("mirror", false)) AppendMoved(parts, Mirrored(parts, context.skeleton));
  return parts;
}

Parts ReadList(const Json& list, const Context& context) {
  Parts parts;
  for (const Json& entry : list.Items()) AppendMoved(parts, ReadEntry(entry, context));
  return parts;
}

}  // namespace

Parts ReadParts(const Json& list, const Palette& palette, const Skeleton& skeleton) {
  // The outermost list has no surface, so "on" fails there.
  return ReadList(list, {palette, skeleton});
}

Parts Mirrored(Parts parts, const Skeleton& skeleton) {
  for (Part& part : parts) {
    // Flips across x = 0 of the space the parts are in at the time, which for an entry in a group
    // is the group's own, before the group is placed.
    part.matrix = ComposeMatrix(Vec3(0), kNoRotation, Vec3(-1, 1, 1)) * part.matrix;
    part.joint = skeleton.Opposite(part.joint);
  }
  return parts;
}

}  // namespace engine
