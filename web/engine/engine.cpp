// The calculation library's interface for JavaScript: a small C interface over linear memory,
// no binding layer. The page and the Node tests use it through engine.js, which documents it.
//
// Strings cross as bytes: the field texts as UTF-8 (generalized for lone surrogates, as the
// desktop window writes them), the calculator list as JSON.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "motrel/calculators.h"
#include "motrel/number_text.h"

namespace {

// What a click asks of the page, laid out for JavaScript to read as 32-bit words.
enum class OutcomeKind : std::uint32_t {
    nothingToWrite,
    showEmptyFieldDialog,
    writeField,
    failure,
    callerFault,  // a calculator, text count or selector the list does not have: `text` says which
};
// The kinds' names, in the order of their values, for engine.js.
constexpr std::string_view outcomeKindNames[] = {"nothingToWrite", "showEmptyFieldDialog",
                                                 "writeField", "failure", "callerFault"};
static_assert(std::size(outcomeKindNames) ==
              static_cast<std::size_t>(OutcomeKind::callerFault) + 1);

struct Outcome {
    OutcomeKind kind;
    std::uint32_t field;        // writeField: the field written
    std::uint32_t errorKind;    // failure: motrel::ErrorKind
    std::uint32_t quoteOffset;  // failure: the quoted field text, in bytes of `text`
    std::uint32_t quoteLength;
    const char* text;  // writeField: the text; failure and the dialog: the message
    std::uint32_t textSize;
    const char* boxText;  // failure: the error box's text (message with its full stop)
    std::uint32_t boxTextSize;
    const char* errorName;  // failure: "EConvertError" ...
    std::uint32_t errorNameSize;
};

// Where engine.js finds each part of an outcome: the names it reads them by, and their byte
// offsets, which it receives as JSON (motrel_outcome_layout_json). It reads every part as one
// 32-bit word, so each must be one, on a word boundary.
struct OutcomePart {
    std::string_view name;
    std::size_t offset;
    std::size_t size;
};
#define MOTREL_OUTCOME_PART(member) \
    OutcomePart { #member, offsetof(Outcome, member), sizeof(Outcome::member) }
constexpr OutcomePart outcomeLayout[] = {
    MOTREL_OUTCOME_PART(kind),          MOTREL_OUTCOME_PART(field),
    MOTREL_OUTCOME_PART(errorKind),     MOTREL_OUTCOME_PART(quoteOffset),
    MOTREL_OUTCOME_PART(quoteLength),   MOTREL_OUTCOME_PART(text),
    MOTREL_OUTCOME_PART(textSize),      MOTREL_OUTCOME_PART(boxText),
    MOTREL_OUTCOME_PART(boxTextSize),   MOTREL_OUTCOME_PART(errorName),
    MOTREL_OUTCOME_PART(errorNameSize),
};
#undef MOTREL_OUTCOME_PART
static_assert(
    [] {
        for (const OutcomePart& part : outcomeLayout) {
            if (part.offset % 4 != 0 || part.size != 4) return false;
        }
        return true;
    }(),
    "every part of the outcome is one 32-bit word on a word boundary");
static_assert(std::size(outcomeLayout) * 4 == sizeof(Outcome),
              "every part of the outcome is in the layout");

std::string input;

// An outcome and the texts it points into. A batch keeps one per click, so that every outcome
// stays readable until the next call.
struct OutcomeHolder {
    Outcome outcome;
    std::string text;
    std::string boxText;

    void setText(std::string_view value) {
        text.assign(value);
        outcome.text = text.data();
        outcome.textSize = static_cast<std::uint32_t>(text.size());
    }

    void callerFault(std::string_view what) {
        outcome = Outcome{.kind = OutcomeKind::callerFault};
        setText(what);
    }

    void fail(const motrel::Failure& failure) {
        outcome.kind = OutcomeKind::failure;
        outcome.errorKind = static_cast<std::uint32_t>(failure.kind);
        outcome.quoteOffset = static_cast<std::uint32_t>(failure.quoteOffset);
        outcome.quoteLength = static_cast<std::uint32_t>(failure.quoteLength);
        setText(failure.message);
        boxText = motrel::errorBoxText(failure.message);
        outcome.boxText = boxText.data();
        outcome.boxTextSize = static_cast<std::uint32_t>(boxText.size());
        const std::string_view name = motrel::errorKindName(failure.kind);
        outcome.errorName = name.data();
        outcome.errorNameSize = static_cast<std::uint32_t>(name.size());
    }

    void describe(const motrel::ClickResult& result);
};

template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;  // emscripten's clang 14 needs the guide

void OutcomeHolder::describe(const motrel::ClickResult& result) {
    outcome = Outcome{};
    std::visit(
        Overloaded{
            [&](const motrel::NothingToWrite&) { outcome.kind = OutcomeKind::nothingToWrite; },
            [&](const motrel::ShowEmptyFieldDialog& dialog) {
                outcome.kind = OutcomeKind::showEmptyFieldDialog;
                setText(dialog.message);
            },
            [&](const motrel::WriteField& write) {
                outcome.kind = OutcomeKind::writeField;
                outcome.field = static_cast<std::uint32_t>(write.field);
                setText(write.text);
            },
            [&](const motrel::Failure& failure) { fail(failure); },
        },
        result);
}

OutcomeHolder single;
std::vector<OutcomeHolder> batch;
std::vector<Outcome> batchOutcomes;

// Reads 32-bit words and texts from the input buffer: `words` words first, then the texts' bytes
// one after another. Each read says whether it stayed within the buffer.
class InputReader {
public:
    explicit InputReader(std::uint32_t words)
        : wordsLeft_(words), bytesAt_(4 * std::size_t{words}) {}

    bool fits() const { return bytesAt_ <= input.size(); }

    bool word(std::uint32_t& value) {
        if (wordsLeft_ == 0) return false;
        --wordsLeft_;
        std::memcpy(&value, input.data() + wordAt_, sizeof value);
        wordAt_ += 4;
        return true;
    }

    bool text(std::uint32_t size, std::string_view& value) {
        if (size > input.size() - bytesAt_) return false;
        value = std::string_view(input).substr(bytesAt_, size);
        bytesAt_ += size;
        return true;
    }

private:
    std::uint32_t wordsLeft_;
    std::size_t wordAt_ = 0;
    std::size_t bytesAt_;
};

constexpr std::string_view textsDoNotFit = "the texts do not fit the input buffer";

// One click of calculator `calculator` with the checked selector's index (or -1) on its texts.
template <class Text, class Run>
void click(OutcomeHolder& holder, std::uint32_t calculator, std::int32_t selector,
           std::span<const Text> texts, Run run) {
    const auto list = motrel::calculators();
    if (calculator >= list.size()) return holder.callerFault("no such calculator");
    std::optional<std::size_t> checked;
    if (selector >= 0) checked = static_cast<std::size_t>(selector);
    try {
        holder.describe(run(list[calculator]->page, texts, checked));
    } catch (const std::invalid_argument& fault) {
        holder.callerFault(fault.what());
    }
}

void appendJson(std::string& out, std::string_view value) {
    out += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
            continue;
        }
        out += c;
    }
    out += '"';
}

std::string layoutAsJson() {
    std::string out = "{\"kinds\":[";
    for (const std::string_view name : outcomeKindNames) {
        if (out.back() != '[') out += ',';
        appendJson(out, name);
    }
    out += "],\"parts\":{";
    for (const OutcomePart& part : outcomeLayout) {
        if (out.back() != '{') out += ',';
        appendJson(out, part.name);
        out += ':' + std::to_string(part.offset);
    }
    return out + "},\"size\":" + std::to_string(sizeof(Outcome)) + "}";
}

std::string listAsJson() {
    std::string out = "[";
    for (const motrel::Calculator* calculator : motrel::calculators()) {
        if (out.size() > 1) out += ',';
        out += "{\"name\":";
        appendJson(out, calculator->name);
        out += ",\"caption\":";
        appendJson(out, calculator->caption);
        out += ",\"hasTab\":";
        out += calculator->hasTab ? "true" : "false";
        out += ",\"emptyFieldMessage\":";
        appendJson(out, calculator->page.emptyFieldMessage);
        out += ",\"selectors\":[";
        for (std::size_t i = 0; i < calculator->page.selectors.size(); ++i) {
            if (i > 0) out += ',';
            out += std::to_string(calculator->page.selectors[i].target);
        }
        out += "],\"fields\":[";
        bool first = true;
        for (const motrel::FieldInfo& field : calculator->fields) {
            if (!first) out += ',';
            first = false;
            out += "{\"key\":";
            appendJson(out, field.key);
            out += ",\"caption\":";
            appendJson(out, field.caption);
            out += ",\"unit\":";
            appendJson(out, field.unit);
            out += ",\"defaultText\":";
            appendJson(out, field.defaultText);
            out += ",\"hasDecimalDefault\":";
            out += field.hasDecimalDefault() ? "true" : "false";
            out += ",\"hint\":";
            appendJson(out, field.hint);
            out += ",\"typical\":[" + std::to_string(field.typical.low) + ',' +
                   std::to_string(field.typical.high) + "]}";
        }
        out += "]}";
    }
    out += ']';
    return out;
}

}  // namespace

extern "C" {

// The calculators as JSON, NUL-terminated: [{name, caption, hasTab (shown as a tab or not),
// emptyFieldMessage, selectors (the target field of each, in testing order), fields: [{key,
// caption, unit, defaultText, hasDecimalDefault, hint, typical: [low, high], values of a real
// engine}]}].
const char* motrel_calculators_json() {
    static const std::string json = listAsJson();
    return json.c_str();
}

// The outcome's kinds in the order of their values, and where each part of an outcome lies:
// {"kinds": ["nothingToWrite", ...], "parts": {"kind": byte offset, ...}, "size": bytes of one
// outcome, the step between a batch's outcomes}, NUL-terminated.
const char* motrel_outcome_layout_json() {
    static const std::string json = layoutAsJson();
    return json.c_str();
}

// A buffer of `size` bytes for the next call's texts, valid until the call after it.
char* motrel_input(std::uint32_t size) {
    input.resize(size);
    return input.data();
}

// One click of the CALC! button of calculator `calculator` (its index in the list). The input
// buffer holds `count` 32-bit byte counts, then the page's texts one after another; `selector`
// is the checked selector's index, or -1. The outcome stays valid until the next call.
const Outcome* motrel_click(std::uint32_t calculator, std::uint32_t count, std::int32_t selector,
                            char separator) {
    if (calculator >= motrel::calculators().size()) {
        single.callerFault("no such calculator");
        return &single.outcome;
    }
    if (count > input.size() / 4) {
        single.callerFault(textsDoNotFit);
        return &single.outcome;
    }
    InputReader reader(count);
    std::vector<std::uint32_t> sizes(count);
    for (std::uint32_t& size : sizes) reader.word(size);
    std::vector<std::string> texts;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view text;
        if (!reader.text(sizes[i], text)) {
            single.callerFault(textsDoNotFit);
            return &single.outcome;
        }
        texts.emplace_back(text);
    }
    click(single, calculator, selector, std::span<const std::string>(texts),
          [separator](const motrel::PageDescription& page, std::span<const std::string> t,
                      std::optional<std::size_t> checked) {
              return motrel::runCalculation(page, t, checked, separator);
          });
    return &single.outcome;
}

// `count` clicks at once, for a page that shows many figures: one crossing instead of one a
// click, and each distinct text sent and read once, however many clicks take it. The input
// buffer holds 32-bit words, `words` in all: the number of distinct texts and their byte counts;
// then for each click in turn its calculator's index, its selector's index (or -1), its text
// count and the index of each of its texts among the distinct ones. The distinct texts follow,
// one after another. Returns `count` outcomes side by side, valid until the next call.
const Outcome* motrel_clicks(std::uint32_t count, std::uint32_t words, char separator) {
    batch.resize(std::max<std::size_t>(batch.size(), count));
    batchOutcomes.resize(count);
    InputReader reader(words);
    std::vector<std::uint32_t> sizes;
    std::vector<std::string_view> table;
    std::uint32_t distinct = 0;
    bool fits = reader.fits() && reader.word(distinct) && distinct <= words;
    for (std::uint32_t i = 0; fits && i < distinct; ++i) fits = reader.word(sizes.emplace_back());
    for (std::uint32_t i = 0; fits && i < distinct; ++i)
        fits = reader.text(sizes[i], table.emplace_back());
    motrel::ReadingMemo memo;
    for (std::uint32_t i = 0; i < count; ++i) {
        OutcomeHolder& holder = batch[i];
        std::uint32_t calculator = 0;
        std::uint32_t selector = 0;
        std::uint32_t textCount = 0;
        std::vector<std::string_view> texts;
        bool whole = fits && reader.word(calculator) && reader.word(selector) &&
                     reader.word(textCount) && textCount <= words;
        for (std::uint32_t t = 0; whole && t < textCount; ++t) {
            std::uint32_t index = 0;
            whole = reader.word(index) && index < table.size();
            if (whole) texts.push_back(table[index]);
        }
        if (!whole) {
            holder.callerFault(textsDoNotFit);
        } else {
            click(holder, calculator, static_cast<std::int32_t>(selector),
                  std::span<const std::string_view>(texts),
                  [separator, &memo](const motrel::PageDescription& page,
                                     std::span<const std::string_view> t,
                                     std::optional<std::size_t> checked) {
                      return motrel::runCalculation(page, t, checked, separator, memo);
                  });
        }
        batchOutcomes[i] = holder.outcome;
    }
    return batchOutcomes.data();
}

// Reads the text in the input buffer (`size` bytes) as a click reads a field: a failure, or
// nothing to write for a number or an empty text.
const Outcome* motrel_read_field(std::uint32_t size, char separator) {
    single.outcome = Outcome{.kind = OutcomeKind::nothingToWrite};
    const auto failure = motrel::readingFailure(std::string_view(input).substr(0, size), separator);
    if (failure) single.fail(*failure);
    return &single.outcome;
}

// The decimal separator in force, from the one the platform reports (in the input buffer).
char motrel_separator_from(std::uint32_t size) {
    return motrel::decimalSeparatorFrom(std::string_view(input).substr(0, size));
}
}
