#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace talven {

// An INI text of numbers. It reads CRLF, blanks and quoted numbers, skips what it cannot parse,
// and writes reals so that they read back exactly.
class Ini {
 public:
  struct Key {
    std::string section;
    std::string name;
  };

  explicit Ini(std::string_view text = {});
  Ini(Ini&&) noexcept;
  Ini& operator=(Ini&&) noexcept;
  ~Ini();

  // Whether the section holds any key.
  bool hasSection(const std::string& section) const;

  // No value when the key is missing, is not a finite number, or lies outside `least` to `most`.
  std::optional<double> real(const Key& key, double least = std::numeric_limits<double>::lowest(),
                             double most = std::numeric_limits<double>::max()) const;
  // As `real`, and a fraction gives no value either.
  std::optional<int> whole(const Key& key, int least = std::numeric_limits<int>::min(),
                           int most = std::numeric_limits<int>::max()) const;
  // 0 or 1.
  std::optional<bool> flag(const Key& key) const;

  // New keys follow the older ones.
  void set(const Key& key, double value);

  std::string text() const;

 private:
  struct Parser;
  std::unique_ptr<Parser> parser_;
};

}  // namespace talven
