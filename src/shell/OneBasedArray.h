#pragma once
// A fixed array indexed from 1, for the program's tables that count from 1 (day numbers,
// the moon pictures [1] to [4]), so that readers can use the numbers as they are.
#include <QtGlobal>
#include <array>

namespace shell {

template <class T, int N>
class OneBasedArray {
 public:
  static constexpr int kFirst = 1;
  static constexpr int kLast = N;

  T& operator[](int i) {
    Q_ASSERT(i >= 1 && i <= N);
    return items_[std::size_t(i - 1)];
  }
  const T& operator[](int i) const {
    Q_ASSERT(i >= 1 && i <= N);
    return items_[std::size_t(i - 1)];
  }
  static constexpr int size() { return N; }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  friend bool operator==(const OneBasedArray&, const OneBasedArray&) = default;

 private:
  std::array<T, N> items_{};
};

}  // namespace shell
