#include "baker/source/expression.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "baker/core/error.h"
#include "baker/core/files.h"
#include "baker/source/palette.h"

namespace baker {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kIndexNames = "ijk";

size_t nameLength(std::string_view text) {
    const auto isLetter = [](unsigned char c) { return std::isalpha(c) || c == '_'; };
    if (text.empty() || !isLetter(text[0])) return 0;
    size_t length = 1;
    while (length < text.size() && (isLetter(text[length]) || std::isdigit(uint8_t(text[length])))) ++length;
    return length;
}

const std::string& lookUp(std::string_view name, const Variables& variables) {
    const auto found = variables.find(name);
    if (found == variables.end()) throw BakeError(fmt::format("unknown variable '{}'", name));
    return found->second;
}

class Calculator {
public:
    Calculator(std::string_view text, std::optional<double> whole, const Variables& variables)
        : text_(text), rest_(text), whole_(whole), variables_(variables) {}

    double result() {
        const double value = sum();
        if (!rest_.empty() || !std::isfinite(value)) refuse();
        return value;
    }

private:
    [[noreturn]] void refuse() const { throw BakeError(fmt::format("'{}' is not a number", text_)); }

    bool take(char sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    double sum() {
        for (double value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

    double product() {
        for (double value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value /= factor();
            else
                return value;
        }
    }

    double factor() {
        if (take('-')) return -factor();
        if (take('(')) {
            const double value = sum();
            if (!take(')')) refuse();
            return value;
        }
        if (const size_t length = nameLength(rest_)) {
            const std::string& value = lookUp(rest_.substr(0, length), variables_);
            rest_.remove_prefix(length);
            return evaluate(value, whole_);
        }
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc{}) refuse();
        rest_.remove_prefix(end - rest_.data());
        if (!take('%')) return value;
        if (!whole_) throw BakeError(fmt::format("'{}' is a share of something that has no size", text_));
        return value * *whole_ / 100;
    }

    std::string_view text_;
    std::string_view rest_;
    std::optional<double> whole_;
    const Variables& variables_;
};

std::string valueOf(std::string_view expression, const Variables& variables) {
    const size_t length = nameLength(expression);
    if (length == 0) return numberText(evaluate(expression, {}, variables));
    const std::string& first = lookUp(expression.substr(0, length), variables);
    if (length == expression.size()) return first;
    if (first.starts_with('#') && expression[length] == '*') {
        return hexText(shade(parseHex(first), evaluate(expression.substr(length + 1), {}, variables)));
    }
    return numberText(evaluate(expression, {}, variables));
}

// "08..10,x" gives 08, 09, 10 and x.
std::vector<std::string> listEntries(std::string_view list) {
    std::vector<std::string> entries;
    for (const std::string& entry : split(list, ',')) {
        const size_t dots = entry.find("..");
        const auto first = dots == kNone ? std::nullopt : toNumber(entry.substr(0, dots));
        const auto last = first ? toNumber(entry.substr(dots + 2)) : std::nullopt;
        if (!last) {
            entries.push_back(entry);
            continue;
        }
        if (*last < *first) throw BakeError("the range " + entry + " runs backwards");
        const size_t digits = entry.starts_with('0') ? dots : 1;
        for (int n = int(*first); n <= int(*last); ++n) entries.push_back(fmt::format("{:0{}}", n, digits));
    }
    return entries;
}

size_t closingBrace(std::string_view text, size_t open) {
    const size_t close = text.find('}', open);
    if (close == kNone) throw BakeError("a { is not closed");
    return close;
}

struct List {
    size_t begin = 0, end = 0;  // in the line, braces included
    size_t index = 0;           // which of the name's lists selects the entry
    std::vector<std::string> entries;
};

std::vector<List> findLists(std::string_view line, size_t nameEnd) {
    std::vector<List> lists;
    for (size_t open = line.find('{'); open != kNone; open = line.find('{', open + 1)) {
        if (open > 0 && line[open - 1] == '$') continue;
        const size_t close = closingBrace(line, open);
        std::string_view body = line.substr(open + 1, close - open - 1);
        size_t index = open < nameEnd ? lists.size() : 0;
        if (body.size() > 1 && body[1] == ':' && kIndexNames.find(body[0]) != kNone) {
            index = kIndexNames.find(body[0]);
            body.remove_prefix(2);
        }
        lists.push_back({open, close + 1, index, listEntries(body)});
    }
    return lists;
}

Expansion choose(const std::string& line, const std::vector<List>& lists,
                 const std::vector<size_t>& positions) {
    Expansion result;
    size_t copied = 0;
    for (const List& list : lists) {
        if (list.index >= positions.size()) throw BakeError("a {list} has no list in the name to follow");
        const std::string& entry = list.entries[positions[list.index] % list.entries.size()];
        result.variables.try_emplace(std::string(kIndexNames.substr(list.index, 1)), entry);
        result.text += line.substr(copied, list.begin - copied) + entry;
        copied = list.end;
    }
    result.text += line.substr(copied);
    return result;
}

}  // namespace

std::optional<double> toNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

std::string numberText(double value) {
    return fmt::format("{}", std::round(value * 1000) / 1000 + 0.0);
}

double evaluate(std::string_view expression, std::optional<double> whole, const Variables& variables) {
    return Calculator(expression, whole, variables).result();
}

std::string substitute(std::string_view text, const Variables& variables) {
    std::string result;
    for (size_t dollar = text.find('$'); dollar != kNone; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        if (text.starts_with('{')) {
            const size_t close = closingBrace(text, 0);
            result += valueOf(text.substr(1, close - 1), variables);
            text.remove_prefix(close + 1);
        } else if (const size_t length = nameLength(text)) {
            result += lookUp(text.substr(0, length), variables);
            text.remove_prefix(length);
        } else {
            result += '$';
            if (text.starts_with('$')) text.remove_prefix(1);
        }
    }
    return result += text;
}

std::vector<Expansion> expandRanges(const std::string& line) {
    const size_t nameEnd = line.find(' ');
    const std::vector<List> lists = findLists(line, nameEnd);
    std::vector<std::vector<size_t>> combinations(1);
    for (const List& list : lists) {
        if (list.begin > nameEnd) break;
        if (list.index >= kIndexNames.size()) throw BakeError("a name may hold three {lists} at most");
        std::vector<std::vector<size_t>> longer;
        for (const auto& start : combinations) {
            for (size_t position = 0; position < list.entries.size(); ++position) {
                longer.emplace_back(start).push_back(position);
            }
        }
        combinations = std::move(longer);
    }
    std::vector<Expansion> lines;
    for (const auto& positions : combinations) lines.push_back(choose(line, lists, positions));
    return lines;
}

}  // namespace baker
