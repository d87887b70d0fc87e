#include "motrel/frame.h"

#include <array>
#include <stdexcept>

#include "motrel/number_text.h"

namespace motrel {

namespace {

ClickResult click(const PageDescription& page, std::span<const std::string> texts,
                  std::optional<std::size_t> checkedSelector, char separator) {
    std::array<double, maxFieldsPerPage> quantities{};
    int emptyCount = 0;
    for (std::size_t field = 0; field < page.fieldCount; ++field) {
        if (texts[field].empty()) {
            ++emptyCount;
            continue;
        }
        quantities[field] = roundToDouble(readNumber(texts[field], separator));
    }

    if (emptyCount >= emptyFieldLimit) return ShowEmptyFieldDialog{page.emptyFieldMessage};
    if (!checkedSelector) return NothingToWrite{};

    const Selector& selector = page.selectors[*checkedSelector];
    const double result =
        roundToDouble(selector.compute(Quantities(quantities.data(), page.fieldCount)));
    return WriteField{selector.target, formatResult(result, separator)};
}

Failure failureOf(const Exception& error) {
    if (const auto* conversion = dynamic_cast<const EConvertError*>(&error)) {
        return Failure{error.kind(), error.message(), conversion->quoteOffset(),
                       conversion->quoteLength()};
    }
    return Failure{error.kind(), error.message()};
}

}  // namespace

ClickResult runCalculation(const PageDescription& page, std::span<const std::string> texts,
                           std::optional<std::size_t> checkedSelector, char separator) {
    if (page.fieldCount > maxFieldsPerPage || texts.size() != page.fieldCount) {
        throw std::invalid_argument("a text for every field of the page");
    }
    if (checkedSelector && *checkedSelector >= page.selectors.size()) {
        throw std::invalid_argument("no such selector on the page");
    }
    try {
        return click(page, texts, checkedSelector, separator);
    } catch (const Exception& error) {
        return failureOf(error);
    }
}

std::optional<Failure> readingFailure(std::string_view text, char separator) {
    if (text.empty()) return std::nullopt;
    try {
        roundToDouble(readNumber(text, separator));
        return std::nullopt;
    } catch (const Exception& error) {
        return failureOf(error);
    }
}

}  // namespace motrel
