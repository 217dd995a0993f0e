#pragma once
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

// FNV-1a over the values added, eight bytes each. A struct is added through the
// `hashState(StateHash&, const Struct&)` written beside it.
class StateHash {
 public:
  template <class... Values>
  void add(const Values&... values) {
    (addOne(values), ...);
  }
  std::uint64_t value() const { return hash_; }

 private:
  template <class T>
  void addOne(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
      // memcpy rather than std::bit_cast, which the browser build's C++ library lacks.
      const double wide = value;
      std::uint64_t bits;
      std::memcpy(&bits, &wide, sizeof bits);
      mix(bits);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      mix(static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
    } else if constexpr (requires { std::begin(value); }) {
      mix(std::size(value));
      for (const auto& item : value) addOne(item);
    } else {
      hashState(*this, value);
    }
  }
  void mix(std::uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      hash_ ^= (value >> (8 * i)) & 0xFF;
      hash_ *= 0x100000001B3ull;
    }
  }

  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};
