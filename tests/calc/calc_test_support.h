// Helpers shared by the calculation tests: the outcome of one click, and full-precision printing
// of values.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "motrel/errors.h"
#include "motrel/extended.h"
#include "motrel/frame.h"
#include "motrel/number_text.h"

namespace motrel {
// Prints extended values in test failures with every digit.
void PrintTo(const Extended& value, std::ostream* out);
}  // namespace motrel

namespace motrel::testing {

// Every digit of a value (21 significant digits show all 64 bits of an extended significand).
std::string fullPrecision(const Extended& value);
inline std::string fullPrecision(double value) { return fullPrecision(Extended(value)); }

// The extended value nearest to a decimal text such as "1e-4000", on every platform. (Below
// 2^-16382 the text is rounded to 64 bits first, then to the subnormal grid.)
Extended extendedFrom(const char* decimal);

// An extended value as the x87 unit's ten bytes: sign and biased exponent, then the significand.
// Printed as "0000:6fcedbcd629eb521".
struct Bits {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    friend bool operator==(const Bits&, const Bits&) = default;
};

void PrintTo(const Bits& bits, std::ostream* out);

inline Extended fromBits(Bits bits) {
    return Extended::fromParts((bits.signAndExponent & 0x8000) != 0,
                               static_cast<std::uint16_t>(bits.signAndExponent & 0x7FFF),
                               bits.significand);
}

inline Bits bitsOf(const Extended& x) {
    return {static_cast<std::uint16_t>((x.isNegative() ? 0x8000 : 0) | x.biasedExponent()),
            x.significand()};
}

// |x|, for tolerances.
inline Extended magnitude(const Extended& x) { return x.isNegative() ? -x : x; }

// Names a parameterized test after its row's `name`.
struct RowName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.name;
    }
};

// Names a test over (row, separator) after the row and the separator.
struct RowAndSeparatorName {
    template <typename Row>
    std::string operator()(const ::testing::TestParamInfo<std::tuple<Row, char>>& row) const {
        return std::string(std::get<0>(row.param).name) +
               (std::get<1>(row.param) == ',' ? "_comma" : "_fullStop");
    }
};

// The index, in the page's testing order, of the selector that computes this quantity.
inline std::size_t selectorFor(const PageDescription& page, std::size_t quantity) {
    for (std::size_t i = 0; i < page.selectors.size(); ++i) {
        if (page.selectors[i].target == quantity) return i;
    }
    ADD_FAILURE() << "the page computes no quantity " << quantity;
    return 0;
}

// How a click ended, as far as the window can tell.
enum class Fault { none, convert, zeroDivide, invalidOp, overflow };

inline const char* faultName(Fault fault) {
    switch (fault) {
        case Fault::none:
            return "none";
        case Fault::convert:
            return "EConvertError";
        case Fault::zeroDivide:
            return "EZeroDivide";
        case Fault::invalidOp:
            return "EInvalidOp";
        case Fault::overflow:
            return "EOverflow";
    }
    return "?";
}

inline void PrintTo(Fault fault, std::ostream* out) { *out << faultName(fault); }

inline Fault faultOf(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::convert:
            return Fault::convert;
        case ErrorKind::zeroDivide:
            return Fault::zeroDivide;
        case ErrorKind::invalidOp:
            return Fault::invalidOp;
        case ErrorKind::overflow:
            return Fault::overflow;
    }
    return Fault::none;
}

// A click's outcome as the tables state it: the fault and its message apart from what the
// window is asked to do otherwise.
struct ClickOutcome {
    Fault fault = Fault::none;
    std::string message;  // the error's message, empty without an error
    ClickResult result;   // what the click asks of the window; nothing after an error
};

inline ClickOutcome click(const PageDescription& page, const std::vector<std::string>& texts,
                          std::optional<std::size_t> checkedSelector, char separator) {
    ClickResult result = runCalculation(page, texts, checkedSelector, separator);
    if (const auto* failure = std::get_if<Failure>(&result)) {
        return {faultOf(failure->kind), failure->message, NothingToWrite{}};
    }
    return {Fault::none, {}, std::move(result)};
}

// The field texts after the window has done what the click asked.
inline std::vector<std::string> textsAfter(std::vector<std::string> texts,
                                           const ClickOutcome& outcome) {
    if (const auto* write = std::get_if<WriteField>(&outcome.result))
        texts.at(write->field) = write->text;
    return texts;
}

inline bool showsEmptyFieldDialog(const ClickOutcome& outcome) {
    return std::holds_alternative<ShowEmptyFieldDialog>(outcome.result);
}

// Runs a computation and names the fault it raises, if any.
template <typename Compute>
Fault faultOf(Compute compute) {
    try {
        compute();
        return Fault::none;
    } catch (const EZeroDivide&) {
        return Fault::zeroDivide;
    } catch (const EInvalidOp&) {
        return Fault::invalidOp;
    } catch (const EOverflow&) {
        return Fault::overflow;
    }
}

// Whether `value` starts with the decimal digits given, e.g. "31.107854" for 31.107854...;
// the sign must match too ("-3.732780" for -3.732780...).
::testing::AssertionResult startsWithDigits(double value, const char* digits);

// What a computation must give, once its result is stored as a double.
struct Expected {
    Fault fault = Fault::none;
    const char* digits = nullptr;  // leading digits of the stored value, e.g. "31.107854"
    const char* text = nullptr;    // the written text, comma separator
    std::optional<double> exact = std::nullopt;  // the stored value itself
};

// Stores the computation's result as the frame does and checks it against `expected`.
template <typename Compute>
void expectResult(Compute compute, const Expected& expected) {
    double stored = 0;
    const Fault fault = faultOf([&] { stored = roundToDouble(compute()); });
    ASSERT_EQ(fault, expected.fault);
    if (fault != Fault::none) return;
    if (expected.digits) {
        EXPECT_TRUE(startsWithDigits(stored, expected.digits));
    }
    if (expected.text) {
        EXPECT_EQ(formatResult(stored, ','), expected.text) << fullPrecision(stored);
    }
    if (expected.exact) {
        EXPECT_EQ(stored, *expected.exact)
            << "expected " << fullPrecision(*expected.exact) << ", got " << fullPrecision(stored);
    }
}

// One click on a page, from the texts given: the computed field's new text, or the error, or
// the empty-field dialog.
struct PageCase {
    const char* name;
    std::vector<std::string> texts;
    std::optional<std::size_t> computed = std::nullopt;  // the quantity whose selector is checked
    Fault fault = Fault::none;
    std::string_view expected = {};  // the computed field's new text, or the error's message
    bool dialog = false;             // the empty-field dialog, and nothing written
    char separator = ',';
};

inline void PrintTo(const PageCase& row, std::ostream* out) { *out << row.name; }

inline void expectClick(const PageDescription& page, const PageCase& row) {
    ASSERT_EQ(row.texts.size(), page.fieldCount) << "a text for every field of the page";
    std::optional<std::size_t> checked;
    if (row.computed) checked = selectorFor(page, *row.computed);

    const ClickOutcome outcome = click(page, row.texts, checked, row.separator);

    EXPECT_EQ(outcome.fault, row.fault);
    std::vector<std::string> expectedTexts = row.texts;
    if (row.fault != Fault::none) {
        EXPECT_EQ(outcome.message, row.expected);
    } else if (!row.dialog && row.computed) {
        expectedTexts[*row.computed] = row.expected;
    }
    EXPECT_EQ(textsAfter(row.texts, outcome), expectedTexts);
    EXPECT_EQ(showsEmptyFieldDialog(outcome), row.dialog);
    if (row.dialog) {
        EXPECT_EQ(std::get<ShowEmptyFieldDialog>(outcome.result).message, page.emptyFieldMessage);
    }
}

}  // namespace motrel::testing
