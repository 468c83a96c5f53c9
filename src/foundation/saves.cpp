#include "foundation/saves.h"

namespace talven {

void loadLaunchMode(Game&) {}
void loadPref(Game&) {}
void savePref(Game&) {}
void loadData(Game&) {}
void saveData(Game&) {}
void resetData(Game&) {}

}  // namespace talven
