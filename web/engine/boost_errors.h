// Included before everything in the WebAssembly build of the library (scripts/web.sh).
//
// Boost.Math reports a failed internal step, such as a rounding that does not fit its
// integer, by throwing an exception whose message it formats with a string stream. That one
// use pulls the whole C++ locale and stream machinery into the WebAssembly file, about half of
// its code. These handlers throw the same exceptions at the same places, with the message
// unformatted. The library never reaches them: its own checks fail first (see extended.h).
#pragma once

#include <boost/math/policies/error_handling.hpp>
#include <stdexcept>
#include <string>

namespace boost::math::policies {
namespace web_build {

template <class Error>
[[noreturn]] void raise(const char* function, const char* message) {
    throw Error(std::string("Error in function ") + (function ? function : "") + ": " +
                (message ? message : ""));
}

}  // namespace web_build

template <class T>
T user_domain_error(const char* function, const char* message, const T&) {
    web_build::raise<std::domain_error>(function, message);
}
template <class T>
T user_pole_error(const char* function, const char* message, const T&) {
    web_build::raise<std::domain_error>(function, message);
}
template <class T>
T user_overflow_error(const char* function, const char* message, const T&) {
    web_build::raise<std::overflow_error>(function, message);
}
template <class T>
T user_evaluation_error(const char* function, const char* message, const T&) {
    web_build::raise<boost::math::evaluation_error>(function, message);
}
template <class T, class TargetType>
T user_rounding_error(const char* function, const char* message, const T&, const TargetType&) {
    web_build::raise<boost::math::rounding_error>(function, message);
}

}  // namespace boost::math::policies
