/*
 * Turns a page's field texts into the outcome of one click. checkedClick checks the arguments,
 * then click reads each filled field and chooses between the empty-field dialog, nothing to write,
 * and writing the checked selector's result. Any Exception thrown on the way becomes a Failure.
 * The two runCalculation entry points differ only in whether a ReadingMemo caches readings of long
 * texts; the memo holds values for one separator at a time.
 */
#include "motrel/frame.h"

#include <array>
#include <stdexcept>

#include "motrel/number_text.h"

namespace motrel {

namespace {

// Short texts are always read afresh; only texts of at least ReadingMemo::longText characters go
// through the memo, so a cached value is rounded exactly as a fresh reading would be.
double readQuantity(std::string_view text, char separator, ReadingMemo* memo) {
    if (memo == nullptr || text.size() < ReadingMemo::longText) {
        return roundToDouble(readNumber(text, separator));
    }
    if (const std::optional<double> known = memo->find(text, separator)) return *known;
    const double value = roundToDouble(readNumber(text, separator));
    memo->remember(text, separator, value);
    return value;
}

template <class Text>
ClickResult click(const PageDescription& page, std::span<const Text> texts,
                  std::optional<std::size_t> checkedSelector, char separator, ReadingMemo* memo) {
    // Empty fields keep 0 here and are skipped; a selector is expected to use only the fields it
    // needs.
    std::array<double, maxFieldsPerPage> quantities{};
    int emptyCount = 0;
    for (std::size_t field = 0; field < page.fieldCount; ++field) {
        if (texts[field].empty()) {
            ++emptyCount;
            continue;
        }
        quantities[field] = readQuantity(texts[field], separator, memo);
    }

    // This check comes after every filled field is read, so a conversion error in one field wins
    // over the empty-field dialog. The dialog also wins over having no checked selector.
    if (emptyCount >= emptyFieldLimit) return ShowEmptyFieldDialog{page.emptyFieldMessage};
    if (!checkedSelector) return NothingToWrite{};

    const Selector& selector = page.selectors[*checkedSelector];
    const double result =
        roundToDouble(selector.compute(Quantities(quantities.data(), page.fieldCount)));
    return WriteField{selector.target, formatResult(result, separator)};
}

Failure failureOf(const Exception& error) {
    // Only conversion errors carry the offset and length of the quoted text.
    if (const auto* conversion = dynamic_cast<const EConvertError*>(&error)) {
        return Failure{error.kind(), error.message(), conversion->quoteOffset(),
                       conversion->quoteLength()};
    }
    return Failure{error.kind(), error.message()};
}

template <class Text>
ClickResult checkedClick(const PageDescription& page, std::span<const Text> texts,
                         std::optional<std::size_t> checkedSelector, char separator,
                         ReadingMemo* memo) {
    // These throw std::invalid_argument outside the try below, so a malformed call never turns
    // into a Failure shown to the user.
    if (page.fieldCount > maxFieldsPerPage || texts.size() != page.fieldCount) {
        throw std::invalid_argument("a text for every field of the page");
    }
    if (checkedSelector && *checkedSelector >= page.selectors.size()) {
        throw std::invalid_argument("no such selector on the page");
    }
    try {
        return click(page, texts, checkedSelector, separator, memo);
    } catch (const Exception& error) {
        return failureOf(error);
    }
}

}  // namespace

ClickResult runCalculation(const PageDescription& page, std::span<const std::string> texts,
                           std::optional<std::size_t> checkedSelector, char separator) {
    return checkedClick(page, texts, checkedSelector, separator, nullptr);
}

// Takes string_view texts because the memo keys on where each text lies, not on its characters.
ClickResult runCalculation(const PageDescription& page, std::span<const std::string_view> texts,
                           std::optional<std::size_t> checkedSelector, char separator,
                           ReadingMemo& memo) {
    return checkedClick(page, texts, checkedSelector, separator, &memo);
}

std::optional<double> ReadingMemo::find(std::string_view text, char separator) const {
    if (separator != separator_) return std::nullopt;
    // The key is the text's address and length.
    const auto found = values_.find({reinterpret_cast<std::uintptr_t>(text.data()), text.size()});
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

// A new separator makes every stored value stale, since the same characters read differently, so
// the memo empties before taking on the new separator. emplace leaves an existing entry untouched.
void ReadingMemo::remember(std::string_view text, char separator, double value) {
    if (separator != separator_) {
        values_.clear();
        separator_ = separator;
    }
    values_.emplace(std::pair{reinterpret_cast<std::uintptr_t>(text.data()), text.size()}, value);
}

// An empty text is not a failure here, matching click, which skips empty fields; the value read is
// discarded and only a thrown error matters.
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
