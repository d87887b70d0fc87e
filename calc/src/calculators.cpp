/*
 * A registry of every calculator, built once by all() as a function-local static on its first
 * call; calculators() hands out the whole list and findCalculator() looks one up by name.
 */
#include "motrel/calculators.h"

#include <algorithm>
#include <array>

#include "motrel/blowdown.h"
#include "motrel/geometric_compression.h"
#include "motrel/intake_timing.h"
#include "motrel/piston_position.h"
#include "motrel/port_angles.h"
#include "motrel/port_raise.h"
#include "motrel/port_timing.h"
#include "motrel/port_width.h"
#include "motrel/speed.h"
#include "motrel/swept_volume.h"
#include "motrel/trapped_compression.h"
#include "motrel/tuned_pipe.h"
#include "motrel/tyre.h"

namespace motrel {

namespace {

// The count 13 must be kept in step with the entries below when a calculator is added or removed.
const std::array<const Calculator*, 13>& all() {
    static const std::array<const Calculator*, 13> list{
        // The window's pages, in the order of its tabs.
        &port_timing::calculator(),
        &intake_timing::calculator(),
        &port_width::calculator(),
        &speed::calculator(),
        // No page of their own.
        &piston_position::calculator(),
        &blowdown::calculator(),
        &trapped_compression::calculator(),
        &geometric_compression::calculator(),
        &tuned_pipe::calculator(),
        &tyre::calculator(),
        &swept_volume::calculator(),
        &port_angles::calculator(),
        &port_raise::calculator(),
    };
    return list;
}

}  // namespace

std::span<const Calculator* const> calculators() { return all(); }

// Linear search over the list: the first entry with a matching name wins, and an unknown name
// gives nullptr rather than throwing.
const Calculator* findCalculator(std::string_view name) {
    const auto& list = all();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [name](const Calculator* c) { return c->name == name; });
    return found == list.end() ? nullptr : *found;
}

}  // namespace motrel
