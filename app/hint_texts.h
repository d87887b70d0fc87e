// The status line's hint texts, kept with their trailing blanks. The hint handlers show them,
// and assistive technology reads the same text as the description of each field.
#pragma once

#include <array>
#include <string_view>

#include "motrel/cylinder_fields.h"
#include "motrel/intake_timing.h"
#include "motrel/port_timing.h"
#include "motrel/port_width.h"
#include "motrel/speed.h"

namespace motrel::app::hint {

// A field's hint is its calculator's explanation of the quantity.
inline constexpr std::string_view timing = motrel::port_timing::fields[motrel::port_timing::T].hint;
inline constexpr std::string_view portHeight =
    motrel::port_timing::fields[motrel::port_timing::H].hint;
inline constexpr std::string_view deck = motrel::cylinder_fields::deck.hint;
inline constexpr std::string_view stroke = motrel::cylinder_fields::stroke.hint;
inline constexpr std::string_view connectingRod = motrel::cylinder_fields::connectingRod.hint;
inline constexpr std::string_view intakeTiming =
    motrel::intake_timing::fields[motrel::intake_timing::T].hint;
inline constexpr std::string_view intakeHeight =
    motrel::intake_timing::fields[motrel::intake_timing::I].hint;
inline constexpr std::string_view pistonLength =
    motrel::intake_timing::fields[motrel::intake_timing::P].hint;
inline constexpr std::string_view actualWidth =
    motrel::port_width::fields[motrel::port_width::W].hint;
inline constexpr std::string_view portMapWidth =
    motrel::port_width::fields[motrel::port_width::M].hint;
inline constexpr std::string_view bore = motrel::port_width::fields[motrel::port_width::B].hint;
inline constexpr std::string_view speed = motrel::speed::fields[motrel::speed::V].hint;
inline constexpr std::string_view rpm = motrel::speed::fields[motrel::speed::N].hint;
inline constexpr std::string_view frontSprocket = motrel::speed::fields[motrel::speed::F].hint;
inline constexpr std::string_view rearSprocket = motrel::speed::fields[motrel::speed::R].hint;
inline constexpr std::string_view gearRatio = motrel::speed::fields[motrel::speed::G].hint;
inline constexpr std::string_view circumference = motrel::speed::fields[motrel::speed::C].hint;
inline constexpr std::string_view page = "Hold the cursor on a field for information.";
inline constexpr std::string_view picture = "Klick to visit my website.          ";

// Every text a hint handler can show; the About page's background shows the empty one.
inline constexpr std::array all{timing,        portHeight,    deck,         stroke,
                                connectingRod, intakeTiming,  intakeHeight, pistonLength,
                                actualWidth,   portMapWidth,  bore,         speed,
                                rpm,           frontSprocket, rearSprocket, gearRatio,
                                circumference, page,          picture,      std::string_view()};

}  // namespace motrel::app::hint
