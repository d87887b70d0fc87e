// The computation of one click on each page, with the software extended format, beside the
// same computation with the x87 unit's `long double` in the same run: the fields' texts read
// and stored, the selected quantity computed and stored. After the runs a summary gives each
// as a ratio of its x87 baseline and its time per click against the 20-microsecond goal.
// The x87 baseline exists only where `long double` is the x87 format.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "motrel/intake_timing.h"
#include "motrel/number_text.h"
#include "motrel/port_timing.h"
#include "motrel/port_width.h"
#include "motrel/speed.h"
#include "recording_reporter.h"
#include "x87_reference.h"

namespace {

namespace ref = motrel::x87_reference;
using Inputs = std::array<double, motrel::maxFieldsPerPage>;

// One click: the page's texts (comma separator) and the selector it computes.
struct Click {
    const char* name;
    const motrel::PageDescription& page;
    std::vector<std::string> texts;
    std::size_t selector;
    std::function<long double(const Inputs&)> x87;
};

const std::vector<Click>& clicks() {
    static const std::vector<Click> all = {
        {"roadSpeed",
         motrel::speed::page(),
         {"", "8000", "10", "44", "4,1    ", "2,15"},
         0,
         [](const Inputs& q) { return ref::roadSpeed(q[1], q[2], q[3], q[4], q[5]); }},
        {"portTiming",
         motrel::port_timing::page(),
         {"", "25", "1", "38", "85"},
         0,
         [](const Inputs& q) { return ref::portTiming(q[1], q[2], q[3], q[4]); }},
        {"portHeight",
         motrel::port_timing::page(),
         {"120", "", "1", "38", "85"},
         1,
         [](const Inputs& q) { return ref::portHeight(q[0], q[2], q[3], q[4]); }},
        {"intakeTiming",
         motrel::intake_timing::page(),
         {"", "50", "40", "1", "38", "85"},
         0,
         [](const Inputs& q) { return ref::intakeTiming(q[1], q[2], q[3], q[4], q[5]); }},
        {"intakeHeight",
         motrel::intake_timing::page(),
         {"130", "", "40", "1", "38", "85"},
         1,
         [](const Inputs& q) { return ref::intakeHeight(q[0], q[2], q[3], q[4], q[5]); }},
        {"pistonLength",
         motrel::intake_timing::page(),
         {"130", "53,73", "", "1", "38", "85"},
         2,
         [](const Inputs& q) { return ref::pistonLength(q[0], q[1], q[3], q[4], q[5]); }},
        {"actualWidth",
         motrel::port_width::page(),
         {"", "20", "40"},
         0,
         [](const Inputs& q) { return ref::actualWidth(q[1], q[2]); }},
        {"portMapWidth",
         motrel::port_width::page(),
         {"19,18", "", "40"},
         1,
         [](const Inputs& q) { return ref::portMapWidth(q[0], q[2]); }},
    };
    return all;
}

void softwareClick(benchmark::State& state, const Click& click) {
    for (auto _ : state) {
        std::array<double, motrel::maxFieldsPerPage> q{};
        for (std::size_t i = 0; i < click.texts.size(); ++i) {
            if (!click.texts[i].empty()) {
                q[i] = motrel::roundToDouble(motrel::readNumber(click.texts[i], ','));
            }
        }
        const motrel::Quantities quantities(q.data(), click.texts.size());
        benchmark::DoNotOptimize(
            motrel::roundToDouble(click.page.selectors[click.selector].compute(quantities)));
    }
}

void x87Click(benchmark::State& state, const Click& click) {
    for (auto _ : state) {
        Inputs q{};
        for (std::size_t i = 0; i < click.texts.size(); ++i) {
            if (!click.texts[i].empty()) {
                q[i] = ref::roundToDouble(ref::readNumber(click.texts[i], ','));
            }
        }
        benchmark::DoNotOptimize(ref::roundToDouble(click.x87(q)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const Click& click : clicks()) {
        benchmark::RegisterBenchmark((std::string("software/") + click.name).c_str(), softwareClick,
                                     click)
            ->Unit(benchmark::kMicrosecond);
        if (ref::isX87) {
            benchmark::RegisterBenchmark((std::string("x87/") + click.name).c_str(), x87Click,
                                         click)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nOne click's computation, software extended format against x87 long double:\n");
    for (const Click& click : clicks()) {
        const auto software = reporter.times.find(std::string("software/") + click.name);
        const auto x87 = reporter.times.find(std::string("x87/") + click.name);
        if (software == reporter.times.end()) continue;
        const double us = software->second;
        if (x87 != reporter.times.end()) {
            std::printf("%-14s %6.1fx x87", click.name, us / x87->second);
        } else {
            std::printf("%-14s    (no x87 baseline)", click.name);
        }
        std::printf("   %5.2f us (goal 20 us) %s\n", us, us <= 20 ? "ok" : "OVER THE GOAL");
    }
    return 0;
}
