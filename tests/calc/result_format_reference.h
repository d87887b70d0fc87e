// An independent writer of results, built on std::to_chars, against which the result format is
// compared: 18 significant digits (ties to even, which to_chars gives exactly), then two
// decimals half away from zero; or, from 1E18 on, 15 significant digits in general notation.
#pragma once

#include <optional>
#include <string>

namespace motrel::testing {

// The fixed notation of a value below 1E18 in magnitude.
std::string referenceFixed(double value, char separator);

// The general notation of a value from 1E18 on; nullopt when digits 16 to 18 of the 18-digit
// value are exactly 500, where the tie rule of the second rounding would decide.
std::optional<std::string> referenceGeneral(double value, char separator);

// The text of any finite value, in the notation its magnitude calls for; nullopt as above.
std::optional<std::string> referenceText(double value, char separator);

}  // namespace motrel::testing
