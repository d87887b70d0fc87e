// The native side of the web edition's differential test (web/tests/differential.test.mjs):
// writes seeded random clicks over every calculator, both separators and hostile texts, each
// with the outcome the library gives it here. The test replays them through the WebAssembly
// engine and compares every outcome.
//
//   click_oracle COUNT SEED > clicks.tsv
//
// One line per click, tab-separated, texts as hex bytes (a field text may hold any byte):
//   calculator selector separator text,text,... kind field text errorName quoteOffset
//   quoteLength boxText
// kind is nothing, emptyField, write or failure; selector is -1 when none is checked.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "motrel/calculators.h"
#include "motrel/number_text.h"

namespace {

std::string hex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        out += digits[(static_cast<unsigned char>(c) >> 4) & 0xF];
        out += digits[static_cast<unsigned char>(c) & 0xF];
    }
    return out;
}

// Pieces of text a field may meet. All are valid generalized UTF-8 (a lone surrogate among
// them), as a browser's or the desktop's field texts are.
const std::vector<std::string> pieces{
    "0",
    "1",
    "2",
    "5",
    "7",
    "9",
    "00",
    "38",
    "85",
    "123456789",
    "99999999999999999999",
    ",",
    ".",
    ",5",
    ".5",
    "-",
    "+",
    " ",
    "  ",
    "E",
    "e",
    "E5",
    "e-3",
    "E+2",
    "E308",
    "E309",
    "E-308",
    "E-324",
    "E4931",
    "E4932",
    "E-4950",
    "E499",
    "E5000",
    "2,2250738585072014E-308",
    "4,9E-324",
    "1,7976931348623157E308",
    "1E4932",
    "x",
    "\t",
    std::string(1, '\0'),
    "\xC3\xA9",
    "\xD9\xAB",
    "\xE2\x82\xAC",
    "\xED\xA0\x80",
    "\xF0\x9F\x98\x80",
    "'",
    "\"",
    "<b>",
    "&amp;",
    "NaN",
    "INF",
    "\xE2\x80\xAE",
    "\xEF\xBB\xBF",
};

std::string typicalText(std::mt19937_64& random, const motrel::FieldInfo& field, char separator) {
    std::uniform_real_distribution<double> value(field.typical.low, field.typical.high);
    std::string text = std::to_string(value(random));
    text.resize(text.size() - random() % 6);
    for (char& c : text) {
        if (c == '.') c = separator;
    }
    return text;
}

// Half the clicks are a tuner's: values of a real engine, now and then a field left empty.
// The other half meet anything in any field.
std::string fieldText(std::mt19937_64& random, const motrel::FieldInfo& field, char separator,
                      bool hostile) {
    if (!hostile) return random() % 8 == 0 ? std::string() : typicalText(random, field, separator);
    switch (random() % 12) {
        case 0:
            return {};
        case 1:
        case 2:
        case 3:
        case 4:
        case 5:
            return typicalText(random, field, separator);
        case 6: {
            // One draw a statement: the order of a call's arguments is unspecified.
            const std::size_t longest = random() % 8 ? 30 : 400;
            const std::size_t length = 1 + random() % longest;
            return std::string(length, "0123456789"[random() % 10]);
        }
        default: {
            std::string text;
            const std::size_t count = 1 + random() % 6;
            for (std::size_t i = 0; i < count; ++i) text += pieces[random() % pieces.size()];
            return text;
        }
    }
}

struct Line {
    std::string kind;
    std::size_t field = 0;
    std::string text;
    std::string errorName;
    std::size_t quoteOffset = 0;
    std::size_t quoteLength = 0;
    std::string boxText;
};

Line describe(const motrel::ClickResult& result) {
    Line line;
    if (std::holds_alternative<motrel::NothingToWrite>(result)) {
        line.kind = "nothing";
    } else if (const auto* dialog = std::get_if<motrel::ShowEmptyFieldDialog>(&result)) {
        line.kind = "emptyField";
        line.text = dialog->message;
    } else if (const auto* write = std::get_if<motrel::WriteField>(&result)) {
        line.kind = "write";
        line.field = write->field;
        line.text = write->text;
    } else {
        const auto& failure = std::get<motrel::Failure>(result);
        line.kind = "failure";
        line.text = failure.message;
        line.errorName = motrel::errorKindName(failure.kind);
        line.quoteOffset = failure.quoteOffset;
        line.quoteLength = failure.quoteLength;
        line.boxText = motrel::errorBoxText(failure.message);
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: click_oracle COUNT SEED\n";
        return 2;
    }
    const long count = std::atol(argv[1]);
    std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10));
    const auto list = motrel::calculators();
    std::string out;
    for (long n = 0; n < count; ++n) {
        const std::size_t index = random() % list.size();
        const motrel::Calculator& calculator = *list[index];
        const char separator = random() % 2 ? ',' : '.';
        const bool hostile = random() % 2 == 0;
        std::vector<std::string> texts;
        for (const motrel::FieldInfo& field : calculator.fields)
            texts.push_back(fieldText(random, field, separator, hostile));
        const std::size_t selectorCount = calculator.page.selectors.size();
        const long selector = static_cast<long>(random() % (selectorCount + 1)) - 1;
        std::optional<std::size_t> checked;
        if (selector >= 0) checked = static_cast<std::size_t>(selector);

        const Line line =
            describe(motrel::runCalculation(calculator.page, texts, checked, separator));
        out = std::to_string(index) + '\t' + std::to_string(selector) + '\t' + separator + '\t';
        for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? "," : "") + hex(texts[i]);
        out += '\t' + line.kind + '\t' + std::to_string(line.field) + '\t' + hex(line.text) + '\t' +
               line.errorName + '\t' + std::to_string(line.quoteOffset) + '\t' +
               std::to_string(line.quoteLength) + '\t' + hex(line.boxText) + '\n';
        std::fwrite(out.data(), 1, out.size(), stdout);
    }
    return 0;
}
