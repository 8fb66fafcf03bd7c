/*
 * Carries out ownership, naming and removal notices for components. Insert gives an owned
 * component a rising number and files it by its Interest in hearAll_ and hearWatched_; a change of
 * interest climbs from owner to owner through UpdateReceiver and UpdateInOwner. Notification walks
 * one of those maps, after telling the linked components that the walk would miss. On Free, a
 * component marks itself and what it owns, ends its links and leaves its owner; its destructor
 * then frees what it owns.
 */
#include "platform/classes/component.h"

#include <algorithm>

#include "platform/classes/exceptions.h"

void TObject::Free() {
  BeforeDestruction();
  delete this;
}

// The source is asked to copy itself into this object. With a null source this object's own
// AssignTo(nullptr) runs instead, and the base version then names "nil" as the source in its
// error.
void TPersistent::Assign(const TPersistent* source) {
  if (source) {
    source->AssignTo(this);
    return;
  }
  AssignTo(nullptr);
}

void TPersistent::AssignTo(TPersistent* dest) const {
  const std::string from = dest ? ClassName() : "nil";
  const std::string to = dest ? dest->ClassName() : ClassName();
  throw EConvertError("Cannot assign a " + from + " to a " + to);
}

void TPersistent::DefineProperties(TFiler&) {}

bool IsValidIdent(const std::string& name) {
  if (name.empty()) return false;
  auto isAlpha = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  };
  if (!isAlpha(name[0])) return false;
  return std::all_of(name.begin(), name.end(),
                     [&](char c) { return isAlpha(c) || (c >= '0' && c <= '9'); });
}

std::string UpperCaseAscii(const std::string& text) {
  std::string result = text;
  for (char& c : result)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return result;
}

bool SameTextAscii(const std::string& a, const std::string& b) {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return upper(x) == upper(y); });
}

// The derived part does not exist yet, so the owner announces a component without a name, whose
// virtual calls still reach TComponent's versions.
TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Free() has already detached the component while it was whole; a direct
  // delete detaches it here.
  if (!detached_) {
    Destroying();
    Detach();
  }
  DestroyComponents();
}

void TComponent::BeforeDestruction() {
  if (!state_.Contains(csDestroying)) Destroying();
  Detach();
}

// Links are ended first, while owner_ is still set. The link list is empty by the time the owner's
// round runs, so TellLinkedOfRemoval does not tell the same components again.
void TComponent::Detach() {
  detached_ = true;
  RemoveFreeNotifications();
  if (owner_) owner_->RemoveComponent(this);
}

void TComponent::Destroying() {
  if (state_.Contains(csDestroying)) return;
  state_.Include(csDestroying);
  for (TComponent* component : components_) component->Destroying();
}

void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError("'" + name + "' is not a valid component name");
  if (!name.empty() && owner_) {
    TComponent* other = owner_->FindComponent(name);
    if (other && other != this)
      throw EComponentError("A component named " + name + " already exists");
  }
  // The old key must go before the new one is stored: renaming edit1 to Edit1 gives the key EDIT1
  // both times, and the other order would erase the new entry.
  if (owner_) {
    if (!name_.empty()) owner_->names_.erase(UpperCaseAscii(name_));
    if (!name.empty()) owner_->names_[UpperCaseAscii(name)] = this;
  }
  name_ = name;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return components_[size_t(index)];
}

int TComponent::ComponentIndex() const {
  if (!owner_) return -1;
  const auto& list = owner_->components_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : int(it - list.begin());
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  if (name.empty()) return nullptr;
  auto it = names_.find(UpperCaseAscii(name));
  return it == names_.end() ? nullptr : it->second;
}

// Leaving the old owner first lets a component be inserted again with the same owner without
// clashing with its own name; it then moves to the end of the list.
void TComponent::InsertComponent(TComponent* component) {
  if (component->owner_) component->owner_->RemoveComponent(component);
  if (!component->Name().empty()) {
    TComponent* other = FindComponent(component->Name());
    if (other) throw EComponentError("A component named " + component->Name() + " already exists");
  }
  Insert(component);
  Notification(component, opInsert);
}

// The notice goes out before the removal, so receivers can still find the component through its
// owner.
void TComponent::RemoveComponent(TComponent* component) {
  Notification(component, opRemove);
  Remove(component);
}

void TComponent::Insert(TComponent* component) {
  components_.push_back(component);
  component->owner_ = this;
  component->insertion_ = insertions_++;
  if (!component->name_.empty()) names_[UpperCaseAscii(component->name_)] = component;
  UpdateReceiver(component);
}

void TComponent::Remove(TComponent* component) {
  component->owner_ = nullptr;
  // Searched from the end: components are mostly freed newest first.
  auto it = std::find(components_.rbegin(), components_.rend(), component);
  if (it == components_.rend()) return;
  // The base() of a reverse iterator is one place past the element it refers to, so the step by
  // std::next is needed to erase the found element itself.
  components_.erase(std::next(it).base());
  if (!component->name_.empty()) names_.erase(UpperCaseAscii(component->name_));
  const TNotificationInterest before = Interest();
  receiverErasures_ +=
      hearAll_.erase(component->insertion_) + hearWatched_.erase(component->insertion_);
  UpdateInOwner(before);
}

TNotificationInterest TComponent::Interest() const {
  if (!hearAll_.empty()) return TNotificationInterest::All;
  if (!hearWatched_.empty()) return std::max(ownInterest_, TNotificationInterest::Watched);
  return ownInterest_;
}

void TComponent::SetOwnInterest(TNotificationInterest interest) {
  const TNotificationInterest before = Interest();
  ownInterest_ = interest;
  UpdateInOwner(before);
}

void TComponent::UpdateInOwner(TNotificationInterest before) {
  if (owner_ && Interest() != before) owner_->UpdateReceiver(this);
}

// Interest() is derived from the two maps, so filing one component can raise or lower this one's
// own. If it does, the owner files this one anew, and the climb stops at the first component whose
// interest stays the same.
void TComponent::UpdateReceiver(TComponent* component) {
  const TNotificationInterest before = Interest();
  const TNotificationInterest interest = component->Interest();
  auto file = [&](std::map<uint64_t, TComponent*>& receivers, bool hears) {
    if (hears)
      receivers.emplace(component->insertion_, component);
    else
      receiverErasures_ += receivers.erase(component->insertion_);
  };
  file(hearAll_, interest == TNotificationInterest::All);
  file(hearWatched_, interest >= TNotificationInterest::Watched);
  UpdateInOwner(before);
}

// Remove comes before Free so that the component has no owner when it detaches: this owner sends
// no round for it, though its FreeNotification links are still told.
void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    Remove(last);
    last->Free();
  }
}

// Both sides record the link, so whichever is freed first can take itself off the other's list.
void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  auto add = [](std::vector<TComponent*>& list, TComponent* c) {
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
  };
  add(freeNotifies_, component);
  add(component->freeNotifies_, this);
  state_.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  auto drop = [](std::vector<TComponent*>& list, TComponent* c) {
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
  };
  drop(freeNotifies_, component);
  drop(component->freeNotifies_, this);
}

// Each link is taken out on both sides before the call, and the list is read afresh each time,
// because a receiver may change links while it is told.
void TComponent::RemoveFreeNotifications() {
  while (!freeNotifies_.empty()) {
    TComponent* other = freeNotifies_.back();
    freeNotifies_.pop_back();
    other->freeNotifies_.erase(
        std::remove(other->freeNotifies_.begin(), other->freeNotifies_.end(), this),
        other->freeNotifies_.end());
    other->Notification(this, opRemove);
  }
}

void TComponent::SetComponentStateFlag(TComponentStateFlag flag, bool on) {
  if (on)
    state_.Include(flag);
  else
    state_.Exclude(flag);
}

void TComponent::SetDesigning(bool designing, bool ownedToo) {
  SetComponentStateFlag(csDesigning, designing);
  if (ownedToo)
    for (TComponent* component : components_) component->SetDesigning(designing, true);
}

void TComponent::Loaded() { state_.Exclude(csLoading); }

void TComponent::Notification(TComponent* component, TOperation operation) {
  const bool watched = component && component->IsWatched();
  if (operation == opRemove && component) {
    RemoveFreeNotification(component);
    TellLinkedOfRemoval(component, watched);
  }
  // A receiver may insert and free components while it is told: those
  // inserted meanwhile are not told, those freed before their turn are not.
  std::map<uint64_t, TComponent*>& receivers = watched ? hearWatched_ : hearAll_;
  // Components inserted during the round get numbers from end upwards. Insertions leave map
  // iterators valid but an erasure may not, so after one the place is found again by number: with
  // receivers 3, 5 and 8, if telling 3 frees 5, upper_bound(3) gives 8.
  const uint64_t end = insertions_;
  auto next = receivers.begin();
  while (next != receivers.end() && next->first < end) {
    const uint64_t insertion = next->first;
    const uint64_t erasures = receiverErasures_;
    next->second->Notification(component, operation);
    next = erasures == receiverErasures_ ? std::next(next) : receivers.upper_bound(insertion);
  }
}

// The round reaches only components whose interest is at least told. So the removal of a watched
// component is told here to linked ones of interest Links, and that of another component also to
// those of interest Watched.
void TComponent::TellLinkedOfRemoval(TComponent* component, bool watched) {
  const TNotificationInterest told =
      watched ? TNotificationInterest::Watched : TNotificationInterest::All;
  std::vector<TComponent*> linked;
  for (TComponent* other : component->freeNotifies_)
    if (other->Interest() < told && OwnsIndirectly(other)) linked.push_back(other);
  const std::vector<TComponent*>& links = component->freeNotifies_;
  // The copy is needed because the calls change freeNotifies_. Its pointers are only compared, not
  // followed, until they are found still in the list.
  for (TComponent* other : linked) {
    // One told before may have freed it or dropped the link.
    if (std::find(links.begin(), links.end(), other) == links.end()) continue;
    other->RemoveFreeNotification(component);
    other->Notification(component, opRemove);
  }
}

bool TComponent::OwnsIndirectly(const TComponent* component) const {
  for (const TComponent* owner = component->owner_; owner; owner = owner->owner_)
    if (owner == this) return true;
  return false;
}
