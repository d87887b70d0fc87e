// Results at the edges of the arc cosine and of the double range, stored bit for bit as the
// x87 unit computed them; on every platform, since the extended format is computed in
// software. The values were taken from the x87 build.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "calc_test_support.h"
#include "motrel/intake_timing.h"
#include "motrel/port_timing.h"
#include "motrel/port_width.h"

namespace motrel {
namespace {

using testing::Expected;
using testing::Fault;

struct EdgeCase {
    const char* name;
    std::function<Extended()> compute;
    Expected expected;
};

const EdgeCase edgeCases[] = {
    // X = -1: the arc cosine's pi lies above the stored pi.
    {"portTimingAtDeckPlusStroke",
     [] { return port_timing::timing(39, 1, 38, 85); },
     {.exact = -0x1.a0ep-42}},  // -3.7025937871248971e-13
    // D + S only up to the rounding of the decimal fractions: X lies just below -1.
    {"portTimingAtDeckPlusStrokeByRounding",
     [] { return port_timing::timing(38.7, 0.7, 38, 85); },
     {.fault = Fault::invalidOp}},
    {"intakeTimingAtBdc",
     [] { return intake_timing::timing(79, 40, 1, 38, 85); },
     {.exact = 0x1.6800000000007p+8}},  // 360.0000000000004
    // pi B / 2 just inside the double range.
    {"portMapWidthOfALargeBore",
     [] { return port_width::portMapWidth(1.1e308, 1.1e308); },
     {.exact = 0x1.ec1d8b67c0269p+1023}},  // 1.7278759594743862e+308
};

void PrintTo(const EdgeCase& row, std::ostream* out) { *out << row.name; }

class X87EdgeValueTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(X87EdgeValueTest, StoresTheX87Result) {
    testing::expectResult(GetParam().compute, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, X87EdgeValueTest, ::testing::ValuesIn(edgeCases),
                         testing::RowName());

}  // namespace
}  // namespace motrel
