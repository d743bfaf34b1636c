// SPDX-License-Identifier: MIT
// The run-time library part of the component layer: the text type, the
// exception classes and the integer conversions. Free of any window system.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Texts are UTF-8.
using String = std::string;

class Exception : public std::exception
{
public:
    explicit Exception(String message) : Message_(std::move(message)) {}
    // A message made from a format in which each "%s" stands for a text from
    // outside the program, in order.
    Exception(String format, std::vector<String> arguments);
    const char* what() const noexcept override { return Message_.c_str(); }

    const String& Message() const { return Message_; }
    // How the message was made, so that a display can set the outside texts
    // apart; an empty format for a message without them.
    const String& MessageFormat() const { return MessageFormat_; }
    const std::vector<String>& Arguments() const { return Arguments_; }

private:
    String Message_;
    String MessageFormat_;
    std::vector<String> Arguments_;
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

// The format with each "%s" in it replaced by the next argument; a "%s" past
// the last argument stays as it is. For texts of any character type.
template <class Text> Text Format(const Text& format, const std::vector<Text>& arguments)
{
    Text text;
    std::size_t argument = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (i + 1 < format.size() && format[i] == '%' && format[i + 1] == 's' && argument < arguments.size()) {
            text += arguments[argument++];
            ++i;
        } else {
            text += format[i];
        }
    }
    return text;
}

// Leading spaces, an optional sign, then decimal digits, or hexadecimal digits
// after "$", "0x", "0X", "x" or "X". A decimal value must fit in signed 32
// bits; a hexadecimal one may use all 32 bits and wraps into the negative
// range ("$FFFFFFFF" is -1). Anything else raises EConvertError.
std::int32_t StrToInt(std::string_view text);
String IntToStr(std::int32_t value);
