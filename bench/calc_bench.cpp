// One whole click of every selector of every calculator in the list, as runCalculation makes it
// (the fields' texts read and stored, the quantity computed, stored and written), beside the
// same click with the x87 unit's `long double` in the same run: the x87 reading and
// computation, looked up by the calculator's name, and the library's own writer, so that the
// ratio shows the cost of the software extended format. The fields hold the midpoints of
// their typical ranges, the computed field is empty. After the runs a summary gives each click
// as a ratio of its x87 baseline and its time against the 20-microsecond goal.
// The x87 baseline exists only where `long double` is the x87 format.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "motrel/calculators.h"
#include "motrel/number_text.h"
#include "recording_reporter.h"
#include "x87_reference.h"

namespace {

namespace ref = motrel::x87_reference;

constexpr char separator = ',';

// One click: the calculator's texts and the selector it computes.
struct Click {
    std::string name;  // "<calculator>/<target field key>"
    const motrel::Calculator* calculator;
    std::size_t selector;
    std::vector<std::string> texts;
    const ref::Computation* x87;  // null: no baseline
};

std::string midpointText(const motrel::FieldInfo& field) {
    std::array<char, 32> buffer{};
    const double mid = (field.typical.low + field.typical.high) / 2;
    std::string text(buffer.data(), std::to_chars(buffer.data(), buffer.data() + 32, mid).ptr);
    for (char& c : text) {
        if (c == '.') c = separator;
    }
    return text;
}

std::vector<Click> clicks() {
    std::vector<Click> all;
    for (const motrel::Calculator* calculator : motrel::calculators()) {
        const auto selectors = calculator->page.selectors;
        const auto x87 = ref::computations(calculator->name);
        for (std::size_t s = 0; s < selectors.size(); ++s) {
            Click click{std::string(calculator->name) + "/" +
                            std::string(calculator->fields[selectors[s].target].key),
                        calculator,
                        s,
                        {},
                        s < x87.size() ? &x87[s] : nullptr};
            for (const motrel::FieldInfo& field : calculator->fields) {
                click.texts.push_back(midpointText(field));
            }
            click.texts[selectors[s].target].clear();
            all.push_back(std::move(click));
        }
    }
    return all;
}

void softwareClick(benchmark::State& state, const Click& click) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            motrel::runCalculation(click.calculator->page, click.texts, click.selector, separator));
    }
}

void x87Click(benchmark::State& state, const Click& click) {
    for (auto _ : state) {
        std::array<double, motrel::maxFieldsPerPage> q{};
        for (std::size_t i = 0; i < click.texts.size(); ++i) {
            if (!click.texts[i].empty()) {
                q[i] = ref::roundToDouble(ref::readNumber(click.texts[i], separator));
            }
        }
        const std::span<const double> quantities(q.data(), click.texts.size());
        const double result = ref::roundToDouble(click.x87->compute(quantities));
        benchmark::DoNotOptimize(motrel::formatResult(result, separator));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<Click> all = clicks();
    for (const Click& click : all) {
        benchmark::RegisterBenchmark(click.name.c_str(), softwareClick, click)
            ->Unit(benchmark::kMicrosecond);
        if (ref::isX87 && click.x87) {
            benchmark::RegisterBenchmark((click.name + "/x87").c_str(), x87Click, click)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nOne whole click, software extended format against x87 long double:\n");
    for (const Click& click : all) {
        const auto software = reporter.times.find(click.name);
        const auto x87 = reporter.times.find(click.name + "/x87");
        if (software == reporter.times.end()) continue;
        const double us = software->second;
        if (x87 != reporter.times.end()) {
            std::printf("%-36s %6.1fx x87", click.name.c_str(), us / x87->second);
        } else {
            std::printf("%-36s    (no x87 baseline)", click.name.c_str());
        }
        std::printf("   %5.2f us (goal 20 us) %s\n", us, us <= 20 ? "ok" : "OVER THE GOAL");
    }
    return 0;
}
