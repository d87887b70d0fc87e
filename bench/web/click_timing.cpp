// One click's computation in the native library, over the clicks that scripts/bench-web.sh
// also times in the WebAssembly engine under Node (web/bench/click-speed.mjs): the clicks
// of tests/web/click_oracle on stdin. Prints the median time of one click over ten passes.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "motrel/calculators.h"

namespace {

// One line of stdin: calculator index, selector index or -1 for none, separator character, then
// the field texts.
struct Click {
    const motrel::Calculator* calculator;
    std::vector<std::string> texts;
    std::optional<std::size_t> selector;
    char separator;
};

// Each pair of hex digits becomes one byte, as "3132" to "12"; a lone trailing digit is dropped
// and an empty string gives an empty text.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

// Empty parts are kept: "a,,b" gives three parts, and an empty line gives one empty part.
std::vector<std::string> split(const std::string& line, char by) {
    std::vector<std::string> parts(1);
    for (const char c : line) {
        if (c == by)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

}  // namespace

int main() {
    std::vector<Click> clicks;
    for (std::string line; std::getline(std::cin, line);) {
        const auto fields = split(line, '\t');
        Click click{motrel::calculators()[std::stoul(fields[0])], {}, std::nullopt, fields[2][0]};
        if (fields[1] != "-1") click.selector = std::stoul(fields[1]);
        for (const auto& hex : split(fields[3], ',')) click.texts.push_back(fromHex(hex));
        clicks.push_back(std::move(click));
    }
    std::array<double, 10> passes{};
    std::size_t written = 0;
    for (double& pass : passes) {
        const auto start = std::chrono::steady_clock::now();
        for (const Click& click : clicks) {
            const auto outcome = motrel::runCalculation(click.calculator->page, click.texts,
                                                        click.selector, click.separator);
            // Summing the outcomes' indices and printing the parity keeps the calls' results in
            // use, so they cannot be left out.
            written += outcome.index();
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        // Mean time of one click in this pass, in microseconds.
        pass = took.count() / static_cast<double>(clicks.size());
    }
    // After sorting, the median of ten passes is the average of the fifth and sixth.
    std::sort(passes.begin(), passes.end());
    std::printf("native: %zu clicks, median %.3f us a click (%zu)\n", clicks.size(),
                (passes[4] + passes[5]) / 2, written % 2);
    return 0;
}
