// Inputs that no engine has end a click as an invalid operation, as the square root of a
// negative number does: the error box with the program's message, never a number.
#pragma once

#include "motrel/errors.h"

namespace motrel {

inline void invalidUnless(bool holds) {
    if (!holds) throw EInvalidOp();
}

}  // namespace motrel
