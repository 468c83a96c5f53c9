#pragma once

#include "foundation/cores.h"
#include "platform/cloned.h"
#include "play/fight.h"

namespace talven {

// The fight of a level of the story; empty unless it is a boss level.
Cloned<Fight> makeFight(CoreKind core, int level);

}  // namespace talven
