// The software extended format against the x87 unit's `long double`: a million random clicks
// over the four pages must read every field and store every result bit for bit as the x87
// computations did. The exception are clicks in which the x87 library's own sine, cosine or
// arc tangent returned another last bit than the software format for the same argument: those
// functions are not correctly rounded there (glibc's sinl and cosl, the unit's fpatan), and the
// difference may reach the stored result. They are counted and shown, not compared.
// The x87 reference exists only where `long double` is the x87 format; on every other
// platform this test is skipped.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstdint>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "motrel/intake_timing.h"
#include "motrel/port_timing.h"
#include "motrel/port_width.h"
#include "motrel/speed.h"
#include "x87_reference.h"

namespace motrel {
namespace {

namespace ref = x87_reference;
using testing::Fault;

constexpr int clicksPerPage = 250'000;

using Inputs = std::array<double, maxFieldsPerPage>;
using Reference = std::function<long double(const Inputs&)>;

// A field's plausible values, for the ordinary texts.
struct FieldRange {
    double low;
    double high;
};

struct PageUnderTest {
    const char* name;
    const PageDescription& page;
    std::vector<FieldRange> ranges;   // per field, in reading order
    std::vector<Reference> computes;  // the x87 computation of each selector, in testing order
};

const std::vector<PageUnderTest>& pages() {
    using namespace speed;
    static const std::vector<PageUnderTest> all = {
        {"speed",
         speed::page(),
         {{0, 200}, {0, 20000}, {5, 60}, {5, 60}, {1, 10}, {1, 3}},
         {[](const Inputs& q) { return ref::roadSpeed(q[N], q[F], q[R], q[G], q[C]); },
          [](const Inputs& q) { return ref::engineSpeed(q[V], q[F], q[R], q[G], q[C]); },
          [](const Inputs& q) { return ref::frontSprocket(q[V], q[N], q[R], q[G], q[C]); },
          [](const Inputs& q) { return ref::rearSprocket(q[V], q[N], q[F], q[G], q[C]); }}},
        {"portTiming",
         port_timing::page(),
         {{-720, 720}, {0, 200}, {-2, 5}, {20, 80}, {60, 150}},
         {[](const Inputs& q) { return ref::portTiming(q[1], q[2], q[3], q[4]); },
          [](const Inputs& q) { return ref::portHeight(q[0], q[2], q[3], q[4]); }}},
        {"intakeTiming",
         intake_timing::page(),
         {{-720, 720}, {0, 250}, {-5, 80}, {-2, 5}, {20, 80}, {60, 150}},
         {[](const Inputs& q) { return ref::intakeTiming(q[1], q[2], q[3], q[4], q[5]); },
          [](const Inputs& q) { return ref::intakeHeight(q[0], q[2], q[3], q[4], q[5]); },
          [](const Inputs& q) { return ref::pistonLength(q[0], q[1], q[3], q[4], q[5]); }}},
        {"portWidth",
         port_width::page(),
         {{-100, 100}, {-300, 300}, {-100, 100}},
         {[](const Inputs& q) { return ref::actualWidth(q[1], q[2]); },
          [](const Inputs& q) { return ref::portMapWidth(q[0], q[2]); }}},
    };
    return all;
}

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

class ClickGenerator {
public:
    explicit ClickGenerator(std::uint64_t seed) : random_(seed) {}

    // One text per field of the page.
    std::vector<std::string> texts(const PageUnderTest& p, char separator) {
        std::vector<std::string> out;
        for (const FieldRange& range : p.ranges) out.push_back(fieldText(range, separator));
        if (p.ranges.size() >= 5 && chance(0.15)) closeTheArc(p, out, separator);
        return out;
    }

private:
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(random_) < p; }
    int upTo(int n) { return std::uniform_int_distribution<int>(0, n)(random_); }

    std::string fieldText(const FieldRange& range, char separator) {
        const double kind = std::uniform_real_distribution<double>(0, 1)(random_);
        if (kind < 0.55) {
            return decimals(std::uniform_real_distribution<double>(range.low, range.high)(random_),
                            upTo(3), separator);
        }
        if (kind < 0.62) return negated(decimals(range.high * chance(0.5), upTo(2), separator));
        if (kind < 0.70) return {};  // empty: the quantity is 0
        if (kind < 0.85) return anyDouble(separator);
        if (kind < 0.95)
            return withSeparator(extremeTexts[upTo(extremeTexts.size() - 1)], separator);
        return negated(
            decimals(std::uniform_real_distribution<double>(0, 1e6)(random_), upTo(12), separator));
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
    // height of D or D + S, an intake height of D + P or D + P + S. Hundredths keep the sum
    // exact in decimal.
    void closeTheArc(const PageUnderTest& p, std::vector<std::string>& texts, char separator) {
        const auto hundredths = [&](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(random_);
        };
        const int deck = hundredths(-200, 500);
        const int stroke = hundredths(1000, 8000);
        const bool intake = p.ranges.size() == 6;
        const int piston = intake ? hundredths(0, 8000) : 0;
        const int height = deck + piston + (chance(0.5) ? stroke : 0);
        const auto text = [&](int h) { return decimals(h / 100.0, 2, separator); };
        const std::size_t heightField = 1;
        const std::size_t first = intake ? 2 : 2;  // piston (intake) or deck (port)
        texts[heightField] = text(height);
        if (intake) texts[first] = text(piston);
        texts[intake ? 3 : 2] = text(deck);
        texts[intake ? 4 : 3] = text(stroke);
    }

    std::mt19937_64 random_;
};

struct ClickResult {
    std::vector<Stored> fields;
    Stored result;
    friend bool operator==(const ClickResult&, const ClickResult&) = default;
};

ClickResult softwareClick(const PageUnderTest& p, const std::vector<std::string>& texts,
                          std::size_t selector, char separator) {
    ClickResult out;
    std::array<double, maxFieldsPerPage> quantities{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) continue;
        out.fields.push_back(store([&] { return roundToDouble(readNumber(texts[i], separator)); }));
        if (out.fields.back().fault != Fault::none) return out;
        quantities[i] = std::bit_cast<double>(out.fields.back().bits);
    }
    const Quantities q(quantities.data(), texts.size());
    out.result = store([&] { return roundToDouble(p.page.selectors[selector].compute(q)); });
    return out;
}

ClickResult x87Click(const PageUnderTest& p, const std::vector<std::string>& texts,
                     std::size_t selector, char separator) {
    ClickResult out;
    Inputs quantities{};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) continue;
        out.fields.push_back(
            store([&] { return ref::roundToDouble(ref::readNumber(texts[i], separator)); }));
        if (out.fields.back().fault != Fault::none) return out;
        quantities[i] = std::bit_cast<double>(out.fields.back().bits);
    }
    out.result = store([&] { return ref::roundToDouble(p.computes[selector](quantities)); });
    return out;
}

std::string describe(const ClickResult& r) {
    std::string out;
    for (const Stored& s : r.fields) {
        out += s.fault == Fault::none ? testing::fullPrecision(std::bit_cast<double>(s.bits))
                                      : testing::faultName(s.fault);
        out += "; ";
    }
    return out + "-> " +
           (r.result.fault == Fault::none
                ? testing::fullPrecision(std::bit_cast<double>(r.result.bits))
                : testing::faultName(r.result.fault));
}

class X87DifferentialTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(X87DifferentialTest, RandomClicksMatchTheX87Unit) {
    if (!ref::isX87) GTEST_SKIP() << "long double is not the x87 format here: no reference";
    const PageUnderTest& p = pages()[GetParam()];
    ClickGenerator generate(0x5EED0000u + GetParam());
    ref::compareTranscendentals(true);
    int mismatches = 0;
    int libraryDifferences = 0;  // clicks whose x87 sine, cosine or arc tangent differed
    int libraryDifferencesStored = 0;
    for (int click = 0; click < clicksPerPage; ++click) {
        const char separator = click % 2 == 0 ? ',' : '.';
        const std::vector<std::string> texts = generate.texts(p, separator);
        const std::size_t selector = static_cast<std::size_t>(click) % p.computes.size();
        const ClickResult software = softwareClick(p, texts, selector, separator);
        ref::takeTranscendentalDifference();
        const ClickResult x87 = x87Click(p, texts, selector, separator);
        if (ref::takeTranscendentalDifference()) {
            ++libraryDifferences;
            libraryDifferencesStored += software == x87 ? 0 : 1;
            continue;
        }
        if (software == x87) continue;
        if (++mismatches <= 10) {
            std::string fields;
            for (const auto& t : texts) fields += "'" + t + "' ";
            ADD_FAILURE() << p.name << " selector " << selector << ", fields " << fields
                          << "\n software " << describe(software) << "\n x87      "
                          << describe(x87);
        }
    }
    ref::compareTranscendentals(false);
    std::cout << p.name << ": " << clicksPerPage << " clicks; in " << libraryDifferences
              << " the x87 library's sine, cosine or arc tangent differed in its last bit, and "
              << libraryDifferencesStored << " of those stored another result\n";
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(Pages, X87DifferentialTest, ::testing::Range<std::size_t>(0, 4),
                         [](const ::testing::TestParamInfo<std::size_t>& row) {
                             return std::string(pages()[row.param].name);
                         });

}  // namespace
}  // namespace motrel
