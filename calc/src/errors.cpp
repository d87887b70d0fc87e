#include "motrel/errors.h"

#include <string_view>

namespace motrel {

namespace {
constexpr std::string_view beforeQuote = "'";
constexpr std::string_view afterQuote = "' is not a valid floating point value";
}  // namespace

EConvertError::EConvertError(const std::string& fieldText)
    : Exception(std::string(beforeQuote) + fieldText + std::string(afterQuote)),
      quoteOffset_(beforeQuote.size()),
      quoteLength_(fieldText.size()) {}

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}

EOverflow::EOverflow() : EMathError("Floating point overflow") {}

}  // namespace motrel
