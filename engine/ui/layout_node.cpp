/*
 * Turns the nodes of layout files into flat maps from key to value. Load fetches a file's root
 * from the shared LayoutFiles, and building a node merges its include, then its styles, then its
 * own keys, so that the more specific value wins. Children are only collected as sources during
 * the merge and become nodes when Children is called. Each source carries the file whose styles it
 * may use and a depth, which stops layouts and styles that contain themselves.
 */
#include "engine/ui/layout_node.h"

#include "engine/assets/assets.h"
#include "engine/core/systems.h"

namespace engine {
namespace {

/// Only a layout or a style that contains itself gets this deep.
constexpr int kDeepest = 64;

/// Every key of a node, and the key without which it would do nothing.
const std::map<std::string_view, std::string_view> kKeys{{"name", ""},
                                                         {"anchor", ""},
                                                         {"at", ""},
                                                         {"size", ""},
                                                         {"pivot", ""},
                                                         {"margin", ""},
                                                         {"scale", ""},
                                                         {"rotation", ""},
                                                         {"active", ""},
                                                         {"image", ""},
                                                         {"tint", "image"},
                                                         {"keepAspect", "image"},
                                                         {"fill", "image"},
                                                         {"fillMethod", "image"},
                                                         {"hit", "image"},
                                                         {"text", ""},
                                                         {"fontSize", "text"},
                                                         {"color", "text"},
                                                         {"align", "text"},
                                                         {"wrap", "text"},
                                                         {"shrink", "text"},
                                                         {"outline", "text"},
                                                         {"outlineColor", "text"},
                                                         {"shadow", "text"},
                                                         {"textPadding", "text"},
                                                         {"button", ""},
                                                         {"key", "button"},
                                                         {"keyHint", "button"},
                                                         {"dip", "button"},
                                                         {"canvas", ""},
                                                         {"group", ""},
                                                         {"input", ""},
                                                         {"clip", ""},
                                                         {"layout", ""},
                                                         {"spacing", "layout"},
                                                         {"padding", "layout"},
                                                         {"childAlign", "layout"},
                                                         {"fit", "layout"},
                                                         {"cell", "layout"},
                                                         {"columns", "layout"},
                                                         {"scroll", ""},
                                                         {"joystick", ""},
                                                         {"radius", "joystick"},
                                                         {"particles", ""},
                                                         {"count", "particles"},
                                                         {"particleSize", "particles"},
                                                         {"spread", "particles"},
                                                         {"seconds", "particles"},
                                                         {"children", ""},
                                                         {"repeat", ""},
                                                         {"style", ""},
                                                         {"styles", ""},
                                                         {"include", ""}};

/// The layout files that have been read, and the styles that all of them share.
class LayoutFiles {
 public:
  // Reads all shared styles at once, since a node names a style without its file. For the same
  // reason a name must be unique across the files: emplace keeps the first one and reports the
  // second.
  LayoutFiles() {
    for (const std::string& file : Assets::List("ui/styles")) {
      for (const auto& [name, style] : Assets::ReadJson(file).Members()) {
        if (!_styles.emplace(name, style).second) style.Fail("is also defined in another file");
      }
    }
  }

  // Reads each file once and keeps it, so a later change on disk is not seen by this object. The
  // reference stays valid while other layouts are added, because a std::map does not move its
  // elements.
  const Json& Root(std::string_view name) {
    const std::string file = fmt::format("ui/layouts/{}.json", name);
    const auto known = _roots.find(file);
    return known != _roots.end() ? known->second : _roots.emplace(file, Assets::ReadJson(file)).first->second;
  }

  // The error is raised on the value that names the style, not on the style, so it concerns the
  // place where the unknown name was used.
  const Json& Style(const Json& name) const {
    const auto style = _styles.find(name.As<std::string>());
    if (style == _styles.end()) name.Fail(fmt::format("there is no style \"{}\"", name.As<std::string>()));
    return style->second;
  }

 private:
  std::map<std::string, Json> _roots;
  std::map<std::string, Json> _styles;
};

}  // namespace

LayoutNode LayoutNode::Load(std::string_view name) {
  const Json& root = Use<LayoutFiles>().Root(name);
  // The root stands for itself and for its file, so its own "styles" are the first place where
  // names are looked up.
  return LayoutNode({root, root});
}

// The check runs after the merge, so a node may write "tint" while its "image" comes from a style
// or an include. Only the keys written in the node itself are checked.
LayoutNode::LayoutNode(const Source& source) {
  Merge(source);
  // A style may hold keys that only some of its users need; a node may not.
  for (const auto& [key, value] : source.json.Members()) {
    // Merge has already rejected unknown keys, so at() finds each of these.
    const std::string_view needed = kKeys.at(key);
    if (!needed.empty() && !Find(needed)) value.Fail(fmt::format("does nothing without \"{}\"", needed));
  }
}

// The pointer leads into this node's own map, so it must not outlive the node.
const Json* LayoutNode::Find(std::string_view key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? nullptr : &found->second;
}

// Builds new nodes on each call, one level at a time. A mistake inside a child therefore shows
// only when its parent is asked for its children.
std::vector<LayoutNode> LayoutNode::Children() const {
  std::vector<LayoutNode> children;
  for (const Source& source : _children) children.push_back(LayoutNode(source));
  return children;
}

// Keys replace one another, but children add up: those of the include come first, then those of
// the styles, then the node's own. Swapping these steps would change both which value wins and the
// order of siblings.
void LayoutNode::Merge(const Source& source) {
  const auto& [json, file, depth] = source;
  if (depth > kDeepest) json.Fail("contains itself");
  if (const auto include = json.Find("include")) {
    const Json& root = Use<LayoutFiles>().Root(include->As<std::string>());
    // An included root brings its own file along, so its style names are looked up there and not
    // in the file that includes it.
    Merge({root, root, depth + 1});
  }
  if (const auto styles = json.Find("style")) {
    // One name counts as a list of one. In a longer list, a later style overrides the keys of an
    // earlier one.
    for (const Json& name : styles->IsArray() ? styles->Items() : std::vector{*styles})
      MergeStyle(name, source);
  }
  for (const auto& [key, value] : json.Members()) {
    if (!kKeys.contains(key)) value.Fail("is no key of a layout node");
    _values.insert_or_assign(key, value);
  }
  if (const auto children = json.Find("children")) {
    // The depth grows through children as well as includes and styles, so a layout that includes
    // itself from a child also reaches the limit.
    for (const Json& child : children->Items()) _children.push_back({child, file, depth + 1});
  }
}

// A style of the user's file hides a shared one of the same name. The user's file is also passed
// on, so names inside a shared style, and in its children, are looked up in that file first too.
void LayoutNode::MergeStyle(const Json& name, const Source& user) {
  const std::optional<Json> ownStyles = user.file.Find("styles");
  const std::optional<Json> own = ownStyles ? ownStyles->Find(name.As<std::string>()) : std::nullopt;
  Merge({own ? *own : Use<LayoutFiles>().Style(name), user.file, user.depth + 1});
}

}  // namespace engine
