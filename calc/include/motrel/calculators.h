// The list of calculators. Everything that goes over every calculator, the web edition, fuzzing,
// the x87 comparison and the benchmarks, goes over this list.
#pragma once

#include <span>
#include <string_view>

#include "motrel/calculator.h"

namespace motrel {

// Every calculator: those with a tab first, in the order of the window's tabs, then those
// without one. A front end shows as tabs only those whose `hasTab` is set.
std::span<const Calculator* const> calculators();

// The calculator of that name, or null.
const Calculator* findCalculator(std::string_view name);

}  // namespace motrel
