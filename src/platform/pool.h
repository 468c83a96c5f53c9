#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

namespace talven {

// Refers to an instance in a Pool. It stays safe to ask about after the instance is destroyed, and
// means the same in a copy of the pool. A default handle refers to nothing.
template <class T>
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

// The live instances of one kind. Adding and destroying never move an instance, so a reference is
// good until its own instance has been destroyed and another one added.
template <class T>
class Pool {
 public:
  Handle<T> add(T instance) {
    if (free_.empty()) {
      free_.push_back(static_cast<std::uint32_t>(slots_.size()));
      slots_.push_back({std::move(instance)});
    } else {
      slots_[free_.back()].instance = std::move(instance);
    }
    const Handle<T> handle{free_.back(), slots_[free_.back()].generation};
    free_.pop_back();
    order_.push_back(handle);
    return handle;
  }

  // Counts at once. Does nothing for an instance that is already gone.
  void destroy(Handle<T> handle) {
    if (!exists(handle)) return;
    ++slots_[handle.index].generation;
    free_.push_back(handle.index);
    std::erase(order_, handle);
  }

  bool exists(Handle<T> handle) const {
    return handle.index < slots_.size() && slots_[handle.index].generation == handle.generation;
  }

  // Null when the instance does not exist.
  T* find(Handle<T> handle) { return exists(handle) ? &slots_[handle.index].instance : nullptr; }
  const T* find(Handle<T> handle) const {
    return exists(handle) ? &slots_[handle.index].instance : nullptr;
  }

  // For an instance that must exist.
  T& operator[](Handle<T> handle) { return const_cast<T&>(std::as_const(*this)[handle]); }
  const T& operator[](Handle<T> handle) const {
    assert(exists(handle));
    return slots_[handle.index].instance;
  }

  // In creation order.
  const std::vector<Handle<T>>& handles() const { return order_; }
  std::size_t size() const { return order_.size(); }

  // Visits the instances in creation order. `visit` may add instances, which are not visited, and
  // destroy any, which then are not either.
  template <class Visit>
  void forEach(Visit visit) {
    for (const Handle<T> handle : std::vector(order_)) {
      if (T* instance = find(handle)) visit(*instance);
    }
  }
  template <class Visit>
  void forEach(Visit visit) const {
    for (const Handle<T> handle : order_) visit((*this)[handle]);
  }

  // Visits the instances from the greatest `depth` to the least, equals in creation order.
  template <class Visit>
  void backToFront(Visit visit) const {
    std::vector<const T*> sorted;
    forEach([&](const T& instance) { sorted.push_back(&instance); });
    std::ranges::stable_sort(sorted, [](const T* a, const T* b) { return a->depth > b->depth; });
    for (const T* instance : sorted) visit(*instance);
  }

 private:
  struct Slot {
    T instance;
    std::uint32_t generation = 1;
  };

  std::deque<Slot> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<Handle<T>> order_;
};

}  // namespace talven
