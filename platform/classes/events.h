// Events are method references: the code of a method together with the object
// it runs on. An event is called only when assigned. The method's name is kept
// so that a component stream can store the binding and bind it again by name
// to a published method of the root component.
#pragma once

#include <functional>
#include <string>
#include <utility>

class TObject;

template <typename... Args>
class TEvent {
 public:
  TEvent() = default;

  template <class T>
  TEvent(T* object, void (T::*method)(Args...), std::string methodName = {})
      : data_(object),
        methodName_(std::move(methodName)),
        code_([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); }) {}

  TEvent(const TObject* data, std::function<void(Args...)> code, std::string methodName = {})
      : data_(data), methodName_(std::move(methodName)), code_(std::move(code)) {}

  bool Assigned() const { return static_cast<bool>(code_); }
  explicit operator bool() const { return Assigned(); }

  // The object the method runs on; nullptr for a free function or lambda.
  const TObject* Data() const { return data_; }
  const std::string& MethodName() const { return methodName_; }

  void operator()(Args... args) const { code_(std::forward<Args>(args)...); }

 private:
  const TObject* data_ = nullptr;
  std::string methodName_;
  std::function<void(Args...)> code_;
};

using TNotifyEvent = TEvent<TObject*>;
