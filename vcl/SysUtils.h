// SPDX-License-Identifier: MIT
// The run-time library part of the component layer: the text type, the
// exception classes and the integer conversions. Free of Qt.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8.
using String = std::string;

class Exception : public std::exception
{
public:
    explicit Exception(String message) : Message(std::move(message)) {}
    // A message made from a format in which each "%s" stands for a text from
    // outside the program, in order.
    Exception(String format, std::vector<String> arguments);
    const char* what() const noexcept override { return Message.c_str(); }

    String Message;
    // How the message was made, so that a display can set the outside texts
    // apart; an empty format for a message without them.
    String Format;
    std::vector<String> Arguments;
};

class EConvertError : public Exception
{
public:
    using Exception::Exception;
};

// The silent exception: it ends a handler without any message.
class EAbort : public Exception
{
public:
    using Exception::Exception;
};

// The format with each "%s" in it replaced by the next argument.
String Format(const String& format, const std::vector<String>& arguments);

// Leading spaces, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "0x", "0X", "x" or "X". A decimal value must fit in signed 32
// bits; a hexadecimal one may use all 32 bits and wraps into the negative
// range ("$FFFFFFFF" is -1). Anything else raises EConvertError.
std::int32_t StrToInt(std::string_view text);
String IntToStr(std::int32_t value);
