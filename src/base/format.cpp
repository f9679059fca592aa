/*
 * Walks a format text from one percent sign to the next, copies the plain text between them and
 * renders each conversion with the next argument. formatList drives the loop: takeConversion
 * consumes a conversion from the front of the view, print chooses a rendering, and printNumber or
 * printText makes the text. The type stored in the argument, not the format, decides what reaches
 * snprintf, so a format that does not fit ends in a report and not in a misread argument.
 */
#include "base/format.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "base/log.h"
#include "base/text.h"

namespace base {
namespace {

// Bounds precision as well as width. The largest double has 309 digits before the point; with a
// sign, the point and 256 decimals it takes 567 characters, which fit the buffer in printNumber.
constexpr int kMaxWidth = 256;

struct Conversion {
    std::string flags;
    int width = 0;
    int precision = -1;
    char type = '\0';
};

std::string_view takeSpan(std::string_view& text, std::string_view allowed) {
    const auto span = text.substr(0, text.find_first_not_of(allowed));
    text.remove_prefix(span.size());
    return span;
}

int takeWidth(std::string_view& text) {
    // No digits give 0, so "%.f" has precision 0 as in C. A digit run too long for an int
    // saturates in toInt and ends at kMaxWidth.
    return std::min(toInt(takeSpan(text, "0123456789")), kMaxWidth);
}

// `text` starts behind the percent sign.
Conversion takeConversion(std::string_view& text) {
    Conversion conversion;
    conversion.flags = takeSpan(text, "-+ #0");
    conversion.width = takeWidth(text);
    if (text.starts_with('.')) {
        text.remove_prefix(1);
        conversion.precision = takeWidth(text);
    }
    // Length modifiers are dropped because printNumber supplies the one that matches the argument
    // it passes.
    takeSpan(text, "hlLjzt");
    // A format that ends within a conversion leaves the type at '\0', which no list in print
    // contains, so it is reported.
    if (!text.empty()) {
        conversion.type = text.front();
        text.remove_prefix(1);
    }
    return conversion;
}

template <class Number>
std::string printNumber(const Conversion& conversion, const char* length, Number number) {
    // "%-5d" becomes "%-*.*lld" with the arguments 5 and -1; snprintf treats a negative precision
    // as absent.
    const std::string pattern = "%" + conversion.flags + "*.*" + length + conversion.type;
    std::array<char, 1024> buffer{};
    std::snprintf(buffer.data(), buffer.size(), pattern.c_str(), conversion.width, conversion.precision,
                  number);
    return buffer.data();
}

std::string printText(const Conversion& conversion, std::string_view text) {
    // Precision and width both count bytes here, not characters; the cut still falls between two
    // characters.
    if (conversion.precision >= 0) text = utf8Prefix(text, static_cast<size_t>(conversion.precision));
    const auto width = static_cast<size_t>(conversion.width);
    // The min keeps the unsigned subtraction from wrapping when the text is wider than the field.
    const std::string padding(width - std::min(width, text.size()), ' ');
    return contains(conversion.flags, "-") ? std::string(text) + padding : padding + std::string(text);
}

// A negative 32-bit value shows as its 32 bits, not as 64.
unsigned long long asUnsigned(int64_t number) {
    // -1 under %x gives ffffffff, while -5000000000 does not fit 32 bits and keeps all 64.
    return number < 0 && number >= INT32_MIN ? static_cast<uint32_t>(number) : static_cast<uint64_t>(number);
}

std::optional<std::string> print(const Conversion& conversion, const FormatArgument& argument) {
    const auto typeIsOneOf = [&](std::string_view types) {
        return types.find(conversion.type) != std::string_view::npos;
    };
    if (const auto* integer = std::get_if<int64_t>(&argument.value)) {
        if (typeIsOneOf("di")) return printNumber(conversion, "ll", static_cast<long long>(*integer));
        if (typeIsOneOf("uxX")) return printNumber(conversion, "ll", asUnsigned(*integer));
        if (typeIsOneOf("fg")) return printNumber(conversion, "", static_cast<double>(*integer));
        if (typeIsOneOf("c")) return printText(conversion, std::string(1, static_cast<char>(*integer)));
    } else if (const auto* real = std::get_if<double>(&argument.value)) {
        if (typeIsOneOf("fg")) return printNumber(conversion, "", *real);
    } else if (typeIsOneOf("s")) {
        return printText(conversion, std::get<std::string_view>(argument.value));
    }
    return std::nullopt;
}

}  // namespace

std::string formatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    const auto* next = arguments.begin();
    std::string_view rest = format;
    for (size_t percent = rest.find('%'); percent != std::string_view::npos; percent = rest.find('%')) {
        result += rest.substr(0, percent);
        rest.remove_prefix(percent + 1);
        const Conversion conversion = takeConversion(rest);
        // "%%" uses up no argument. Any other conversion takes one even if it does not fit, so the
        // conversions after it still meet their own arguments.
        if (conversion.type == '%') {
            result += '%';
        } else if (const auto text = next != arguments.end() ? print(conversion, *next++) : std::nullopt) {
            result += *text;
        } else {
            reportProblem(Problem::BadFormat, format);
        }
    }
    return result += rest;
}

}  // namespace base
