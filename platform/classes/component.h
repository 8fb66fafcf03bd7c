// The component model: objects, persistent objects and components.
//
// A component may have an owner; the owner frees every component it owns when
// it is freed itself. A component that refers to another one it does not own
// asks it (FreeNotification) to be told when it goes; the notification arrives
// through Notification(component, opRemove). Inserting and removing owned
// components are announced to the owner, which passes the announcement on to
// every component it owns.
//
// An owner keeps its components in insertion order, indexed by name, and
// tells of insertions and removals only the owned components that can react.
// What a class's Notification acts on is its TNotificationInterest: All for
// an override unless its class declares less through kNotificationInterest;
// Links for TComponent's own, which only drops the FreeNotification link to a
// component removed. A component hears what it or anything it owns needs:
// every insertion and removal (All), those of watched components such as the
// printer settings (Watched), or only the removal of components it is linked
// to, which the owner tells it of directly (Links). Interests are taken from
// the class by NewComponent<T>, the way streams create components; a
// component made otherwise hears everything. So owning N components whose
// classes declare their interest costs O(N log N), not O(N^2).
//
// Components are freed with Free(), which sends the notifications while the
// object is still whole (so a receiver can still tell its class), then
// deletes it. Deleting a component directly also works, but the receivers then
// see only its TComponent part.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class TFiler;

class TObject {
 public:
  virtual ~TObject() = default;
  virtual std::string ClassName() const { return "TObject"; }

  // Runs the last steps that need the whole object, then deletes it.
  void Free();

 protected:
  virtual void BeforeDestruction() {}
};

// Declares ClassName for a class of the library or of the components.
#define ZELKOVA_CLASS_NAME(Name) \
  std::string ClassName() const override { return #Name; }

class TPersistent : public TObject {
 public:
  ZELKOVA_CLASS_NAME(TPersistent)

  // Copies Source into this object; the base raises EConvertError.
  virtual void Assign(const TPersistent* source);
  // Lets the object store values that are not published properties.
  virtual void DefineProperties(TFiler& filer);

 protected:
  virtual void AssignTo(TPersistent* dest) const;
};

// The source of an Assign as a T, or null: a source of exactly that class is
// recognised without the full cast that derived classes need.
template <class T>
const T* AssignedAs(const TPersistent* source) {
  if (source && typeid(*source) == typeid(T)) return static_cast<const T*>(source);
  return dynamic_cast<const T*>(source);
}

enum TOperation { opInsert, opRemove };

// What of its owner's insertions and removals a component has to hear, in
// increasing order.
enum class TNotificationInterest {
  Links,    // removals of components it is linked to by FreeNotification
  Watched,  // those, and insertions and removals of watched components
  All,      // every insertion and removal
};

enum TComponentStateFlag : unsigned {
  csLoading = 1u << 0,
  csReading = 1u << 1,
  csWriting = 1u << 2,
  csDestroying = 1u << 3,
  csDesigning = 1u << 4,
  csAncestor = 1u << 5,
  csUpdating = 1u << 6,
  csFixups = 1u << 7,
  csFreeNotification = 1u << 8,
};

class TComponentState {
 public:
  bool Contains(TComponentStateFlag flag) const { return (bits_ & flag) != 0; }
  void Include(TComponentStateFlag flag) { bits_ |= flag; }
  void Exclude(TComponentStateFlag flag) { bits_ &= ~unsigned(flag); }
  bool Empty() const { return bits_ == 0; }

 private:
  unsigned bits_ = 0;
};

class TComponent : public TPersistent {
 public:
  ZELKOVA_CLASS_NAME(TComponent)

  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  TComponent* Owner() const { return owner_; }

  const std::string& Name() const { return name_; }
  // Raises EComponentError for a name that is not an identifier or that
  // another component of the same owner already has.
  virtual void SetName(const std::string& name);

  int ComponentCount() const { return int(components_.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  // The owned component of that name, compared without ASCII letter case.
  TComponent* FindComponent(const std::string& name) const;

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  // Frees every owned component, the last one first.
  void DestroyComponents();

  // Asks this component to call component->Notification(this, opRemove) when
  // it is freed. The request is mutual, as in any owner-less link.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  const TComponentState& ComponentState() const { return state_; }
  // For the filer and the designer: marks reading, loading, writing, design.
  void SetComponentStateFlag(TComponentStateFlag flag, bool on);
  // Sets or clears csDesigning on this component and, optionally, every
  // component it owns.
  void SetDesigning(bool designing, bool ownedToo = true);

  // Called once all stored values of the component have been read.
  virtual void Loaded();
  // What creating and reading this component costs a reader, in units of a
  // plain component's cost (TReader::kMaxReadCost bounds one read).
  virtual int ReadCost() const { return 1; }

  // Design position of a non-visual component: Left in the low and Top in
  // the high 16 bits.
  int32_t DesignInfo() const { return designInfo_; }
  void SetDesignInfo(int32_t value) { designInfo_ = value; }

  intptr_t Tag = 0;

  // Streaming hooks (component_streaming.cpp). DefineProperties stores the
  // design position as "Left" and "Top" when they are not 0. GetChildren
  // lists the components written inside this one's entry; for the root that
  // is, by default, every owned component that has no parent. A component
  // read inside another one's entry is given that one by SetParentComponent.
  void DefineProperties(TFiler& filer) override;
  virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root);
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent*) {}

  // Sent to the owner on insertion and removal of an owned component, and to
  // every component that asked for FreeNotification when this one is freed.
  virtual void Notification(TComponent* component, TOperation operation);
  // True for a component whose insertion and removal components of interest
  // Watched hear of.
  virtual bool IsWatched() const { return false; }

  template <class T>
  friend T* NewComponent(TComponent* owner);

 protected:
  void BeforeDestruction() override;
  // Marks this component and everything it owns as being destroyed.
  void Destroying();

 private:
  void Insert(TComponent* component);
  void Remove(TComponent* component);
  void RemoveFreeNotifications();
  void Detach();
  // What this component and those it owns have to hear.
  TNotificationInterest Interest() const;
  void SetOwnInterest(TNotificationInterest interest);
  // Files an owned component among the receivers its interest asks for, then
  // this component with its owner when that changed its own interest.
  void UpdateReceiver(TComponent* component);
  void UpdateInOwner(TNotificationInterest before);
  // Tells the components this one owns, directly or further down, that are
  // linked to component but not told by the round below, of its removal.
  void TellLinkedOfRemoval(TComponent* component, bool watched);
  bool OwnsIndirectly(const TComponent* component) const;

  TComponent* owner_ = nullptr;
  std::string name_;
  std::vector<TComponent*> components_;
  // The owned components by upper-cased name, and those told of insertions
  // and removals by their insertion number.
  std::unordered_map<std::string, TComponent*> names_;
  // The owned components of interest All, and of interest Watched or All, by
  // insertion number.
  std::map<uint64_t, TComponent*> hearAll_;
  std::map<uint64_t, TComponent*> hearWatched_;
  // Counts removals from those maps: a notification round moves on from its
  // place in its map only while none happened.
  uint64_t receiverErasures_ = 0;
  uint64_t insertions_ = 0;
  // This component's insertion number with its owner.
  uint64_t insertion_ = 0;
  TNotificationInterest ownInterest_ = TNotificationInterest::All;
  std::vector<TComponent*> freeNotifies_;
  TComponentState state_;
  int32_t designInfo_ = 0;
  bool detached_ = false;
};

// What the Notification of class C acts on; a class that overrides it
// declares less than All by specialising this next to its declaration.
template <class C>
inline constexpr TNotificationInterest kNotificationInterest = TNotificationInterest::All;
template <>
inline constexpr TNotificationInterest kNotificationInterest<TComponent> =
    TNotificationInterest::Links;

template <class Member>
struct MemberClass;
template <class C, class Type>
struct MemberClass<Type C::*> {
  using type = C;
};
// The class that declares the Notification of T, and what that one acts on
// (All when T does not make it public).
template <class T>
using NotificationClass = typename MemberClass<decltype(&T::Notification)>::type;
template <class T>
inline constexpr TNotificationInterest kNotificationInterestOf = [] {
  if constexpr (requires { &T::Notification; })
    return kNotificationInterest<NotificationClass<T>>;
  else
    return TNotificationInterest::All;
}();

// True when T neither overrides nor hides TComponent's Notification.
template <class T>
concept KeepsBaseNotification = requires {
  requires std::same_as<NotificationClass<T>, TComponent>;
};

// A new T owned by owner, which tells it only of what its class's
// Notification acts on.
template <class T>
T* NewComponent(TComponent* owner) {
  T* component = new T(owner);
  component->SetOwnInterest(kNotificationInterestOf<T>);
  return component;
}

// Frees a component (or any TObject) held by a smart pointer.
struct FreeDeleter {
  void operator()(TObject* object) const {
    if (object) object->Free();
  }
};
template <class T>
using TOwned = std::unique_ptr<T, FreeDeleter>;

// True when Name is a valid identifier: a letter or '_' followed by letters,
// digits or '_' (ASCII).
bool IsValidIdent(const std::string& name);
// Upper-cases the ASCII letters a to z only, byte by byte.
std::string UpperCaseAscii(const std::string& text);
// Whether the two are equal but for the case of ASCII letters.
bool SameTextAscii(const std::string& a, const std::string& b);
