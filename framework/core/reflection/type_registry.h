#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace framework {

/// A field or a property that can be reached by name.
struct Member {
  bool isProperty = false;
  bool isPublic = true;
  /// An instance is a pointer to the class. A static member ignores it.
  std::function<std::any(const std::any& instance)> get;
  /// Empty for a member that can only be read.
  std::function<void(const std::any& instance, const std::any& value)> set;

  template <class Class, class T>
  static Member Field(T Class::*field) {
    return {.get = [field](const std::any& instance) { return std::any_cast<Class*>(instance)->*field; },
            .set =
                [field](const std::any& instance, const std::any& value) {
                  std::any_cast<Class*>(instance)->*field = std::any_cast<T>(value);
                }};
  }

  template <class Class, class T>
  static Member Property(T (Class::*getter)() const, void (Class::*setter)(T) = nullptr) {
    Member member{.isProperty = true};
    member.get = [getter](const std::any& instance) { return (std::any_cast<Class*>(instance)->*getter)(); };
    if (!setter) return member;
    member.set = [setter](const std::any& instance, const std::any& value) {
      (std::any_cast<Class*>(instance)->*setter)(std::any_cast<T>(value));
    };
    return member;
  }

  /// The static member through which a class gives out its one instance, or null.
  template <class Class>
  static Member Instance(Class* (*read)(), bool isProperty) {
    return {.isProperty = isProperty, .get = [read](const std::any&) {
              Class* instance = read();
              return instance ? std::any(instance) : std::any();
            }};
  }
};

struct Type {
  using Members = std::map<std::string, Member, std::less<>>;

  std::string nameSpace;
  std::string name;
  /// The full name of its assembly.
  std::string assembly;
  Members statics;
  Members members;

  /// "Namespace.Name".
  std::string FullName() const { return nameSpace.empty() ? name : nameSpace + '.' + name; }
  /// "Namespace.Name, Assembly".
  std::string QualifiedName() const { return FullName() + ", " + assembly; }
};

/// A named group of types.
struct Assembly {
  /// A name, which may be followed by a comma and details such as a version.
  std::string fullName;
  std::deque<Type> types;

  Type& AddType(std::string nameSpace, std::string name);
};

/// The types that have made themselves known by name: `Use<TypeRegistry>()`. What is added stays in place.
class TypeRegistry {
 public:
  Assembly& AddAssembly(std::string fullName);
  const std::deque<Assembly>& Assemblies() const { return _assemblies; }

  /// Null when there is none. A text that does not begin with a type's name throws `std::invalid_argument`.
  const Type* Find(std::string_view qualifiedName) const;
  /// The first type that meets the condition, or null.
  const Type* FindIf(const std::function<bool(const Type&)>& condition) const;

 private:
  std::deque<Assembly> _assemblies;
};

}  // namespace framework
