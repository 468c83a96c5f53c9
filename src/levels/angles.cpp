/*
 * Lists of angles in radians: every evenly spaced shape reduces to the loop in `fan`, and the
 * others join or repeat finished lists.
 */
#include "levels/angles.h"

#include "play/row_table.h"

namespace talven::levels {

Angles fan(int count, double from, double step) {
  Angles angles;
  for (int k = 0; k < count; ++k) angles.push_back(from + k * step);
  return angles;
}

// A single angle gets step 0, which avoids dividing by zero and leaves it at `from`, not midway.
Angles arc(int count, double from, double to) {
  return fan(count, from, count > 1 ? (to - from) / (count - 1) : 0);
}

Angles ring(int count, double from) { return fan(count, from, 2 * pi / count); }

// With 4 angles the first lies at clear + pi/4 and the last at clear + 7pi/4.
Angles ringAround(int count, double clear) { return ring(count, clear + pi / count); }

Angles acrossGap(int count, double gap) {
  return arc(count, gap - INVERTARC / 2, gap + INVERTARC / 2);
}

Angles farHalf(int count, double gap) { return arc(count, gap + pi / 2, gap + 3 * pi / 2); }

Angles join(std::initializer_list<Angles> shapes) {
  Angles angles;
  for (const Angles& shape : shapes) angles.insert(angles.end(), shape.begin(), shape.end());
  return angles;
}

Angles onBothSides(const Angles& shape) {
  Angles angles = shape;
  for (double angle : shape) angles.push_back(angle + pi);
  return angles;
}

// {a, b} gives a, a + pi, b, b + pi, where `onBothSides` gives a, b, a + pi, b + pi.
Angles withOpposites(const Angles& shape) {
  Angles angles;
  for (double angle : shape) angles.insert(angles.end(), {angle, angle + pi});
  return angles;
}

Angles inPairs(const Angles& shape) {
  Angles angles;
  for (double angle : shape) angles.insert(angles.end(), {angle, angle});
  return angles;
}

}  // namespace talven::levels
