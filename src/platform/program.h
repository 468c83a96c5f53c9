#pragma once

#include <string_view>

namespace talven {

class Canvas;
struct Input;

// What a platform's loop runs.
class Program {
 public:
  virtual ~Program() = default;
  virtual void step(const Input& input) = 0;
  virtual void draw(Canvas& canvas) const = 0;
  // An answer from the host, delivered between steps.
  virtual void answer(std::string_view id) = 0;
};

}  // namespace talven
