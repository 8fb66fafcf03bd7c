// Declaring the published properties, methods and fields of a class.
//
// A class declares, once, in its .cpp file, what the component streams store
// of it. The builder registers the class under its name (and, for a component
// constructible from its owner, a factory, so that a stream can create it by
// class name) and records each property with its accessors:
//
//   namespace {
//   [[maybe_unused]] const auto kPublished =
//       PublishedProperties<TqvPrev>("TqvPrev", "TCustomqvPrev")
//           .Component("qvSetPrinter", &TqvPrev::qvSetPrinter, &TqvPrev::SetqvSetPrinter)
//           .Integer("LeftMargin", &TqvPrev::LeftMargin, &TqvPrev::SetLeftMargin, noDefault)
//           .Set("BtnOptions", &TqvPrev::FBtnOptions, &TqvPrev::FBtnOptions,
//                {"boPrintBtn", "boPrinterSetBtn", ...}, noDefault)
//           .Enumeration("ZoomType", &TqvPrev::FZoomType, &TqvPrev::FZoomType,
//                        {"ztWholePage", "ztPageWidth", "ztOther"}, noDefault)
//           .Integer("PaperColor", &TqvPrev::FPaperColor, &TqvPrev::FPaperColor, noDefault)
//           .Idents(ColorIdents())
//           .String("Title", &TqvPrev::Title, &TqvPrev::SetTitle)
//           .Class("FormIcon", &TqvPrev::FormIcon)
//           .Event("OnPrint", &TqvPrev::OnPrint);
//   }
//
// Getters and setters are member functions (a getter may be non-const), data
// members (the property is then its field) or callables taking the object.
// The reader sets every property through its setter, in stream order; class
// and collection properties are read into the object the getter returns.
// Ordinal properties take an optional default (noDefault: always written); a
// set is a bit mask, bit i for member i. Idents and Stored modify the property
// declared just before them.
//
// A form declares the fields the reader fills with the components of those
// names and the methods events are bound to by name:
//
//   PublishedProperties<TForm1>("TForm1", "TForm")
//       .Field("SpeedButton1", &TForm1::SpeedButton1)
//       .Method("SpeedButton1Click", &TForm1::SpeedButton1Click);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/classes/class_registry.h"
#include "platform/classes/component.h"
#include "platform/classes/events.h"
#include "platform/classes/exceptions.h"
#include "platform/classes/published_property.h"

namespace published_detail {

// The value type a setter takes.
template <class S>
struct SetterArg {
  using type = void;  // a callable: the value is passed as it comes
};
template <class C, class A>
struct SetterArg<void (C::*)(A)> {
  using type = std::remove_cvref_t<A>;
};
template <class C, class A>
struct SetterArg<void (C::*)(A) noexcept> {
  using type = std::remove_cvref_t<A>;
};

template <class T, class S>
struct SetterValue {
  using type = typename SetterArg<S>::type;
};
template <class T, class S>
requires std::is_member_object_pointer_v<S>
struct SetterValue<T, S> {
  using type = std::remove_cvref_t<decltype(std::declval<T&>().*std::declval<S>())>;
};

template <class T>
T& Self(const TObject& object) {
  auto* self = dynamic_cast<const T*>(&object);
  if (!self) throw EInvalidCast("The property table does not belong to " + object.ClassName());
  return const_cast<T&>(*self);
}

template <class T, class G>
decltype(auto) Get(G get, const TObject& object) {
  return std::invoke(get, Self<T>(object));
}

template <class T, class S, class V>
void Set(S set, TObject& object, V&& value) {
  T& self = Self<T>(object);
  using Target = typename SetterValue<T, S>::type;
  if constexpr (std::is_member_object_pointer_v<S>)
    self.*set = static_cast<Target>(value);
  else if constexpr (std::is_void_v<Target>)
    std::invoke(set, self, std::forward<V>(value));
  else
    std::invoke(set, self, static_cast<Target>(value));
}

template <class P>
auto* AsPointer(P&& value) {
  if constexpr (std::is_pointer_v<std::remove_cvref_t<P>>)
    return value;
  else
    return &value;
}

}  // namespace published_detail

template <class T>
class PublishedProperties {
 public:
  PublishedProperties(const std::string& className, const std::string& parentName)
      : info_(&RegisterClassInfo(className, parentName)) {
    if constexpr (std::is_base_of_v<TComponent, T> && std::is_constructible_v<T, TComponent*>)
      info_->create = [](TComponent* owner) -> TComponent* { return NewComponent<T>(owner); };
  }

  template <class G, class S>
  PublishedProperties& Integer(const std::string& name, G get, S set,
                               std::optional<int64_t> defaultValue) {
    return Ordinal(name, TPropertyKind::Integer, get, set, {}, defaultValue);
  }
  template <class G, class S>
  PublishedProperties& Boolean(const std::string& name, G get, S set,
                               std::optional<bool> defaultValue) {
    std::optional<int64_t> ordinal;
    if (defaultValue) ordinal = *defaultValue ? 1 : 0;
    return Ordinal(name, TPropertyKind::Boolean, get, set, {}, ordinal);
  }
  template <class G, class S>
  PublishedProperties& Enumeration(const std::string& name, G get, S set,
                                   std::vector<std::string> valueNames,
                                   std::optional<int64_t> defaultValue) {
    return Ordinal(name, TPropertyKind::Enumeration, get, set, std::move(valueNames), defaultValue);
  }
  template <class G, class S>
  PublishedProperties& Set(const std::string& name, G get, S set,
                           std::vector<std::string> memberNames,
                           std::optional<int64_t> defaultValue) {
    return Ordinal(name, TPropertyKind::Set, get, set, std::move(memberNames), defaultValue);
  }

  template <class G, class S>
  PublishedProperties& String(const std::string& name, G get, S set) {
    TPropertyInfo& p = Add(name, TPropertyKind::String);
    p.getString = [get](const TObject& o) { return std::string(published_detail::Get<T>(get, o)); };
    p.setString = [set](TObject& o, const std::string& v) { published_detail::Set<T>(set, o, v); };
    return *this;
  }

  template <class G, class S>
  PublishedProperties& Float(const std::string& name, G get, S set) {
    TPropertyInfo& p = Add(name, TPropertyKind::Float);
    p.getFloat = [get](const TObject& o) { return double(published_detail::Get<T>(get, o)); };
    p.setFloat = [set](TObject& o, double v) { published_detail::Set<T>(set, o, v); };
    return *this;
  }

  // A nested persistent object (TFont, TIcon, a scroll bar): its own
  // properties are stored under "Name.Property".
  template <class G>
  PublishedProperties& Class(const std::string& name, G get) {
    TPropertyInfo& p = Add(name, TPropertyKind::Class);
    p.getObject = [get](const TObject& o) -> TPersistent* {
      return published_detail::AsPointer(published_detail::Get<T>(get, o));
    };
    return *this;
  }

  // A collection (TCollection or a descendant): stored as its items.
  template <class G>
  PublishedProperties& Collection(const std::string& name, G get) {
    TPropertyInfo& p = Add(name, TPropertyKind::Collection);
    p.getObject = [get](const TObject& o) -> TPersistent* {
      return published_detail::AsPointer(published_detail::Get<T>(get, o));
    };
    return *this;
  }

  // A reference to another component, stored as "Name" or "Owner.Name" and
  // set once the whole stream has been read.
  template <class G, class S>
  PublishedProperties& Component(const std::string& name, G get, S set) {
    TPropertyInfo& p = Add(name, TPropertyKind::Component);
    p.getComponent = [get](const TObject& o) -> TComponent* {
      return published_detail::Get<T>(get, o);
    };
    p.setComponent = [set](TObject& o, TComponent* component) {
      using Target = typename published_detail::SetterValue<T, S>::type;
      if constexpr (std::is_void_v<Target>) {
        published_detail::Set<T>(set, o, component);
      } else {
        auto typed = dynamic_cast<Target>(component);
        if (component && !typed) return false;
        published_detail::Set<T>(set, o, typed);
      }
      return true;
    };
    return *this;
  }

  // An event held in a public TEvent member.
  template <class C, class... A>
  PublishedProperties& Event(const std::string& name, TEvent<A...> C::*member) {
    return Event(
        name, [member](T& self) -> const TEvent<A...>& { return self.*member; },
        [member](T& self, const TEvent<A...>& e) { self.*member = e; });
  }
  // An event with a getter returning the TEvent and a setter taking one.
  template <class G, class S>
  PublishedProperties& Event(const std::string& name, G get, S set) {
    using EventType = std::remove_cvref_t<std::invoke_result_t<G, T&>>;
    TPropertyInfo& p = Add(name, TPropertyKind::Event);
    p.eventType = typeid(EventType);
    p.getEvent = [get](const TObject& o) {
      const EventType& e = std::invoke(get, published_detail::Self<T>(o));
      return std::make_pair(e.Data(), e.Assigned() ? e.MethodName() : std::string());
    };
    p.setEvent = [set](TObject& o, const TPublishedMethod* method, TObject* root) {
      EventType e;
      if (method) method->bind(root, &e);
      std::invoke(set, published_detail::Self<T>(o), e);
    };
    return *this;
  }

  // Integer constants stored by name (for the integer property just declared).
  PublishedProperties& Idents(std::vector<TIdentMapEntry> idents) {
    Last().idents = std::move(idents);
    return *this;
  }
  // Writes the property just declared only when predicate(object) is true.
  template <class P>
  PublishedProperties& Stored(P predicate) {
    Last().stored = [predicate](const TObject& o) {
      return bool(std::invoke(predicate, published_detail::Self<T>(o)));
    };
    return *this;
  }

  template <class C, class... A>
  PublishedProperties& Method(const std::string& name, void (C::*method)(A...)) {
    info_->methods.push_back(
        TPublishedMethod{name, typeid(TEvent<A...>), [name, method](TObject* root, void* event) {
                           C* self = &published_detail::Self<T>(*root);
                           *static_cast<TEvent<A...>*>(event) = TEvent<A...>(self, method, name);
                         }});
    return *this;
  }

  template <class C, class F>
  PublishedProperties& Field(const std::string& name, F* C::*member) {
    info_->fields.push_back(TPublishedField{name, [member](TObject& root, TComponent* component) {
                                              auto* typed = dynamic_cast<F*>(component);
                                              if (component && !typed) return false;
                                              published_detail::Self<T>(root).*member = typed;
                                              return true;
                                            }});
    return *this;
  }

 private:
  template <class G, class S>
  PublishedProperties& Ordinal(const std::string& name, TPropertyKind kind, G get, S set,
                               std::vector<std::string> valueNames,
                               std::optional<int64_t> defaultValue) {
    TPropertyInfo& p = Add(name, kind);
    p.valueNames = std::move(valueNames);
    p.ordinalDefault = defaultValue;
    p.getOrdinal = [get](const TObject& o) {
      return static_cast<int64_t>(published_detail::Get<T>(get, o));
    };
    p.setOrdinal = [set](TObject& o, int64_t v) { published_detail::Set<T>(set, o, v); };
    return *this;
  }

  TPropertyInfo& Add(const std::string& name, TPropertyKind kind) {
    info_->properties.push_back(TPropertyInfo{});
    TPropertyInfo& p = info_->properties.back();
    p.name = name;
    p.kind = kind;
    return p;
  }

  TPropertyInfo& Last() {
    if (info_->properties.empty())
      throw EInvalidOperation("Idents or Stored given before any property of " + info_->name);
    return info_->properties.back();
  }

  TClassInfo* info_;
};
