#pragma once

#include <initializer_list>
#include <vector>

// Shapes in which a level lays things out along a rim. The order of a shape's angles is the order
// of the spike slots that they fill.

namespace talven::levels {

using Angles = std::vector<double>;

// From `from` on, `step` apart.
Angles fan(int count, double from, double step);
// Evenly from `from` to `to`, both included.
Angles arc(int count, double from, double to);
// Evenly around the whole rim, the first at `from`.
Angles ring(int count, double from = 0);
// Evenly around the whole rim, with `clear` midway between the last and the first.
Angles ringAround(int count, double clear);
// From one edge of the dig gap centred at `gap` to the other.
Angles acrossGap(int count, double gap);
// Over the half of the rim that lies opposite `gap`.
Angles farHalf(int count, double gap);

Angles join(std::initializer_list<Angles> shapes);
// The shape, and then the same again half a turn on.
Angles onBothSides(const Angles& shape);
// Each angle, followed at once by the one opposite it.
Angles withOpposites(const Angles& shape);
// Each angle twice: two spikes on one spot.
Angles inPairs(const Angles& shape);

}  // namespace talven::levels
