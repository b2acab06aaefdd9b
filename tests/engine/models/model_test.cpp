/*
 * Checks how JSON descriptions become models: the volume and placement of parts, error messages,
 * palettes and materials, joints, and levels of detail. Most tests define a small model under a
 * name and then measure its mesh, its bounds or the items that a renderer submits, so no picture
 * is drawn. Names matter, since models refer to one another by them through "include" and
 * "skeleton". The last test reads the model files of the game instead.
 */
#include "tests/support/model_test.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/models/model_renderer.h"
#include "engine/models/still.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The doubled braces are literal ones for fmt, so the result is {"parts": [{keys, "color":
// "#FFF"}]}.
std::string WithPart(std::string_view keys) {
  return fmt::format(R"({{"parts": [{{{}, "color": "#FFF"}}]}})", keys);
}

/// Positive only for a closed mesh whose faces look outward.
float VolumeOf(const Mesh& mesh) {
  // Adds up the signed volumes of the tetrahedra between the origin and the triangles; those
  // facing away from the origin count as positive, the others as negative.
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    // Moving a closed mesh leaves its volume as it was, but with a face missing the sum depends on
    // where the origin is. The shift keeps a gap from going unnoticed when its plane passes
    // through the origin.
    const auto corner = [&](int k) { return mesh.positions[mesh.indices[i + k]] + Vec3(1, 2, 3); };
    volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

DrawList Drawn(ModelRenderer& renderer) {
  DrawList list(View(Vec3(0), kNoRotation, {}, Vec2(1)));
  renderer.Submit(list, Detail::Full);
  return list;
}

TEST_F(ModelTest, EverySolidIsClosedFacesOutwardAndHasItsVolume) {
  // The volumes follow from geometry. A ball of diameter 2 has 4/3 pi = 4.19. The lathe is a
  // cylinder of radius 1 and height 1 under a cone of height 3, pi + pi = 6.28. The torus has a
  // ring radius of 2 and a tube radius of 0.5, so 2 pi² * 2 * 0.25 = 9.87. The mirrored unit box
  // counts twice.
  const std::pair<const char*, float> cases[]{
      {R"("box": [1, 2, 3])", 6},
      {R"("box": 2, "bevel": 0.1)", 7.89f},
      {R"("box": 2, "taper": [1, 0])", 4},
      {R"("box": 1, "at": [2, 0, 0], "turn": [10, 20, 30], "mirror": true)", 2},
      {R"("wedge": [1, 2, 3])", 3},
      {R"("ball": 2, "segments": 48)", 4.19f},
      {R"("dome": [2, 1], "segments": 48)", 2.09f},
      {R"("cylinder": [2, 1], "segments": 48)", 3.14f},
      {R"("cone": [2, 3], "segments": 48, "flat": true)", 3.14f},
      {R"("lathe": [[0, 0], [1, 0], [1, 1], [0, 4]], "segments": 48)", 6.28f},
      {R"("tube": [[0, 0, 0, 0.1], [0, 9, 0, 0.1], [0, 18, 1, 0.1]], "sides": 48)", 0.57f},
      {R"("torus": 4, "thick": 1, "segments": 48, "sides": 48)", 9.87f},
      {R"("outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 0.5)", 1.5f},
      {R"("star": 2, "points": 2, "puff": 3)", 1},
  };
  for (int i = 0; const auto& [keys, volume] : cases) {
    // The 2% leaves room for round shapes, which 48 flat segments make slightly too small.
    EXPECT_NEAR(VolumeOf(*Define(std::to_string(i++), WithPart(keys)).StaticMesh()), volume, volume * 0.02f)
        << keys;
  }
}

TEST_F(ModelTest, PartsArePlacedRepeatedAndAttached) {
  struct Case {
    const char* keys;
    Vec3 min, max;
  };
  // The first box is 4 tall from its base, and the turn lays that height along z, from 0 to 4. The
  // row puts copies at x = 0, 5 and 10. The attached box is centred on the surface point x = 1
  // with its length of 6 turned along x, hence -2 to 4. With five sides omitted just the bottom is
  // left, so the bounds are flat at y = -1.
  const Case cases[]{
      {R"("box": [1, 4, 1], "base": [0, 1, 0], "turn": [90, 0, 0])", {-0.5, 0.5, 0}, {0.5, 1.5, 4}},
      {R"("box": 2, "row": {"count": 3, "step": [5, 0, 0]})", {-1, -1, -1}, {11, 1, 1}},
      {R"("box": 2, "at": [0, 0, 5], "ring": {"count": 2, "step": 90})", {-1, -1, -1}, {6, 1, 6}},
      {R"("box": 2, "at": [0, 5, 0], "with": [{"box": [1, 1, 6], "on": [90, 0]}])", {-2, 4, -1}, {4, 6, 1}},
      {R"("box": 2, "omit": ["left", "right", "top", "back", "front"])", {-1, -1, -1}, {1, -1, 1}},
  };
  for (int i = 0; const auto& [keys, min, max] : cases) {
    const Bounds& bounds = Define(std::to_string(i++), WithPart(keys)).GetBounds();
    EXPECT_TRUE(IsNear(bounds.min, min)) << keys;
    EXPECT_TRUE(IsNear(bounds.max, max)) << keys;
  }
}

TEST_F(ModelTest, AMistakeNamesItsFileAndItsPlace) {
  const std::pair<const char*, const char*> cases[]{
      {R"({"parts": [{"ball": 1, "color": "#FFF", "bevel": 1}]})",
       "bad.json: parts[0]: unknown key \"bevel\""},
      {R"({"parts": [{"ball": 1, "color": "fur"}]})", "parts[0].color: the palette has no \"fur\""},
      {R"({"parts": [{"ball": 1}]})", "missing key \"color\""},
      {R"({"parts": [{"box": [1, 0, 1], "color": "#FFF"}]})", "a size must be positive"},
      {R"({"parts": [{"include": "bad"}]})", "includes itself"},
      {R"({"joints": {"head": {"parent": "body"}}})", "joints.head.parent"},
      {R"({"animation": {"clips": {"idle": {"joints": {"hed": {}}}}}})", "the model has no such joint"},
      {R"({"animation": {"states": {"idle": "nap"}}})", "unknown clip \"nap\""},
      {"{}", "has neither parts nor joints"},
  };
  for (const auto& [json, message] : cases) {
    // The name is part of the cases: one message starts with "bad.json", and the model that
    // includes "bad" includes itself because of it.
    EXPECT_THAT([&] { Define("bad", json); }, ThrowsMessage<DataError>(HasSubstr(message)));
  }
}

TEST_F(ModelTest, AMaterialRecoloursItsOwnSlotAlsoInIncludedPieces) {
  Define("button", R"({"palette": {"brass": "#FF0"}, "parts": [{"box": 1, "color": "brass"}]})");
  // The include maps the button's "brass" to the coat's "cloth" and puts the button in slot 1, so
  // both slots start out blue.
  Define("coat", R"({"palette": {"cloth": "#00F"}, "parts": [
    {"box": 1, "color": "cloth"}, {"include": "button", "palette": {"brass": "cloth"}, "slot": 1}]})");
  auto& plain = Make("Plain").Add<ModelRenderer>("coat");
  auto& dyed = Make("Dyed").Add<ModelRenderer>("coat");
  const auto colorOf = [](ModelRenderer& renderer, int slot) {
    return Drawn(renderer).Meshes().at(slot).mesh->colors[0].ToColor();
  };
  // Renderers of the same model share one mesh until a material overrides a colour.
  EXPECT_EQ(Drawn(plain).Meshes()[0].mesh, Drawn(dyed).Meshes()[0].mesh);

  MaterialList materials = dyed.Materials();
  materials.at(1) = Material::Make();
  dyed.SetMaterials(materials);
  // The renderer already holds this material, so a colour set afterwards still reaches what it
  // draws.
  materials[1]->SetColor("cloth", Color::Hex(0xFF0000));
  EXPECT_EQ(colorOf(dyed, 0), Color::Hex(0x0000FF));
  EXPECT_EQ(colorOf(dyed, 1), Color::Hex(0xFF0000));
  EXPECT_EQ(colorOf(plain, 1), Color::Hex(0x0000FF));

  dyed.SetFinish(Finish::Golden);
  // The list is declared in the loop's initializer so that it outlives the walk over its items.
  for (const DrawList list = Drawn(dyed); const auto& item : list.Meshes())
    EXPECT_EQ(item.material->finish, Finish::Golden);
  // The finish belongs to the renderer; the caller's own material must stay as it was.
  EXPECT_EQ(materials[1]->finish, Finish::None);
}

TEST_F(ModelTest, AnOutfitFollowsTheRigAboveItByJointName) {
  Define("rig", R"({"joints": {"body": {}, "head": {"parent": "body", "at": [0, 1, 0]}},
    "animation": {"clips": {"bow": {"joints": {"head": {"turn": [90, 0, 0]}}}}}})");
  // Positions are given in the model's space, not relative to the parent. The box rests at y = 3,
  // which is 2 above the head's pivot at y = 1, so the 90 degree bow swings it to z = 2 at the
  // height of the pivot.
  Define("hat", R"({"skeleton": "rig", "joints": {
    "plume": {"parent": "head", "at": [0, 2, 0], "parts": [{"box": 1, "at": [0, 3, 0], "color": "#FFF"}]}}})");
  SceneObject& rig = Make("Rig");
  rig.SetPosition({10, 0, 0});
  rig.Add<Animator>("rig");
  const DrawList::MeshItem plume = Drawn(rig.AddChild("Hat").Add<ModelRenderer>("hat")).Meshes().at(0);
  EXPECT_TRUE(IsNear(plume.mesh->GetBounds().Transformed(plume.matrix).Center(), {10, 1, 2}));
}

TEST_F(ModelTest, PartsOnASurfaceMayJoinOtherJointsWhichPivotThere) {
  // The ear sits on the left face of the box, at x = -1, and "earL" states no position, so its
  // pivot comes from there. Mirroring yields "earR" at x = 1.
  const Model& model = Define("head", R"({"joints": {
    "head": {"parts": [{"box": 2, "at": [0, 5, 0], "color": "#FFF",
                        "with": [{"box": 1, "on": [-90, 0], "joint": "earL", "mirror": true}]}]},
    "earL": {"parent": "head", "mirror": true}}})");
  const int ear = model.GetSkeleton().Find("earR");
  const auto meshes = model.JointMeshes(Detail::Full, {{}});
  const auto found = std::ranges::find(*meshes, ear, &JointMesh::joint);
  ASSERT_NE(found, meshes->end());
  EXPECT_TRUE(IsNear(found->mesh.GetBounds().Center(), {1, 5, 0}));
  EXPECT_TRUE(IsNear(model.GetSkeleton().joints[ear].pivot, {1, 5, 0}));
}

TEST_F(ModelTest, AFittedViewIsFilledUpToItsMargin) {
  Define("post", WithPart(R"("box": [1, 6, 2], "at": [4, 9, -3])"));
  const std::vector<Vec3> points = Still({{"post"}}).Points();
  const View view = FitView(points, {.margin = 0.1f}, 100);
  Bounds shown;
  for (const Vec3 point : points) shown.Include(Vec3(view.WorldToScreen(point).value(), 0));
  // The post is much taller than wide, so its height decides the fit: a margin of 0.1 on 100
  // pixels leaves 10 to 90. Across, it is just centred.
  EXPECT_NEAR(shown.min.y, 10, 0.1f);
  EXPECT_NEAR(shown.max.y, 90, 0.1f);
  EXPECT_NEAR(shown.Center().x, 50, 1);
}

using ShippedModelTest = EngineTest;

TEST_F(ShippedModelTest, AllLoadAndNoneGrowsWithDistance) {
  const std::vector<std::string> files = Assets::List("models");
  // Without this, an empty folder would pass the loop below unchecked.
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    const Model model(Assets::ReadJson(file));
    EXPECT_GE(model.TriangleCount(), model.TriangleCount(Detail::Reduced)) << file;
    EXPECT_GE(model.TriangleCount(Detail::Reduced), model.TriangleCount(Detail::Least)) << file;
  }
  const Model& sample = Model::Load("creatures/mosspuff");
  EXPECT_LT(sample.TriangleCount(Detail::Least), sample.TriangleCount() / 3);
}

}  // namespace
}  // namespace engine
