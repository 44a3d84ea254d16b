#pragma once
// State a game session owns (levels reached, flags, settings from remote values, events the
// session's objects listen to) lives in its engine: made on first use in that engine, gone
// with it, so nothing of one engine's game is seen by the next (each test makes its own).
//
// A type keeps such a value under a static handle that holds only its starting value:
//
//   static inline engine::SessionValue<int32_t> FireRateLevel{0};
//
// and reads and writes it like the value itself (FireRateLevel += 1, if (FireRateLevel > 2));
// for a class type, -> and * reach the current engine's value.
#include <cstddef>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// The values of one engine, by the slot of their handle.
class SessionState {
 public:
  SessionState() = default;
  SessionState(const SessionState&) = delete;
  SessionState& operator=(const SessionState&) = delete;
  ~SessionState() { Clear(); }

  template <class T>
  T& Get(size_t slot, const std::optional<T>& initial) {
    if (slot >= values_.size()) values_.resize(slot + 1);
    std::unique_ptr<Value>& value = values_[slot];
    if (!value) {
      if constexpr (!std::is_copy_constructible_v<T>)
        value = std::make_unique<Held<T>>();
      else if constexpr (!std::is_default_constructible_v<T>)
        value = std::make_unique<Held<T>>(*initial);
      else
        value = initial ? std::make_unique<Held<T>>(*initial) : std::make_unique<Held<T>>();
      made_.push_back(slot);
    }
    return static_cast<Held<T>&>(*value).value;
  }

  // Newest first: a value made while another was made may refer to it.
  void Clear() {
    while (!made_.empty()) {
      const size_t slot = made_.back();
      made_.pop_back();
      values_[slot].reset();
    }
  }

 private:
  struct Value {
    virtual ~Value() = default;
  };
  template <class T>
  struct Held : Value {
    Held() = default;
    explicit Held(const T& initial)
      requires std::is_copy_constructible_v<T>
        : value(initial) {}
    T value{};
  };

  std::vector<std::unique_ptr<Value>> values_;
  std::vector<size_t> made_;
};

namespace session_detail {
size_t NextSlot();
}

// The current engine's (Engine::Current(): aborts when there is none).
SessionState& CurrentSession();

template <class T>
class SessionValue {
 public:
  SessionValue() : slot_(session_detail::NextSlot()) {}
  explicit SessionValue(T initial) : initial_(std::move(initial)), slot_(session_detail::NextSlot()) {}
  SessionValue(const SessionValue&) = delete;
  SessionValue& operator=(const SessionValue&) = delete;

  T& get() const { return CurrentSession().Get<T>(slot_, initial_); }
  operator T&() const { return get(); }
  T& operator*() const { return get(); }
  T* operator->() const { return &get(); }

  SessionValue& operator=(const T& value) {
    get() = value;
    return *this;
  }
  template <class U>
  SessionValue& operator=(U&& value) {
    get() = std::forward<U>(value);
    return *this;
  }
  template <class U>
  SessionValue& operator+=(const U& value) {
    get() += value;
    return *this;
  }
  template <class U>
  SessionValue& operator-=(const U& value) {
    get() -= value;
    return *this;
  }
  T& operator++() { return ++get(); }
  T& operator--() { return --get(); }
  T operator++(int) { return get()++; }
  T operator--(int) { return get()--; }

 private:
  std::optional<T> initial_;
  size_t slot_;
};

}  // namespace engine
