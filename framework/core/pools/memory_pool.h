#pragma once

#include <concepts>
#include <memory>
#include <mutex>
#include <vector>

namespace framework {

class IPoolable {
 public:
  virtual ~IPoolable() = default;
  /// Back to the state of a new object.
  virtual void Reset() = 0;
};

/// Reuses plain objects. Any thread may call it.
template <std::derived_from<IPoolable> T>
class MemoryPool {
 public:
  /// Starts with that many objects, and makes more when they run out.
  explicit MemoryPool(int maxCount) {
    for (int i = 0; i < maxCount; ++i) _items.push_back(std::make_unique<T>());
  }

  std::unique_ptr<T> Get() {
    const std::scoped_lock lock(_sync);
    if (_items.empty()) return std::make_unique<T>();
    std::unique_ptr<T> item = std::move(_items.back());
    _items.pop_back();
    return item;
  }

  void Free(std::unique_ptr<T> item) {
    const std::scoped_lock lock(_sync);
    item->Reset();
    _items.push_back(std::move(item));
  }

 private:
  std::vector<std::unique_ptr<T>> _items;
  std::mutex _sync;
};

}  // namespace framework
