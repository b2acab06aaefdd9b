/*
 * Builds scene objects from a tree of layout nodes, whose keys decide which components an object
 * gets. Fill handles one node and calls itself for the children, passing down the number of the
 * nearest repeated copy. Its order matters, since controls look for an image and for children that
 * must already be there. Build makes a new object under a parent, while Apply fills one that
 * exists.
 */
#include "engine/ui/layout.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/sprite_library.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"

namespace engine::Layout {
namespace {

NAMED_ENUM(Direction, std::uint8_t, Vertical, Horizontal);
NAMED_ENUM(Arrangement, std::uint8_t, Vertical, Horizontal, Grid);

/// `number` counts the copies of the nearest repeated node from 1, and is 0 outside any.
std::string Numbered(std::string text, int number) {
  // Only the first mark is replaced: copy 3 of "Slot {}" becomes "Slot 3". With number 0 the mark
  // stays in the text.
  const std::size_t mark = text.find("{}");
  return number > 0 && mark != text.npos ? text.replace(mark, 2, std::to_string(number)) : text;
}

Padding EdgesOf(const LayoutNode& node, std::string_view key) {
  const Json* edges = node.Find(key);
  return edges ? ReadEdges(*edges) : Padding{};
}

Sprite SpriteOf(const Json& json) {
  const auto name = json.As<std::string>();
  // An empty name is allowed and means no sprite. An unknown one fails while the layout is being
  // built, not later when it is drawn.
  if (name.empty()) return {};
  if (!Use<SpriteLibrary>().Has(name)) json.Fail(fmt::format("there is no sprite \"{}\"", name));
  return Sprite::Named(name);
}

void Place(const LayoutNode& node, SceneObject& object) {
  auto& rect = object.GetOrAdd<RectTransform>();
  // Four numbers give the lower and then the upper anchor. Otherwise the anchor is a named one,
  // which by default centres a node that has a size and stretches one that has none.
  if (const Json* anchor = node.Find("anchor"); anchor && anchor->IsArray()) {
    const auto corners = anchor->As<Vec4>();
    rect.anchorMin = {corners.x, corners.y};
    rect.anchorMax = {corners.z, corners.w};
  } else {
    rect.Place(node.Get("anchor", node.Find("size") ? Anchor::Center : Anchor::Fill));
  }
  node.Read("pivot", rect.pivot);

  const Padding margin = EdgesOf(node, "margin");
  // 1 on an axis whose anchors lie apart, where the rectangle stretches with its parent, and 0 on
  // the other, where the margin is ignored.
  const Vec2 fills(rect.anchorMin.x != rect.anchorMax.x, rect.anchorMin.y != rect.anchorMax.y);
  // A margin both shrinks the rectangle and moves its pivot, so the pivot must have been read by
  // now. Margins of 10 on the left and 30 on the right, with a pivot of 0.5, shift it by 10 - 20 =
  // -10 and take 40 off the width, which leaves exactly those gaps.
  const Vec2 shift = Vec2(margin.left, margin.bottom) - margin.Size() * rect.pivot;
  rect.SetAnchoredPosition(node.Get("at", Vec2(0)) + shift * fills);
  rect.SetSizeDelta(node.Get("size", Vec2(0)) - margin.Size() * fills);
  object.SetLocalScale(Vec3(node.Get("scale", 1.0f)));
  object.SetLocalEuler({0, 0, node.Get("rotation", 0.0f)});
}

void AddSwitches(const LayoutNode& node, SceneObject& object) {
  // A number asks for a canvas with that sorting order, true for one whose order is left alone,
  // and false is the same as no key.
  if (const Json* order = node.Find("canvas"); order && (!order->IsBool() || order->As<bool>())) {
    auto& canvas = object.GetOrAdd<Canvas>();
    if (!order->IsBool()) canvas.SetSortingOrder(order->As<int>());
    object.GetOrAdd<GraphicRaycaster>();
  }
  if (node.Find("group") || node.Find("input")) {
    auto& group = object.GetOrAdd<CanvasGroup>();
    node.Read("group", group.alpha);
    node.Read("input", group.takesInput);
  }
  // A node that scrolls clips its content unless "clip" says otherwise.
  if (node.Get("clip", node.Find("scroll") != nullptr)) object.Add<RectMask>();
}

void AddImage(const LayoutNode& node, SceneObject& object) {
  auto& image = object.Add<Image>(SpriteOf(*node.Find("image")));
  node.Read("tint", image.color);
  node.Read("keepAspect", image.keepsAspect);
  node.Read("fill", image.fillAmount);
  node.Read("fillMethod", image.fillMethod);
  node.Read("hit", image.isHitTarget);
}

void AddText(const LayoutNode& node, SceneObject& object, int number) {
  auto& text = object.Add<Text>(Numbered(node.Find("text")->As<std::string>(), number));
  text.padding = EdgesOf(node, "textPadding");
  node.Read("color", text.color);
  node.Read("fontSize", text.style.size);
  node.Read("align", text.style.align);
  node.Read("wrap", text.style.wraps);
  node.Read("shrink", text.style.shrinks);
  node.Read("outline", text.style.outline);
  node.Read("outlineColor", text.style.outlineColor);
  node.Read("shadow", text.style.shadow);
}

void AddParticles(const LayoutNode& node, SceneObject& object) {
  auto& particles = object.Add<UiParticles>();
  particles.sprite = SpriteOf(*node.Find("particles"));
  node.Read("count", particles.count);
  node.Read("particleSize", particles.size);
  node.Read("spread", particles.spread);
  node.Read("seconds", particles.flightSeconds);
}

LayoutGroup& AddArrangement(const LayoutNode& node, SceneObject& object) {
  const auto arrangement = node.Find("layout")->As<Arrangement>();
  if (arrangement == Arrangement::Grid) {
    auto& grid = object.Add<GridLayoutGroup>();
    node.Read("cell", grid.cellSize);
    node.Read("columns", grid.columns);
    // One number serves both directions, so 4 means (4, 4). The line groups below take a single
    // number only.
    if (const Json* gap = node.Find("spacing"))
      grid.spacing = gap->IsNumber() ? Vec2(gap->As<float>()) : gap->As<Vec2>();
    return grid;
  }
  // The cast gives both branches the type of their shared base, which the conditional needs to
  // yield one reference.
  auto& line = arrangement == Arrangement::Vertical
                   ? static_cast<LineLayoutGroup&>(object.Add<VerticalLayoutGroup>())
                   : object.Add<HorizontalLayoutGroup>();
  node.Read("spacing", line.spacing);
  return line;
}

void AddLayoutGroup(const LayoutNode& node, SceneObject& object) {
  LayoutGroup& group = AddArrangement(node, object);
  group.padding = EdgesOf(node, "padding");
  node.Read("fit", group.fitsContent);
  if (const Json* align = node.Find("childAlign")) group.alignment = FractionOf(align->As<TextAlign>());
}

/// A control stops fingers all over its rectangle, whether or not it shows anything there.
void MakeTouchable(SceneObject& object) {
  // Must run after AddImage, or an object with an image would get a second box. A text alone does
  // not count as an image, so a button made of text gets the clear box.
  if (!object.Find<Image>()) object.Add<Graphic>().color = kClear;
}

void AddButton(const LayoutNode& node, SceneObject& object) {
  MakeTouchable(object);
  auto& button = object.Add<Button>();
  node.Read("key", button.key);
  node.Read("keyHint", button.showsKeyHint);
  node.Read("dip", button.dips);
}

void AddScrollView(const Json& direction, SceneObject& object) {
  if (object.Children().empty()) direction.Fail("needs a child to scroll");
  MakeTouchable(object);
  auto& view = object.Add<ScrollView>();
  view.isHorizontal = direction.As<Direction>() == Direction::Horizontal;
  // The first child is the content, so the order of the children in the layout matters.
  view.content = object.Children().front()->Get<RectTransform>();
}

void AddJoystick(const LayoutNode& node, SceneObject& object) {
  const Json& name = *node.Find("joystick");
  const SceneObject* knob = object.FindChild("Knob");
  if (!knob) name.Fail("needs a child \"Knob\"");
  MakeTouchable(object);
  auto& joystick = object.Add<Joystick>();
  joystick.name = name.As<std::string>();
  joystick.knob = knob->Get<RectTransform>();
  node.Read("radius", joystick.radius);
}

void Fill(const LayoutNode& node, SceneObject& object, int number) {
  Place(node, object);
  AddSwitches(node, object);
  if (node.Find("image")) AddImage(node, object);
  if (node.Find("text")) AddText(node, object, number);
  if (node.Find("particles")) AddParticles(node, object);
  if (node.Find("layout")) AddLayoutGroup(node, object);
  if (node.Get("button", false)) AddButton(node, object);
  for (const LayoutNode& child : node.Children()) {
    for (int copy = 1; copy <= child.Get("repeat", 1); ++copy) {
      // A child without a "repeat" of its own passes on the number around it, so a text "{}" deep
      // inside copy 2 reads 2. A nested repeat counts from 1 again, and a "repeat" of 0 builds
      // nothing.
      const int childNumber = child.Find("repeat") ? copy : number;
      Fill(child, object.AddChild(Numbered(child.Get<std::string>("name", ""), childNumber)), childNumber);
    }
  }
  // Scroll views and joysticks keep a reference to a child, so they wait until the children are
  // built.
  if (const Json* direction = node.Find("scroll")) AddScrollView(*direction, object);
  if (node.Find("joystick")) AddJoystick(node, object);
  if (!node.Get("active", true)) object.SetActive(false);
}

}  // namespace

SceneObject& Build(std::string_view name, SceneObject& parent) {
  // Loaded before the child is added, so that a layout that fails to load leaves no empty object
  // under the parent.
  const LayoutNode root = LayoutNode::Load(name);
  SceneObject& object = parent.AddChild(root.Get("name", std::string(name)));
  Use<Scene>().Build([&] { Fill(root, object, 0); });
  return object;
}

// The object keeps its own name, since the name in the root node is read only by Build.
void Apply(std::string_view name, SceneObject& object) {
  Use<Scene>().Build([&] { Fill(LayoutNode::Load(name), object, 0); });
}

}  // namespace engine::Layout
