/*
 * Remembers which contacts have been announced and turns changes into enter and exit calls. Update
 * first ends what is no longer present, then begins what is new, while EndAllOf ends whatever
 * involves one collider. Handlers may come back in here, so the list is changed before each call
 * and searched afresh after it.
 */
#include "engine/physics/trigger_contacts.h"

#include "engine/scene/scene_object.h"

namespace engine {

template <class Predicate>
void TriggerContacts::EndWhere(Predicate hasEnded) {
  // A handler may end other contacts, so each search starts afresh.
  while (true) {
    const auto ended = std::ranges::find_if(_reported, hasEnded, &Reported::contact);
    if (ended == _reported.end()) return;
    Collider& trigger = *ended->contact.trigger;
    Collider& body = *ended->contact.body;
    const bool isKnownToBody = ended->isKnownToBody;
    // Erasing before the calls keeps a handler from finding this entry and sending a second exit.
    // It also invalidates the iterator, hence the copies above.
    _reported.erase(ended);
    if (trigger.IsEnding() && body.IsEnding()) continue;
    trigger.Object().SendTriggerExit(body);
    if (isKnownToBody) body.Object().SendTriggerExit(trigger);
  }
}

void TriggerContacts::Update(std::span<const Contact> present) {
  EndWhere([&](const Contact& contact) { return std::ranges::find(present, contact) == present.end(); });
  for (const Contact& contact : present) {
    if (Find(contact) == _reported.end() && contact.IsUnbroken()) Begin(contact);
  }
}

void TriggerContacts::EndAllOf(const Collider& collider) {
  EndWhere([&](const Contact& contact) { return contact.trigger == &collider || contact.body == &collider; });
}

std::vector<TriggerContacts::Reported>::iterator TriggerContacts::Find(const Contact& contact) {
  return std::ranges::find(_reported, contact, &Reported::contact);
}

void TriggerContacts::Begin(const Contact& contact) {
  _reported.push_back({contact});
  contact.trigger->Object().SendTriggerEnter(*contact.body);
  // If the trigger's handler has ended the contact, the body is told of neither enter nor exit.
  const auto reported = Find(contact);
  if (reported == _reported.end()) return;
  reported->isKnownToBody = true;
  contact.body->Object().SendTriggerEnter(*contact.trigger);
}

}  // namespace engine
