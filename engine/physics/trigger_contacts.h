#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// A body in a trigger. It is another contact once either has been switched off in between.
struct Contact {
  Contact(Collider& trigger, Collider& body)
      : trigger(trigger), body(body), timesDisabled(trigger.TimesDisabled() + body.TimesDisabled()) {}

  /// Whether both have been on ever since.
  bool IsUnbroken() const { return trigger && body && *this == Contact(*trigger, *body); }
  bool operator==(const Contact&) const = default;

  Ref<Collider> trigger;
  Ref<Collider> body;
  std::uint32_t timesDisabled;
};

/// Tells triggers and bodies when they meet and part: first the trigger's object, then the body's.
/// The handlers may switch, move or destroy anything, and still each enter gets exactly one exit.
class TriggerContacts {
 public:
  /// Reports all that has ended since the last step, then all that has begun.
  void Update(std::span<const Contact> present);
  /// For a collider that is being destroyed. Where the other side is too, as when a scene ends, nobody is
  /// told.
  void EndAllOf(const Collider& collider);

 private:
  struct Reported {
    Contact contact;
    bool isKnownToBody = false;
  };

  std::vector<Reported>::iterator Find(const Contact& contact);
  void Begin(const Contact& contact);
  template <class Predicate>
  void EndWhere(Predicate hasEnded);

  std::vector<Reported> _reported;
};

}  // namespace engine
