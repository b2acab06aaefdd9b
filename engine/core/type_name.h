#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The name of a type as it is written in code, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
