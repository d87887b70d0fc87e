// Every computation of every calculator on any finite inputs: a finite 64-bit result, or exactly
// one of the three floating-point errors.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "motrel/calculators.h"

// Reads the fuzz bytes as up to maxFieldsPerPage doubles, leaving the rest zero, and skips any
// input that holds a non-finite one; then runs every selector of every calculator on the first
// fieldCount quantities, aborting on a non-finite stored result and passing any EMathError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<double, motrel::maxFieldsPerPage> quantities{};
    // Bytes short of a whole double are ignored: 20 bytes give two quantities.
    const std::size_t count = std::min(size / sizeof(double), quantities.size());
    for (std::size_t i = 0; i < count; ++i) {
        // Copied bytewise, since the fuzz data need not be aligned for a double.
        std::memcpy(&quantities[i], data + i * sizeof(double), sizeof(double));
        if (!std::isfinite(quantities[i])) return 0;
    }
    for (const motrel::Calculator* calculator : motrel::calculators()) {
        const motrel::PageDescription& page = calculator->page;
        const motrel::Quantities q(quantities.data(), page.fieldCount);
        for (const motrel::Selector& selector : page.selectors) {
            try {
                const double result = motrel::roundToDouble(selector.compute(q));
                if (!std::isfinite(result)) std::abort();
            } catch (const motrel::EMathError&) {
            }
        }
    }
    return 0;
}
