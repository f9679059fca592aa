/*
 * Thin wrappers over the base and engine libraries, plus the wrapping of text by character width.
 * Nothing here keeps state between calls but the clock, which remembers its first reading.
 */
#include "common/util/util.h"

#include "base/bytes.h"
#include "base/files.h"
#include "engine/time/clock.h"

namespace util {

base::Fields splitNetString(std::string_view text, std::string_view separators, size_t maxFields) {
    return base::tokens(base::untilZero(text), separators, maxFields);
}

base::Fields splitNetData(std::string_view data, char separator, size_t maxFields) {
    if (data.find(separator) == std::string_view::npos) return {};
    return base::split(data, separator, maxFields);
}

std::string packageNetData(std::string_view record) {
    if (record.empty()) return "";
    // "abc" becomes 7 bytes: 4 for the length and 3 for the text.
    return base::ByteWriter().u32(static_cast<uint32_t>(record.size())).bytes(record).str();
}

int get_strlen_utf8(std::string_view text) {
    return static_cast<int>(base::utf8Characters(text).size());
}

std::string multStr(std::string_view text, int width) {
    std::string wrapped;
    int lineWidth = 0;
    for (const std::string_view character : base::utf8Characters(text)) {
        if (character == "\n") continue;
        wrapped += character;
        lineWidth += character.size() > 1 ? 2 : 1;
        // The break follows the character that crosses the limit: at width 4, "abcdef" becomes
        // "abcde\nf". A text that ends on such a character ends with a line break.
        if (lineWidth > width) {
            wrapped += '\n';
            lineWidth = 0;
        }
    }
    return wrapped;
}

std::string str_replace(std::string_view text, std::string_view pattern, std::string_view replacement) {
    return base::replaceAll(text, pattern, replacement);
}

int getCurrTimeInMS() {
    const int64_t now = engine::clock::milliseconds();
    // Set once, from the reading just taken, so the first call returns 0. The result turns
    // negative after about 24.8 days.
    static const int64_t firstCall = now;
    return static_cast<int>(now - firstCall);
}

bool createDirectory(const std::string& path) {
    return base::createFolders(path);
}

}  // namespace util
