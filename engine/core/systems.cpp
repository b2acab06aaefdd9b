/*
 * Keeps the systems of the one running engine and releases them, last kept first, when its
 * `SystemScope` ends.
 */
#include "engine/core/systems.h"

#include <stdexcept>
#include <vector>

#include "engine/core/type_name.h"

namespace engine {
namespace {

struct KeptSystem {
  std::shared_ptr<void> owned;
  void (*forget)();
};

constinit std::vector<KeptSystem> keptSystems;
constinit bool isScopeOpen = false;

}  // namespace

void detail::KeepSystem(std::shared_ptr<void> owned, void (*forget)()) {
  if (!isScopeOpen) throw std::logic_error("a system was used while no engine is running");
  keptSystems.push_back({std::move(owned), forget});
}

void detail::ThrowMissingSystem(const std::type_info& type) {
  throw std::logic_error("no " + TypeName(type) + " has been provided");
}

SystemScope::SystemScope() {
  // When this throws, the destructor does not run, so the scope that was already open stays open.
  if (std::exchange(isScopeOpen, true)) throw std::logic_error("only one engine can run at a time");
}

SystemScope::~SystemScope() {
  while (!keptSystems.empty()) {
    // Moved out and popped first, because releasing it may keep another system and change the
    // list. The scope is still open, and a later round releases the newcomer.
    KeptSystem youngest = std::move(keptSystems.back());
    keptSystems.pop_back();
    youngest.owned.reset();
    youngest.forget();
  }
  isScopeOpen = false;
}

}  // namespace engine
