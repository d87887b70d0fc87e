// The empty-field messages of the pages: the engine pages share one, the speed page words its
// own.
#pragma once

#include <string_view>

namespace motrel {

inline constexpr std::string_view fillThemOutMessage =
    "There are too many fields left empty, fill them out.   ";

inline constexpr std::string_view fillTheOutMessage =
    "There are too many fields left empty, fill the out.    ";

}  // namespace motrel
