/*
 * Pins down how TComponent handles ownership, notifications, names and state flags. An owner frees
 * what it owns and passes word of insertions and removals on to it, while FreeNotification links
 * components that do not own each other. Listener and SiblingFreer override Notification to watch
 * or disturb that traffic, and Counted tracks how many of its instances are alive. Where a test
 * compares a pointer after Free, it uses only the address.
 */
#include "platform/classes/component.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/classes/exceptions.h"

namespace {

// Records every notification it receives.
class Listener : public TComponent {
 public:
  using TComponent::TComponent;
  struct Seen {
    TComponent* component;
    TOperation operation;
    bool wasListener;  // the sender still had its full class when told
  };
  std::vector<Seen> seen;
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    // The cast has to happen now, because the sender may be gone when a test looks at the record.
    // Once the Listener part is destroyed the cast gives nullptr, so true shows that the notice
    // came before that.
    seen.push_back({component, operation, dynamic_cast<Listener*>(component) != nullptr});
  }
};

// One counter serves all Counted objects, so a test sets it to zero before creating its own.
int& LiveCount() {
  static int count = 0;
  return count;
}

class Counted : public TComponent {
 public:
  explicit Counted(TComponent* owner) : TComponent(owner) { ++LiveCount(); }
  ~Counted() override { --LiveCount(); }
};

}  // namespace

TEST(ComponentTest, OwnerFreesOwnedComponents) {
  LiveCount() = 0;
  auto* owner = new TComponent(nullptr);
  new Counted(owner);
  auto* second = new Counted(owner);
  // This one belongs to second, so it is among the 3 alive but not among the owner's 2. It is
  // freed when second is.
  new Counted(second);
  EXPECT_EQ(LiveCount(), 3);
  EXPECT_EQ(owner->ComponentCount(), 2);
  owner->Free();
  EXPECT_EQ(LiveCount(), 0);
}

TEST(ComponentTest, OwnerIsToldOfInsertionAndRemovalAndPassesItOn) {
  TOwned<Listener> owner(new Listener(nullptr));
  auto* sibling = new Listener(owner.get());
  auto* child = new TComponent(owner.get());
  ASSERT_FALSE(owner->seen.empty());
  // The last record is the one to check, since the owner was also told about sibling earlier.
  EXPECT_EQ(owner->seen.back().component, child);
  EXPECT_EQ(owner->seen.back().operation, opInsert);
  EXPECT_EQ(sibling->seen.back().component, child);
  child->Free();
  EXPECT_EQ(owner->seen.back().operation, opRemove);
  EXPECT_EQ(sibling->seen.back().component, child);
  EXPECT_EQ(owner->ComponentCount(), 1);
}

// Decided at compile time. Counted adds only a constructor and a destructor and so keeps the base
// Notification, while Listener overrides it.
static_assert(KeepsBaseNotification<TComponent>);
static_assert(KeepsBaseNotification<Counted>);
static_assert(!KeepsBaseNotification<Listener>);

// Components of a class that keeps the base Notification, as a stream makes
// them, are left out of the owner's notifications; what the notifications did
// for them must still happen.
TEST(ComponentTest, APlainComponentStillPassesNotificationsOnToWhatItOwns) {
  TOwned<TComponent> owner(new TComponent(nullptr));
  auto* plain = NewComponent<TComponent>(owner.get());
  auto* listener = new Listener(plain);
  // The owner does not notify plain itself, yet the news has to reach listener, which sits one
  // level further down.
  auto* inserted = new TComponent(owner.get());
  ASSERT_FALSE(listener->seen.empty());
  EXPECT_EQ(listener->seen.back().component, inserted);
  EXPECT_EQ(listener->seen.back().operation, opInsert);
}

TEST(ComponentTest, RemovalFromTheOwnerDropsTheFreeNotificationOfAPlainSibling) {
  TOwned<TComponent> owner(new TComponent(nullptr));
  auto* plain = NewComponent<TComponent>(owner.get());
  TOwned<Listener> removed(new Listener(owner.get()));
  removed->FreeNotification(plain);
  owner->RemoveComponent(removed.get());
  // Drops whatever the set-up and the removal recorded, so that a later entry can only come from
  // freeing plain.
  removed->seen.clear();
  plain->Free();
  EXPECT_TRUE(removed->seen.empty()) << "the link should have gone with the removal";
}

// Frees its next sibling when told of an insertion.
class SiblingFreer : public TComponent {
 public:
  using TComponent::TComponent;
  TComponent* victim = nullptr;
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    // The pointer is cleared before Free runs, so notifications sent during the Free, and later
    // insertions, find no victim and cannot free it twice.
    if (operation == opInsert && victim && component != victim)
      std::exchange(victim, nullptr)->Free();
  }
};

TEST(ComponentTest, AComponentFreedWhileTheOwnerTellsOthersIsNotTold) {
  TOwned<TComponent> owner(new TComponent(nullptr));
  auto* freer = new SiblingFreer(owner.get());
  auto* survivor = new Listener(owner.get());
  // The victim is still null while this Listener is being constructed, so its own insertion frees
  // nothing.
  freer->victim = new Listener(owner.get());
  survivor->seen.clear();
  // The owner tells freer first, which frees the last component while the owner is still going
  // through its list. The owner must skip the freed one and still reach survivor. Freer, survivor
  // and inserted make up the count of 3.
  auto* inserted = new TComponent(owner.get());
  EXPECT_EQ(owner->ComponentCount(), 3);
  ASSERT_FALSE(survivor->seen.empty());
  EXPECT_EQ(survivor->seen.back().component, inserted);
}

TEST(ComponentTest, FreeNotificationReachesTheAskerWhileTheSenderIsWhole) {
  TOwned<Listener> watcher(new Listener(nullptr));
  auto* watched = new Listener(nullptr);
  watched->FreeNotification(watcher.get());
  watched->Free();
  // Neither component has an owner, so the request is the only link between them and exactly one
  // notice is due.
  ASSERT_EQ(watcher->seen.size(), 1u);
  EXPECT_EQ(watcher->seen[0].component, watched);
  EXPECT_EQ(watcher->seen[0].operation, opRemove);
  EXPECT_TRUE(watcher->seen[0].wasListener);
}

// There is no result to inspect: a request left behind would make watched call into freed memory,
// which shows as a crash or a sanitizer report.
TEST(ComponentTest, FreeingTheAskerCancelsTheRequest) {
  auto* watcher = new Listener(nullptr);
  TOwned<Listener> watched(new Listener(nullptr));
  watched->FreeNotification(watcher);
  watcher->Free();
  watched.reset();  // must not reach the freed watcher
  SUCCEED();
}

TEST(ComponentTest, NamesAreIdentifiersAndUniquePerOwner) {
  TOwned<TComponent> owner(new TComponent(nullptr));
  auto* a = new TComponent(owner.get());
  auto* b = new TComponent(owner.get());
  a->SetName("qvPrev1");
  // Names clash regardless of case, and FindComponent below ignores case in the same way.
  EXPECT_THROW(b->SetName("QVPREV1"), EComponentError);
  EXPECT_THROW(b->SetName("1abc"), EComponentError);
  EXPECT_THROW(b->SetName("a b"), EComponentError);
  b->SetName("_b2");
  EXPECT_EQ(owner->FindComponent("QvPrev1"), a);
  EXPECT_EQ(owner->FindComponent("none"), nullptr);
}

TEST(ComponentTest, StateFlagsAndLoaded) {
  TOwned<TComponent> owner(new TComponent(nullptr));
  auto* child = new TComponent(owner.get());
  owner->SetDesigning(true);
  EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
  owner->SetComponentStateFlag(csLoading, true);
  owner->SetComponentStateFlag(csReading, true);
  // Loaded clears csLoading only; csReading has to be cleared by whoever set it.
  owner->Loaded();
  EXPECT_FALSE(owner->ComponentState().Contains(csLoading));
  EXPECT_TRUE(owner->ComponentState().Contains(csReading));
}

TEST(ComponentTest, UpperCaseAsciiLeavesOtherBytesAlone) {
  EXPECT_EQ(UpperCaseAscii("canon mf4570dn"), "CANON MF4570DN");
  // In UTF-8 the bytes of these full-width letters are all 80 hexadecimal or above, outside the
  // range 61 to 7A of a to z, so bytewise conversion leaves them whole.
  EXPECT_EQ(UpperCaseAscii("ａｃｒｏｂａｔ"), "ａｃｒｏｂａｔ");
}
