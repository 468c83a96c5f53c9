/*
 * By default, a dig strikes only while on the boss.
 */
#include "play/fight.h"

#include "play/level.h"

namespace talven {

bool Fight::digStrikes(const Level& level) const { return level.current().isBoss; }

}  // namespace talven
