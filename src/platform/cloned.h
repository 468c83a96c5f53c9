/*
 * Holds an object through its base class and lets the holder be copied, without asking the base
 * for a clone method. The converting constructor is where the concrete type is known, so it stores
 * the object along with a pointer to `copyAs` for that type. Copying calls through this pointer,
 * and copy assignment builds on copying and moving.
 */
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace talven {

// Owns an object of some class derived from `Base`, or nothing, and copies as a value does.
template <class Base>
class Cloned {
 public:
  Cloned() = default;
  template <std::derived_from<Base> Derived>
  Cloned(Derived object)
      : object_(std::make_unique<Derived>(std::move(object))), copy_(&copyAs<Derived>) {}

  Cloned(const Cloned& other)
      : object_(other.object_ ? other.copy_(*other.object_) : nullptr), copy_(other.copy_) {}
  // The copy is complete before the move replaces anything, so a copy that throws leaves this
  // object as it was, and self-assignment works.
  Cloned& operator=(const Cloned& other) { return *this = Cloned(other); }
  Cloned(Cloned&&) noexcept = default;
  Cloned& operator=(Cloned&&) noexcept = default;

  explicit operator bool() const { return object_ != nullptr; }
  Base* operator->() { return object_.get(); }
  const Base* operator->() const { return object_.get(); }
  Base& operator*() { return *object_; }
  const Base& operator*() const { return *object_; }

  // Null unless the object is a `Derived`.
  template <class Derived>
  Derived* as() {
    return dynamic_cast<Derived*>(object_.get());
  }
  template <class Derived>
  const Derived* as() const {
    return dynamic_cast<const Derived*>(object_.get());
  }

 private:
  template <class Derived>
  static std::unique_ptr<Base> copyAs(const Base& object) {
    // The cast holds because `copy_` is set together with an object of exactly this `Derived`.
    return std::make_unique<Derived>(static_cast<const Derived&>(object));
  }

  std::unique_ptr<Base> object_;
  // Stays set after a move, but is called only while `object_` is not null.
  std::unique_ptr<Base> (*copy_)(const Base&) = nullptr;
};

}  // namespace talven
