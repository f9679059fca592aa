/*
 * Reads a whole resource, cuts it into lines and hands each record's fields to a callback.
 */
#include "common/util/text_table.h"

#include <algorithm>

#include "engine/io/resources.h"

std::string dataTablePath(std::string_view fileName) {
    return "android/zhcn/data_config/" + std::string(fileName);
}

void g_loadtxt(const std::string& path, char separator,
               const std::function<void(const base::Fields&)>& onRow) {
    for (std::string& line : readFileTxt(path)) {
        // Also skips the single empty line of a missing file, and blank lines that hold just a
        // carriage return.
        if (line.size() < 2 || line.starts_with("//")) continue;
        // With '#', "1#a\r" becomes "1#a#": the text stays "a" and an empty field follows.
        std::ranges::replace(line, '\r', separator);
        onRow(base::split(line, separator));
    }
}

std::vector<std::string> readFileTxt(const std::string& path) {
    return splitText(engine::resources::read(path).value_or(""), "\n");
}

std::vector<std::string> splitText(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> pieces;
    // An empty delimiter would match at 0 for ever; the text then stays one piece.
    while (!delimiter.empty()) {
        const size_t end = text.find(delimiter);
        if (end == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(text);
    return pieces;
}
