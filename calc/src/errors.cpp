/*
 * Names each error kind and builds the messages of the exceptions raised for unreadable input and
 * failed arithmetic.
 */
#include "motrel/errors.h"

namespace motrel {

namespace {
constexpr std::string_view beforeQuote = "'";
constexpr std::string_view afterQuote = "' is not a valid floating point value";
}  // namespace

std::string_view errorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::convert:
            return "EConvertError";
        case ErrorKind::invalidOp:
            return "EInvalidOp";
        case ErrorKind::zeroDivide:
            return "EZeroDivide";
        case ErrorKind::overflow:
            return "EOverflow";
    }
    // Reached only for a value outside the enum's four cases, which gets an empty name.
    return {};
}

// The message quotes the field's text, and the offset and length mark where that text sits in it:
// for "12,x" the message starts "'12,x'", with offset 1 and length 4.
EConvertError::EConvertError(std::string_view fieldText)
    : Exception(ErrorKind::convert, std::string(beforeQuote).append(fieldText).append(afterQuote)),
      quoteOffset_(beforeQuote.size()),
      quoteLength_(fieldText.size()) {}

EInvalidOp::EInvalidOp() : EMathError(ErrorKind::invalidOp, "Invalid floating point operation") {}

EZeroDivide::EZeroDivide() : EMathError(ErrorKind::zeroDivide, "Floating point division by zero") {}

EOverflow::EOverflow() : EMathError(ErrorKind::overflow, "Floating point overflow") {}

}  // namespace motrel
