// The calculation frame shared by every calculator page.
//
// A page is described by data: how many fields it has, its selectors in testing order with their
// computations, and its empty-field message. One click of a CALC! button is a value function:
// the page's field texts and its checked selector go in; what the window must do comes out,
// a failure included. The window changes nothing but what the outcome names.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "motrel/errors.h"
#include "motrel/extended.h"

namespace motrel {

// A page's current quantities, indexed like its fields; an empty field's quantity is 0.
using Quantities = std::span<const double>;

// Computes one quantity from the others; raises EInvalidOp, EZeroDivide or EOverflow.
using Computation = Extended (*)(Quantities);

struct Selector {
    std::size_t target;  // index of the field that receives the result
    Computation compute;
};

struct PageDescription {
    std::size_t fieldCount;
    std::span<const Selector> selectors;  // in testing order
    std::string_view emptyFieldMessage;
};

inline constexpr std::size_t maxFieldsPerPage = 8;

// A click on a page with this many empty fields or more shows the empty-field dialog.
inline constexpr int emptyFieldLimit = 2;

// What one click asks of the window.
struct NothingToWrite {};  // no selector was checked
struct ShowEmptyFieldDialog {
    std::string_view message;
};
struct WriteField {
    std::size_t field;
    std::string text;
};
// The click ended in an error; nothing is written, the error box shows the message.
struct Failure {
    ErrorKind kind;
    std::string message;  // exact, without the full stop the error box adds (errorBoxText)
    // Where a conversion error's message quotes the field text, in bytes; 0 and 0 otherwise.
    std::size_t quoteOffset = 0;
    std::size_t quoteLength = 0;
};
using ClickResult = std::variant<NothingToWrite, ShowEmptyFieldDialog, WriteField, Failure>;

// Runs one click of a CALC! button on the page's field texts, in reading order, with the index
// of the checked selector, if any. Every field is read before anything else happens, so a text
// that is no number wins over the empty-field rule, and later fields are not read after it.
// A reading or computing error ends the click as a Failure. Throws std::invalid_argument only
// for a caller's fault: a text count other than the page's field count, or a selector index
// the page does not have.
ClickResult runCalculation(const PageDescription& page, std::span<const std::string> texts,
                           std::optional<std::size_t> checkedSelector, char separator);

// What long field texts read as, kept for a caller that clicks many times on the same texts (a
// sheet whose figures all take the cylinder's stroke): reading is a function of the text and
// the separator alone, so a text read once need not be read again, however long. The memo
// knows a text by where it lies, so that finding it costs nothing: the texts it has seen must
// stay in place and unchanged while it is used. Texts shorter than `longText` bytes are read
// each time, which costs no more than finding them.
class ReadingMemo {
public:
    static constexpr std::size_t longText = 64;

    // The value the text read as with this separator, if it was read before.
    std::optional<double> find(std::string_view text, char separator) const;
    void remember(std::string_view text, char separator, double value);

private:
    char separator_ = 0;
    std::map<std::pair<std::uintptr_t, std::size_t>, double> values_;  // where, how long
};

// The same click on texts held elsewhere, reading each long text once over every click given
// the same memo.
ClickResult runCalculation(const PageDescription& page, std::span<const std::string_view> texts,
                           std::optional<std::size_t> checkedSelector, char separator,
                           ReadingMemo& memo);

// Reads one field text as a click reads it: the failure that click would end in, or nothing for
// a number or an empty text. A front end that feeds one text to many clicks checks it once.
std::optional<Failure> readingFailure(std::string_view text, char separator);

}  // namespace motrel
