// The arithmetic, $variables and {ranges} that source files may use. Failures throw BakeError.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Variables = std::map<std::string, std::string, std::less<>>;

std::optional<double> toNumber(std::string_view text);
// Without a fraction when it has none.
std::string numberText(double value);

// Numbers, variables, + - * / and brackets. "50%" is half of `whole`.
double evaluate(std::string_view expression, std::optional<double> whole = {},
                const Variables& variables = {});

// Replaces $name, ${name}, ${arithmetic} and ${colour*shade}; $$ is a dollar sign.
std::string substitute(std::string_view text, const Variables& variables);

// One line for each combination of the {a,b,1..9} lists in the first word. Their values replace $i, $j and
// $k; a list further on gives its entry at the position of $i, or of $j when written {j:a,b}, starting over
// if short.
struct Expansion {
    std::string text;
    Variables variables;
};
std::vector<Expansion> expandRanges(const std::string& line);

}  // namespace baker
