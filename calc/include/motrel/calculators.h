// The list of calculators. Everything that goes over every calculator, the window's pages, the
// web edition, fuzzing, the x87 comparison and the benchmarks, goes over this list.
#pragma once

#include <span>
#include <string_view>

#include "motrel/calculator.h"

namespace motrel {

// In the order of the window's tabs.
std::span<const Calculator* const> calculators();

// The calculator of that name, or null.
const Calculator* findCalculator(std::string_view name);

}  // namespace motrel
