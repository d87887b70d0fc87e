#include "motrel/calculators.h"

#include <algorithm>
#include <array>

#include "motrel/intake_timing.h"
#include "motrel/port_timing.h"
#include "motrel/port_width.h"
#include "motrel/speed.h"

namespace motrel {

namespace {

const std::array<const Calculator*, 4>& all() {
    static const std::array<const Calculator*, 4> list{
        &port_timing::calculator(),
        &intake_timing::calculator(),
        &port_width::calculator(),
        &speed::calculator(),
    };
    return list;
}

}  // namespace

std::span<const Calculator* const> calculators() { return all(); }

const Calculator* findCalculator(std::string_view name) {
    const auto& list = all();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [name](const Calculator* c) { return c->name == name; });
    return found == list.end() ? nullptr : *found;
}

}  // namespace motrel
