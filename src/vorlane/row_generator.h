#pragma once

#include "foundation/cores.h"
#include "platform/random.h"
#include "play/row_table.h"

// The random rows of a run.

namespace talven {

// A row with no spikes and a still gap somewhere on the rim, as the tutorial has them.
Row vorlEmptyRow(Random& random);

// Row `i`, counted from 1, by the rules of the core's family. Every fourth row is a step harder.
Row vorlGenerateRow(Random& random, CoreKind core, int i);

}  // namespace talven
