// The save as readable JSON, printed by `sweepday --print-save` to inspect a player's progress.
#pragma once

#include <string>

#include "platform/prefs_store.h"

namespace platform {

// One member per key in key order: {"type": "int"|"float"|"string", "value": ...}.
// Floats are written as the exact double of the float, so they read back bit for bit;
// non-finite floats, which JSON cannot hold as numbers, are written as "nan", "inf" or "-inf".
std::string DumpSaveAsJson(const PrefsBackend& backend);

}  // namespace platform
