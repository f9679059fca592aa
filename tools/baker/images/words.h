// Splits a line of an image list into its words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace baker {

// `value`, `"a value"` or `key=value`.
struct Word {
    std::string key;
    std::string value;
    bool isQuoted = false;

    bool isBare(std::string_view text) const { return key.empty() && !isQuoted && value == text; }
    bool operator==(const Word&) const = default;
};

using Words = std::vector<Word>;

Words splitWords(std::string_view line);
// The runs of words between the bare words `separator`.
std::vector<Words> splitAt(const Words& words, std::string_view separator);

}  // namespace baker
