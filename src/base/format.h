// The checked printf-style formatter, for formats that come from a table or the server.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace base {

struct FormatArgument {
    template <std::integral T>
    FormatArgument(T number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<int64_t, double, std::string_view> value;
};

std::string formatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

// Knows %d %i %u %x %X %c %f %g %s and %% with flags, a bounded width and precision, and ignores length
// modifiers. A conversion without a fitting argument is reported as Problem::BadFormat and yields nothing.
// Arguments left over are no fault.
template <class... Arguments>
std::string format(std::string_view format, const Arguments&... arguments) {
    return formatList(format, {FormatArgument(arguments)...});
}

}  // namespace base
