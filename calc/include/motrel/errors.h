// The closed set of errors a calculation can end in. Inside the library they are raised as
// exceptions at the operation that makes them; a click's frame turns them into values
// (motrel/frame.h), so nothing leaves the library by a throw but std::bad_alloc.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace motrel {

enum class ErrorKind {
    convert,     // a field text is no number
    invalidOp,   // 0 / 0, the square root of a negative number, any other invalid operation
    zeroDivide,  // a nonzero value divided by zero
    overflow,    // a value beyond the extended range, or beyond the 64-bit range when stored
};

// The error's class name: "EConvertError", "EInvalidOp", "EZeroDivide" or "EOverflow".
std::string_view errorKindName(ErrorKind kind);

// Root of every error the library raises. The message is kept whole: a field text may hold any
// byte, a NUL among them, and what() would stop there.
class Exception : public std::exception {
public:
    Exception(ErrorKind kind, std::string message) : kind_(kind), message_(std::move(message)) {}
    ErrorKind kind() const noexcept { return kind_; }
    const std::string& message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    ErrorKind kind_;
    std::string message_;
};

// A field text is no number: "'<text>' is not a valid floating point value".
class EConvertError : public Exception {
public:
    explicit EConvertError(std::string_view fieldText);

    // Where the message quotes the field text, in bytes, and how long the quote is.
    std::size_t quoteOffset() const noexcept { return quoteOffset_; }
    std::size_t quoteLength() const noexcept { return quoteLength_; }

private:
    std::size_t quoteOffset_;
    std::size_t quoteLength_;
};

// A floating-point fault found at the operation that made it.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EOverflow : public EMathError {
public:
    EOverflow();
};

}  // namespace motrel
