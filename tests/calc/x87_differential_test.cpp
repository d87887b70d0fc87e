// The software extended format against the x87 unit's `long double`, through whole clicks:
// 250,000 random clicks on each calculator of the list. Each click runs in the library and
// in an x87 click written here apart from the library's frame, format and texts: the x87
// reading, the empty-field rule with the messages of calculator_texts.h, the x87 computation,
// the to_chars-based writer of result_format_reference.h and the error messages written out
// below. Both must store every field and the result bit for bit, and show the same: the text
// written into the same field, the same dialog message, or a failure of the same kind, message
// and quote.
//
// Not compared are the clicks in which the x87 library's own sine, cosine or arc tangent
// returned another last bit than the software format for the same argument. That is sound:
// the software functions were checked from outside against a correctly rounded reference,
// 200,000 arguments each for sine and cosine all correctly rounded, and every arc tangent in
// the first octant correctly rounded. Where the two differ, the x87 library (glibc's sinl and
// cosl, the unit's fpatan) is the one off in its last bit, not the software format. Those
// clicks are counted and shown.
// The x87 reference exists only where `long double` is the x87 format; on every other
// platform this test is skipped.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc_test_support.h"
#include "calculator_texts.h"
#include "motrel/calculators.h"
#include "result_format_reference.h"
#include "x87_reference.h"

namespace motrel {
namespace {

namespace ref = x87_reference;
using testing::Fault;

constexpr int clicksPerCalculator = 250'000;

// What storing a value gave: its bits, or the fault.
struct Stored {
    Fault fault = Fault::none;
    std::uint64_t bits = 0;
    friend bool operator==(const Stored&, const Stored&) = default;
};

template <typename Read>
Stored store(Read read) {
    try {
        return {Fault::none, std::bit_cast<std::uint64_t>(read())};
    } catch (const EConvertError&) {
        return {Fault::convert, 0};
    } catch (const EZeroDivide&) {
        return {Fault::zeroDivide, 0};
    } catch (const EInvalidOp&) {
        return {Fault::invalidOp, 0};
    } catch (const EOverflow&) {
        return {Fault::overflow, 0};
    }
}

// Texts that stress the edges of both formats.
const std::array<const char*, 22> extremeTexts = {
    "1.7976931348623157E308",
    "-1.7976931348623157E308",
    "1.7976931348623158E308",
    "2.2250738585072014E-308",
    "2.2250738585072011E-308",
    "4.9E-324",
    "-4.9E-324",
    "2.4703282292062328E-324",
    "1E400",
    "-1E-400",
    "1E-4940",
    "-1E-4950",
    "1E499",
    "1E4932",
    "1.18973149535723176502E4932",
    "123456789012345678901234567890",
    "0.1",
    "1E-5",
    "9223372036854775807",
    "9223372036854775808",
    "18446744073709551617",
    "1E21",
};

// Texts that are no number, with the separator in force written as ",": malformed ones, values
// beyond the extended range, and zero times a power of ten beyond it.
const std::array<std::string_view, 12> noNumberTexts = {
    "abc",
    "1,2,3",
    "- 3",
    "   ",
    "1E5000",
    "2E4932",
    "12a",
    "E5",
    "\t12",
    "1 2",
    "0E4933",
    std::string_view("1\0"
                     "2",
                     3),
};

std::optional<std::size_t> fieldIndex(const Calculator& calculator, std::string_view key) {
    for (std::size_t i = 0; i < calculator.fields.size(); ++i) {
        if (calculator.fields[i].key == key) return i;
    }
    return std::nullopt;
}

class ClickGenerator {
public:
    explicit ClickGenerator(std::uint64_t seed) : random_(seed) {}

    // One text per field of the calculator.
    std::vector<std::string> texts(const Calculator& calculator, char separator) {
        std::vector<std::string> out;
        for (const FieldInfo& field : calculator.fields) {
            out.push_back(fieldText(field.typical, separator));
        }
        if (chance(0.15)) closeTheArc(calculator, out, separator);
        return out;
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(random_); }
    double within(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    // A real engine's values most often; then a range five times as wide around them, reaching
    // negative and impossible values; then the other extremes of a text, and texts that are no
    // number.
    std::string fieldText(TypicalRange typical, char separator) {
        const double kind = within(0, 1);
        const double width = typical.high - typical.low;
        if (kind < 0.35) return decimals(within(typical.low, typical.high), upTo(3), separator);
        if (kind < 0.55) {
            return decimals(within(typical.low - 2 * width, typical.high + 2 * width), upTo(3),
                            separator);
        }
        if (kind < 0.62) return negated(decimals(typical.high * chance(0.5), upTo(2), separator));
        if (kind < 0.70) return {};  // empty: the quantity is 0
        if (kind < 0.85) return anyDouble(separator);
        if (kind < 0.93) {
            return withSeparator(extremeTexts[upTo(extremeTexts.size() - 1)], separator);
        }
        if (kind < 0.97) return noNumber(separator);
        return negated(decimals(within(0, 1e6), upTo(12), separator));
    }

    // A text that is no number; sometimes a number written with the other separator.
    std::string noNumber(char separator) {
        if (chance(0.2)) return separator == ',' ? "1.5" : "1,5";
        std::string text(noNumberTexts[upTo(noNumberTexts.size() - 1)]);
        for (char& c : text) {
            if (c == ',') c = separator;
        }
        return text;
    }

    std::string negated(std::string text) { return chance(0.5) ? "-" + text : text; }

    // A double of any magnitude, subnormal ones included, written with all its digits.
    std::string anyDouble(char separator) {
        std::uint64_t bits = random_() & 0x7FFF'FFFF'FFFF'FFFFu;
        if ((bits >> 52) == 0x7FF) bits &= ~(std::uint64_t{1} << 62);  // no infinity or NaN
        const double v = std::bit_cast<double>(bits) * (chance(0.5) ? -1 : 1);
        std::array<char, 40> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                       std::chars_format::scientific)
                             .ptr;
        return withSeparator(std::string(buffer.data(), end), separator);
    }

    static std::string decimals(double v, int places, char separator) {
        std::array<char, 400> buffer{};
        const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v,
                                       std::chars_format::fixed, places)
                             .ptr;
        return withSeparator(std::string(buffer.data(), end), separator);
    }

    static std::string withSeparator(std::string text, char separator) {
        for (char& c : text) {
            if (c == '.') c = separator;
        }
        return text;
    }

    // Makes the arc cosine's argument +1 or -1 up to the rounding of decimal fractions: a port
    // height of D or D + S, an intake height of D + P or D + P + S, a piston drop of 0 or S.
    // Hundredths keep the sum exact in decimal. Only on a calculator with those fields.
    void closeTheArc(const Calculator& calculator, std::vector<std::string>& texts,
                     char separator) {
        auto height = fieldIndex(calculator, "portHeight");
        if (!height) height = fieldIndex(calculator, "intakeHeight");
        if (!height) height = fieldIndex(calculator, "pistonDrop");
        const auto deck = fieldIndex(calculator, "deck");
        const auto stroke = fieldIndex(calculator, "stroke");
        const auto piston = fieldIndex(calculator, "pistonLength");
        if (!height || !stroke) return;

        const auto hundredths = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random_);
        };
        const auto text = [&](int h) { return decimals(h / 100.0, 2, separator); };
        const int deckLength = deck ? hundredths(-200, 500) : 0;
        const int strokeLength = hundredths(1000, 8000);
        const int pistonLength = piston ? hundredths(0, 8000) : 0;
        texts[*height] = text(deckLength + pistonLength + (chance(0.5) ? strokeLength : 0));
        if (deck) texts[*deck] = text(deckLength);
        texts[*stroke] = text(strokeLength);
        if (piston) texts[*piston] = text(pistonLength);
    }

    std::mt19937_64 random_;
};

// What a click stored: each field read up to the first that failed, and the result, if the
// fields were read.
struct StoredValues {
    std::vector<Stored> fields;
    Stored result;
    friend bool operator==(const StoredValues&, const StoredValues&) = default;
};

// The library's stored values, from its own reading and computation.
StoredValues softwareStored(const PageDescription& page, const std::vector<std::string>& texts,
                            std::size_t selector, char separator) {
    StoredValues out;
    std::array<double, maxFieldsPerPage> quantities{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) continue;
        out.fields.push_back(store([&] { return roundToDouble(readNumber(texts[i], separator)); }));
        if (out.fields.back().fault != Fault::none) return out;
        quantities[i] = std::bit_cast<double>(out.fields.back().bits);
    }
    const Quantities q(quantities.data(), texts.size());
    out.result = store([&] { return roundToDouble(page.selectors[selector].compute(q)); });
    return out;
}

// The click as the x87 program made it: what it stored and what it showed.
struct X87Click {
    StoredValues stored;
    ClickResult shown;
    bool anyText = false;  // the writer leaves a tie of its second rounding open
};

// The error messages, written out here rather than taken from the library.
Failure x87Failure(Fault fault, const std::string& fieldText) {
    switch (fault) {
        case Fault::convert:
            return {ErrorKind::convert, "'" + fieldText + "' is not a valid floating point value",
                    1, fieldText.size()};
        case Fault::invalidOp:
            return {ErrorKind::invalidOp, "Invalid floating point operation"};
        case Fault::zeroDivide:
            return {ErrorKind::zeroDivide, "Floating point division by zero"};
        case Fault::overflow:
        case Fault::none:
            break;
    }
    return {ErrorKind::overflow, "Floating point overflow"};
}

// Two or more empty fields show the dialog instead of computing.
constexpr int emptyFieldsForTheDialog = 2;

X87Click x87Click(const ref::Computation& computation, std::string_view emptyFieldMessage,
                  const std::vector<std::string>& texts, char separator) {
    X87Click out;
    std::array<double, maxFieldsPerPage> quantities{};
    int emptyFields = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) {
            ++emptyFields;
            continue;
        }
        const Stored field =
            store([&] { return ref::roundToDouble(ref::readNumber(texts[i], separator)); });
        out.stored.fields.push_back(field);
        if (field.fault != Fault::none) {
            out.shown = x87Failure(field.fault, texts[i]);
            return out;
        }
        quantities[i] = std::bit_cast<double>(field.bits);
    }
    // The result is computed and compared even where the dialog stops the click.
    const std::span<const double> q(quantities.data(), texts.size());
    out.stored.result = store([&] { return ref::roundToDouble(computation.compute(q)); });
    if (emptyFields >= emptyFieldsForTheDialog) {
        out.shown = ShowEmptyFieldDialog{emptyFieldMessage};
    } else if (out.stored.result.fault != Fault::none) {
        out.shown = x87Failure(out.stored.result.fault, {});
    } else {
        const auto text =
            testing::referenceText(std::bit_cast<double>(out.stored.result.bits), separator);
        out.shown = WriteField{computation.target, text.value_or("")};
        out.anyText = !text;
    }
    return out;
}

std::string describe(const StoredValues& r) {
    const auto value = [](const Stored& s) {
        return s.fault == Fault::none ? testing::fullPrecision(std::bit_cast<double>(s.bits))
                                      : std::string(testing::faultName(s.fault));
    };
    std::string out;
    for (const Stored& s : r.fields) out += value(s) + "; ";
    return out + "-> " + value(r.result);
}

std::string describe(const ClickResult& shown) {
    if (const auto* write = std::get_if<WriteField>(&shown)) {
        return "writes '" + write->text + "' into field " + std::to_string(write->field);
    }
    if (const auto* dialog = std::get_if<ShowEmptyFieldDialog>(&shown)) {
        return "shows the dialog '" + std::string(dialog->message) + "'";
    }
    if (const auto* failure = std::get_if<Failure>(&shown)) {
        return std::string(errorKindName(failure->kind)) + " '" + failure->message +
               "', quote at " + std::to_string(failure->quoteOffset) + " of " +
               std::to_string(failure->quoteLength);
    }
    return "writes nothing";
}

// Whether the library showed what the x87 program did; any text where the writer left it open.
bool sameShown(const ClickResult& software, const X87Click& x87) {
    const auto* write = std::get_if<WriteField>(&software);
    const auto* expected = std::get_if<WriteField>(&x87.shown);
    if (x87.anyText && write && expected) return write->field == expected->field;
    return describe(software) == describe(x87.shown);
}

class X87DifferentialTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(X87DifferentialTest, RandomClicksMatchTheX87Program) {
    if (!ref::isX87) GTEST_SKIP() << "long double is not the x87 format here: no reference";
    const Calculator& calculator = *calculators()[GetParam()];
    const PageDescription& page = calculator.page;
    const std::span<const ref::Computation> computations = ref::computations(calculator.name);
    ASSERT_EQ(computations.size(), page.selectors.size())
        << "the x87 reference has no computation for each selector of calculator '"
        << calculator.name << "'";
    const testing::CalculatorTexts* texts = testing::textsOf(calculator.name);
    ASSERT_NE(texts, nullptr) << "calculator_texts.h has no texts of calculator '"
                              << calculator.name << "'";

    ClickGenerator generate(0x5EED0000u + GetParam());
    ref::compareTranscendentals(true);
    int mismatches = 0;
    int libraryDifferences = 0;  // clicks whose x87 sine, cosine or arc tangent differed
    int libraryDifferencesStored = 0;
    int textsLeftOpen = 0;
    for (int click = 0; click < clicksPerCalculator; ++click) {
        const char separator = click % 2 == 0 ? ',' : '.';
        const std::vector<std::string> fields = generate.texts(calculator, separator);
        const std::size_t selector = static_cast<std::size_t>(click) % computations.size();
        const ClickResult shown = runCalculation(page, fields, selector, separator);
        const StoredValues stored = softwareStored(page, fields, selector, separator);
        ref::takeTranscendentalDifference();
        const X87Click x87 =
            x87Click(computations[selector], texts->emptyFieldMessage, fields, separator);
        if (ref::takeTranscendentalDifference()) {
            ++libraryDifferences;
            libraryDifferencesStored += stored == x87.stored ? 0 : 1;
            continue;
        }
        textsLeftOpen += x87.anyText ? 1 : 0;
        if (stored == x87.stored && sameShown(shown, x87)) continue;
        if (++mismatches <= 10) {
            std::string quoted;
            for (const auto& t : fields) quoted += "'" + t + "' ";
            ADD_FAILURE() << calculator.name << " selector " << selector << ", fields " << quoted
                          << "\n software " << describe(stored) << "\n x87      "
                          << describe(x87.stored) << "\n software " << describe(shown)
                          << "\n x87      " << describe(x87.shown);
        }
    }
    ref::compareTranscendentals(false);
    std::cout << calculator.name << ": " << clicksPerCalculator << " clicks; in "
              << libraryDifferences
              << " the x87 library's sine, cosine or arc tangent differed in its last bit, and "
              << libraryDifferencesStored << " of those stored another result; " << textsLeftOpen
              << " written texts on a tie the writer leaves open\n";
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Calculators, X87DifferentialTest,
                         ::testing::Range<std::size_t>(0, calculators().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& row) {
                             return std::string(calculators()[row.param]->name);
                         });

}  // namespace
}  // namespace motrel
