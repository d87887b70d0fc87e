#include "motrel/frame.h"

#include <array>
#include <cassert>

#include "motrel/number_text.h"

namespace motrel {

ClickResult runCalculation(const PageDescription& page, std::span<const std::string> texts,
                           std::optional<std::size_t> checkedSelector, char separator) {
    assert(page.fieldCount <= maxFieldsPerPage && texts.size() == page.fieldCount);

    // Every field is read, in order, before anything else happens: a reading error wins over
    // the empty-field rule, and later fields are not read after it.
    std::array<double, maxFieldsPerPage> quantities{};
    int emptyCount = 0;
    for (std::size_t field = 0; field < page.fieldCount; ++field) {
        if (texts[field].empty()) {
            ++emptyCount;
            continue;
        }
        quantities[field] = roundToDouble(readNumber(texts[field], separator));
    }

    if (emptyCount >= 2) return ShowEmptyFieldDialog{page.emptyFieldMessage};
    if (!checkedSelector) return NothingToWrite{};

    const Selector& selector = page.selectors[*checkedSelector];
    const double result =
        roundToDouble(selector.compute(Quantities(quantities.data(), page.fieldCount)));
    return WriteField{selector.target, formatResult(result, separator)};
}

}  // namespace motrel
