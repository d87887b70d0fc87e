/*
 * Computes C = pi (25.4 R + 2 W A / 100) from W, A and R, all of which must be positive. C is the
 * page's only computed field.
 */
#include "motrel/tyre.h"

#include <array>

#include "invalid_input.h"
#include "page_messages.h"

namespace motrel::tyre {

// 25.4 R as 254 R / 10 and 2 W A / 100 as W A / 50: exact constants.
Extended circumference(double W, double A, double R) {
    invalidUnless(W > 0 && A > 0 && R > 0);
    // With W = 120, A = 70 and R = 17, this is (431.8 + 168) pi = 599.8 pi, about 1884.3.
    return ((Extended(R) * 254) / 10 + (Extended(W) * A) / 50) * storedPi;
}

namespace {

constexpr std::array<Selector, 1> selectors = {{
    {C, [](Quantities q) { return circumference(q[W], q[A], q[R]); }},
}};

constexpr PageDescription description{fieldCount, selectors, fillThemOutMessage};

}  // namespace

const PageDescription& page() { return description; }

const Calculator& calculator() {
    static const Calculator entry{
        .name = name, .caption = caption, .page = description, .fields = fields, .hasTab = false};
    return entry;
}

}  // namespace motrel::tyre
