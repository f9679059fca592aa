/*
 * Reads and replaces whole files, lists folders in a fixed order and cuts text into pieces. The
 * functions keep no data between calls apart from a counter for temporary names.
 */
#include "baker/core/files.h"

#include <algorithm>
#include <atomic>
#include <fstream>

#include "baker/core/error.h"

namespace baker {

// The size is taken first and then read in one go. A missing file fails on its size, while an
// empty one gives an empty string.
std::string readFile(const Path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (error || !file.read(bytes.data(), std::ssize(bytes))) throw BakeError("cannot read " + path.string());
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    // Numbered, because two jobs that clash write the same file at once.
    static std::atomic<int> count;
    // Written beside the target and renamed over it, so a reader finds the old content or the new,
    // never half of it.
    const Path partial = path.string() + ".part" + std::to_string(++count);
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closed before the check, since buffered bytes may fail to reach the disk only now.
    file.close();
    if (!file) throw BakeError("cannot write " + path.string());
    std::filesystem::rename(partial, path);
}

std::vector<Path> filesBelow(const Path& folder) {
    std::vector<Path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order.
    std::ranges::sort(files, {}, [](const Path& path) -> const std::string& { return path.native(); });
    return files;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    // Runs once more when start equals the size, so "a,,b," gives "a", "", "b" and "", and empty
    // text gives one empty field.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::string trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    // Text of nothing but spaces has no first character to cut from.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

}  // namespace baker
