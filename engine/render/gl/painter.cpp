/*
 * Paints a draw list in passes: opaque triangles, outlines, the sky if there is one, and then
 * everything translucent from far to near. Each pass picks a shader variant through `BindMaterial`
 * or `BindProgram`, sets the item's own values through `Place`, and draws. Programs are kept by
 * variant, and the last program and material are remembered to skip needless changes. That memory
 * holds only within one picture and only while nobody else binds a program, hence the calls to
 * `ForgetBindings`.
 */
#include "engine/render/gl/painter.h"

#include <algorithm>
#include <tuple>

#include "engine/core/clock.h"
#include "engine/render/gl/mesh_buffers.h"
#include "engine/render/gl/state.h"
#include "engine/render/render_world.h"

namespace engine::gl {
namespace {

/// Shaders get a time that starts over after this many seconds, before floats grow too coarse for it.
constexpr double kTimeSpan = 1440;

// Such a material sends the whole mesh to the translucent pass, whatever its vertex colours say.
bool IsTranslucent(const Material& material) {
  return material.blend != Blend::Normal || material.shading == Shading::Bubble || material.GetColor().a < 1;
}

bool HasOpaquePart(const DrawList::MeshItem& item) {
  return !IsTranslucent(*item.material) && item.mesh->Buffers().HasOpaque();
}

}  // namespace

Painter::Painter()
    : _quads(sizeof(QuadVertex), {{3, GL_FLOAT, offsetof(QuadVertex, position)},
                                  {2, GL_FLOAT, offsetof(QuadVertex, uv)},
                                  {4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, color)}}) {
  // These are first seen in the middle of play, when starting the compiler again would show as a stutter.
  ProgramOf({Pass::Outline});
  for (const Finish finish : {Finish::Golden, Finish::Diamond, Finish::Rainbow}) {
    for (const Pass pass : {Pass::Opaque, Pass::Translucent}) ProgramOf({pass, Shading::Lit, finish});
  }
}

void Painter::Paint(const DrawList& list, const Environment& environment, bool hasSky) {
  // Both pointers are borrowed for this call, and `BindProgram` reads them, so they must be set
  // before the first pass.
  _view = &list.GetView();
  _environment = &environment;
  // After 1500 seconds, for example, shaders see 60.
  _time = std::fmod(Time::Now(), kTimeSpan);

  // `BindProgram` sets the view, light and time only when the program changes. A program
  // remembered from the last picture would keep the old values.
  ForgetBindings();
  PaintOpaque(list);
  PaintOutlines(list);
  if (hasSky) {
    if (!_sky) _sky.emplace();
    _sky->Draw(*_view, environment, _time);
  }
  // The sky binds a program of its own, so the remembered one is no longer current.
  ForgetBindings();
  PaintTranslucent(list);
}

void Painter::PaintOpaque(const DrawList& list) {
  // By program, since changing it is dear; then near things first, so that hidden pixels are not shaded.
  std::vector<std::tuple<Variant, float, const DrawList::MeshItem*>> order;
  for (const DrawList::MeshItem& item : list.Meshes()) {
    if (HasOpaquePart(item))
      order.emplace_back(VariantOf(*item.material, Pass::Opaque), item.group.distance, &item);
  }
  // The tuple compares variant first, then distance, and settles ties by the item's address.
  std::ranges::sort(order);

  SetOpaqueState();
  for (const auto& [variant, distance, item] : order) {
    BindMaterial(*item->material, Pass::Opaque);
    Place(*item);
    item->mesh->Buffers().DrawOpaque();
  }
}

void Painter::PaintOutlines(const DrawList& list) {
  // The opaque pass may have ended on a two-sided material, which turns culling off.
  SetOpaqueState();
  for (const DrawList::MeshItem& item : list.Meshes()) {
    if (!item.group.outline || !HasOpaquePart(item)) continue;
    BindProgram({Pass::Outline});
    _program->Set("uColor", *item.group.outline);
    // The share times the picture's height gives pixels, and dividing by the pixels per unit at
    // depth 1 gives a width for each unit of depth. The default share at a height of 1080 is 6
    // pixels; with 900 pixels per unit that makes about 0.0067, or 0.067 at depth 10.
    _program->Set("uWidthPerDepth", item.group.outlineWidth * _view->size.y / _view->PixelsPerUnit(1));
    Place(item);
    item.mesh->Buffers().PrepareOutline(*item.mesh);
    item.mesh->Buffers().DrawOpaque();
  }
}

void Painter::PaintTranslucent(const DrawList& list) {
  struct Piece {
    float distance;
    const DrawList::MeshItem* item;
    const DrawList::QuadRun* run;
  };
  std::vector<Piece> pieces;
  for (const DrawList::MeshItem& item : list.Meshes()) {
    // A mesh with an opaque material can be in both passes, when only some of its triangles are
    // translucent.
    if (IsTranslucent(*item.material) || item.mesh->Buffers().HasTranslucent()) {
      pieces.push_back({item.group.distance, &item, nullptr});
    }
  }
  for (const DrawList::QuadRun& run : list.QuadRuns()) pieces.push_back({run.distance, nullptr, &run});
  // Far pieces come first so that nearer ones blend over them. At equal distance the order of
  // adding stays, with meshes ahead of quads.
  std::ranges::stable_sort(pieces, std::greater(), &Piece::distance);

  SetTranslucentState();
  // One upload serves all runs, which then draw their own stretch of it.
  if (!list.Quads().empty()) _quads.Upload(list.Quads());
  for (const auto& [distance, item, run] : pieces) {
    if (run) {
      BindMaterial(*run->material, Pass::Quads);
      _quads.DrawQuads(run->first, run->count);
    } else {
      BindMaterial(*item->material, Pass::Translucent);
      Place(*item);
      const MeshBuffers& buffers = item->mesh->Buffers();
      // `PaintOpaque` skipped translucent materials altogether, so here all their triangles are
      // due. For other materials the opaque ones are already painted.
      IsTranslucent(*item->material) ? buffers.DrawAll() : buffers.DrawTranslucent();
    }
  }
}

Painter::Variant Painter::VariantOf(const Material& material, Pass pass) {
  const bool isTextured = material.GetTexture() != nullptr;
  // Quads have no normals to light, so their shading and finish collapse to a few variants and
  // fewer programs are built.
  if (pass != Pass::Quads) return {pass, material.shading, material.finish, isTextured};
  return {pass, material.shading == Shading::ArcRing ? Shading::ArcRing : Shading::Unlit, Finish::None,
          isTextured};
}

std::vector<std::string> Painter::DefinesOf(Variant variant) {
  std::vector<std::string> defines{fmt::format("Shading{}", variant.shading),
                                   fmt::format("Finish{}", variant.finish)};
  if (variant.isTextured) defines.push_back("Textured");
  if (variant.pass == Pass::Translucent) defines.push_back("Translucent");
  return defines;
}

const ShaderProgram& Painter::ProgramOf(Variant variant) {
  // A variant is built at its first request. `_program` points at the stored entry, so entries
  // must stay in place while a picture is painted.
  if (const auto found = _programs.find(variant); found != _programs.end()) return found->second;
  const char* name = variant.pass == Pass::Quads     ? "quad"
                     : variant.pass == Pass::Outline ? "outline"
                                                     : "mesh";
  return _programs.try_emplace(variant, name, DefinesOf(variant)).first->second;
}

void Painter::BindProgram(Variant variant) {
  const ShaderProgram& program = ProgramOf(variant);
  if (_program == &program) return;
  _program = &program;

  const Environment& environment = *_environment;
  // Scale and bias of a ramp from 0 at the start of the haze to 1 at its end. From 50 to 150 they
  // are 0.01 and -0.5, so a depth of 100 gives 0.5. The two ends must differ.
  const float hazePerDepth = 1 / (environment.hazeEnd - environment.hazeStart);
  _program->Bind();
  _program->Set("uViewProjection", _view->viewProjection);
  _program->Set("uEye", _view->position);
  _program->Set("uTime", _time);
  _program->Set("uTowardSun", environment.towardSun);
  _program->Set("uSunLight", environment.sunLight);
  _program->Set("uSkyLight", environment.skyLight);
  _program->Set("uGroundLight", environment.groundLight);
  _program->Set("uHazeColor", environment.horizon);
  _program->Set("uHazeRamp", Vec2(hazePerDepth, -environment.hazeStart * hazePerDepth));
}

void Painter::BindMaterial(const Material& material, Pass pass) {
  // The pass counts too, because one material takes different variants and culling in different
  // passes. A material must not change while a picture is painted, or the change could be missed
  // here.
  if (_material == &material && _pass == pass) return;
  _material = &material;
  _pass = pass;

  BindProgram(VariantOf(material, pass));
  SetSwitch(GL_CULL_FACE, pass != Pass::Quads && !material.isTwoSided);
  SetAdditive(material.blend == Blend::Additive);
  _program->Set("uColor", material.GetColor());
  // An arc of 90 degrees gives 0.75, and a full 360 gives 0.
  if (material.shading == Shading::ArcRing)
    _program->Set("uFilled", 1 - material.GetFloat(Material::kArc) / 360);
  if (const std::shared_ptr<Texture> texture = material.GetTexture()) {
    texture->Bind();
    // Only the fraction of the offset matters on a repeating texture, and it stays small however
    // long the time runs: a scroll of 0.25 after 10 seconds is -2.5, which becomes 0.5.
    _program->Set("uTiling", Vec4(material.tiling, glm::fract(-material.scroll * _time)));
  }
}

void Painter::Place(const DrawList::MeshItem& item) const {
  const Mat4& matrix = item.matrix;
  const Vec3 squaredScale(LengthSquared(Vec3(matrix[0])), LengthSquared(Vec3(matrix[1])),
                          LengthSquared(Vec3(matrix[2])));
  _program->Set("uModel", matrix);
  // Under uneven scale a normal must shrink where the mesh grows. Scaled by 2 along x, the squared
  // length is 4 and this gives 0.25; times the matrix's own 2 that leaves the needed 1/2. The
  // lower bound avoids dividing by zero when an axis is flattened.
  _program->Set("uNormalScale", 1.0f / glm::max(squaredScale, 1e-12f));
  _program->Set("uBaseHeight", item.group.baseHeight);
}

void Painter::ForgetBindings() {
  // `_pass` may keep its value, as no material matches null and `BindMaterial` then sets
  // everything anew.
  _program = nullptr;
  _material = nullptr;
}

}  // namespace engine::gl
