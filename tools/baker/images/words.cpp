/*
 * Cuts a line into words at blanks outside quotes, and a list of words into runs at a separator.
 */
#include "baker/images/words.h"

#include "baker/core/error.h"

namespace baker {

Words splitWords(std::string_view line) {
    Words words;
    Word word;
    bool inQuotes = false;
    // The added blank ends the last word. a=b=c gives key a and value b=c. An empty pair of quotes
    // is kept as a word, since isQuoted sets it apart from Word{}.
    for (const char c : std::string(line) + ' ') {
        if (c == '"') {
            inQuotes = !inQuotes;
            word.isQuoted = true;
        } else if (!inQuotes && (c == ' ' || c == '\t')) {
            if (word != Word{}) words.push_back(std::move(word));
            word = {};
        } else if (c == '=' && !word.isQuoted && word.key.empty() && !word.value.empty()) {
            std::swap(word.key, word.value);
        } else {
            word.value += c;
        }
    }
    if (inQuotes) throw BakeError("a quote is not closed");
    return words;
}

// Two separators in a row give an empty run.
std::vector<Words> splitAt(const Words& words, std::string_view separator) {
    std::vector<Words> runs(1);
    for (const Word& word : words) {
        if (word.isBare(separator)) {
            runs.emplace_back();
        } else {
            runs.back().push_back(word);
        }
    }
    return runs;
}

}  // namespace baker
