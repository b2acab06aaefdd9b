#include "framework/core/reflection/reflection_utils.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/core/systems.h"

namespace framework::ReflectionUtils {
namespace {

struct Caches {
  std::map<std::string, const Type*> TypeCache;
  std::map<const Assembly*, std::vector<std::string>> NameSpaceCache;
};

const Type* SearchAssemblies(const std::string& name) {
  const TypeRegistry& registry = Use<TypeRegistry>();
  for (const Assembly& assembly : registry.Assemblies()) {
    if (const Type* type = registry.Find(name + ", " + assembly.fullName)) return type;
  }
  for (const Assembly& assembly : registry.Assemblies()) {
    const std::string nameSpace = assembly.fullName.substr(0, assembly.fullName.find(','));
    if (const Type* type = registry.Find(nameSpace + '.' + name + ", " + assembly.fullName)) return type;
  }
  return nullptr;
}

const Member* FindMember(const Type::Members& members, std::string_view name, bool isProperty,
                         BindingFlags flags) {
  const auto found = members.find(name);
  if (found == members.end()) return nullptr;
  const Member& member = found->second;
  const bool isVisible = flags == BindingFlags::All || member.isPublic == (flags == BindingFlags::Public);
  return isVisible && member.isProperty == isProperty ? &member : nullptr;
}

/// A member together with the singleton on which it is read or written. Null when either is missing.
struct BoundMember {
  BoundMember(const SingletonPath& path, std::string_view name, bool isProperty)
      : instance(GetSingletonInstance(path)),
        member(instance.has_value() ? FindMember(path.type->members, name, isProperty, path.flags)
                                    : nullptr) {}

  std::any Get() const { return member ? member->get(instance) : std::any(); }

  bool Set(const std::any& value) const {
    if (!member || !member->set) return false;
    member->set(instance, value);
    return true;
  }

  std::any instance;
  const Member* member;
};

}  // namespace

const std::deque<Assembly>& GetAllAssemblies() { return Use<TypeRegistry>().Assemblies(); }

const std::vector<std::string>& GetNameSpaces(const Assembly& assembly) {
  std::vector<std::string>& names = Use<Caches>().NameSpaceCache[&assembly];
  if (!names.empty()) return names;
  for (const Type& type : assembly.types) {
    if (std::ranges::count(names, type.nameSpace) == 0) names.push_back(type.nameSpace);
  }
  return names;
}

const Type* GetTypeByQualifiedName(const std::string& name) {
  auto& cache = Use<Caches>().TypeCache;
  if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
  try {
    const Type* type = SearchAssemblies(name);
    if (type) cache[name] = type;
    return type;
  } catch (const std::exception& error) {
    Log::Error("Reflection - Get Type by Qualified Name : Can't find the type - {0} - with the exception.{1}",
               name, error.what());
    return nullptr;
  }
}

const Type* GetType(std::string_view name, std::string_view nameSpace) {
  const Type* found = Use<TypeRegistry>().FindIf([&](const Type& type) {
    const std::string qualified = type.QualifiedName();
    return qualified.find(name) != std::string::npos && qualified.find(nameSpace) != std::string::npos;
  });
  if (found) Use<Caches>().TypeCache[found->QualifiedName()] = found;
  return found;
}

std::string GetQualifiedName(std::string_view name, std::string_view nameSpace) {
  const Type* type = GetType(name, nameSpace);
  return type ? type->QualifiedName() : "";
}

std::any GetSingletonInstance(const SingletonPath& path) {
  if (!path.type) return {};
  const Member* holder =
      FindMember(path.type->statics, path.singletonName, path.singletonIsProperty, path.flags);
  return holder ? holder->get({}) : std::any();
}

std::any GetSingletonProperty(const SingletonPath& path, std::string_view name) {
  return BoundMember(path, name, true).Get();
}

std::any GetSingletonField(const SingletonPath& path, std::string_view name) {
  return BoundMember(path, name, false).Get();
}

bool SetSingletonProperty(const SingletonPath& path, std::string_view name, const std::any& value) {
  return BoundMember(path, name, true).Set(value);
}

bool SetSingletonField(const SingletonPath& path, std::string_view name, const std::any& value) {
  return BoundMember(path, name, false).Set(value);
}

void PrintManifestResources() {
  for (const std::string& name : Assets::List("")) Log::Info("{}", name);
}

}  // namespace framework::ReflectionUtils
