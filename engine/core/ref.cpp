#include "engine/core/ref.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {

Lifeline Lifeline::Begin() {
  Lifeline life;
  if (freeSlots.empty()) {
    life._slot = static_cast<std::uint32_t>(generations.size());
    generations.push_back(1);
  } else {
    life._slot = freeSlots.back();
    freeSlots.pop_back();
  }
  life._generation = generations[life._slot];
  return life;
}

void Lifeline::End() const {
  if (!IsAlive()) return;
  // A slot whose generations have run out is retired, so that no old reference ever comes back to life.
  if (++generations[_slot] != 0) freeSlots.push_back(_slot);
}

void ThrowEmptyRef(const std::type_info& refType) {
  throw std::logic_error("an empty " + TypeName(refType) + " was dereferenced");
}

}  // namespace engine
