#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "framework/core/reflection/type_registry.h"
#include "framework/framework.h"

namespace framework {

/// Which members a search may find.
enum class BindingFlags { Public, NonPublic, All };

/// Finds the types of the `TypeRegistry`, and the members of their singletons, by name.
namespace ReflectionUtils {

const std::deque<Assembly>& GetAllAssemblies();
/// Each once, in the order of their first types.
const std::vector<std::string>& GetNameSpaces(const Assembly& assembly);

/// Takes a full name, or a plain one in the namespace that is called like its assembly. Null when there is
/// none.
const Type* GetTypeByQualifiedName(const std::string& name);
/// The first type whose qualified name contains both texts, or null.
const Type* GetType(std::string_view name, std::string_view nameSpace);
/// The qualified name of that type, or an empty text.
std::string GetQualifiedName(std::string_view name, std::string_view nameSpace);

/// Where to find a singleton: its type and the static member that holds it.
struct SingletonPath {
  const Type* type = nullptr;
  std::string singletonName = "Instance";
  bool singletonIsProperty = true;
  BindingFlags flags = BindingFlags::Public;
};

/// These three are empty when the type, the instance or the member is missing.
std::any GetSingletonInstance(const SingletonPath& path);
std::any GetSingletonProperty(const SingletonPath& path, std::string_view name);
std::any GetSingletonField(const SingletonPath& path, std::string_view name);
/// False when the instance or the member is missing, or the member cannot be written.
bool SetSingletonProperty(const SingletonPath& path, std::string_view name, const std::any& value);
bool SetSingletonField(const SingletonPath& path, std::string_view name, const std::any& value);

/// Logs the name of every file that ships with the program.
void PrintManifestResources();

}  // namespace ReflectionUtils

/// Marks a component `T` as one that fills in its own references.
template <class T>
class AutoReferencer : public Component {};

}  // namespace framework
