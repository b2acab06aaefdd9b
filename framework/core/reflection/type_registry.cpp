#include "framework/core/reflection/type_registry.h"

#include <stdexcept>

namespace framework {

Type& Assembly::AddType(std::string nameSpace, std::string name) {
  return types.emplace_back(Type{std::move(nameSpace), std::move(name), fullName});
}

Assembly& TypeRegistry::AddAssembly(std::string fullName) {
  return _assemblies.emplace_back(Assembly{std::move(fullName)});
}

const Type* TypeRegistry::Find(std::string_view qualifiedName) const {
  if (qualifiedName.empty() || qualifiedName.starts_with(',')) {
    throw std::invalid_argument("a qualified name begins with the name of a type");
  }
  return FindIf([&](const Type& type) { return type.QualifiedName() == qualifiedName; });
}

const Type* TypeRegistry::FindIf(const std::function<bool(const Type&)>& condition) const {
  for (const Assembly& assembly : _assemblies) {
    for (const Type& type : assembly.types) {
      if (condition(type)) return &type;
    }
  }
  return nullptr;
}

}  // namespace framework
