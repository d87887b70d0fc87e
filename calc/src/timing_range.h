// A port timing is a crank angle from 0 degrees (a port that never opens) to 360 (one that is
// open all the time). A timing outside, given or computed, is no port's and ends the click as
// an invalid operation.
#pragma once

#include "motrel/extended.h"

namespace motrel {

inline bool isTiming(const Extended& degrees) { return !(degrees < 0) && !(degrees > 360); }

}  // namespace motrel
