/*
 * Reads and replaces whole files, creates folders and checks relative paths. File errors come back
 * as an empty optional or false, without the cause.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/text.h"

namespace base {
namespace {

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        // An interrupted write is tried again, and a short one goes on with the bytes that are
        // left.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::string content(size, '\0');
    // Also fails if the file couldn't be opened or has shrunk since its size was taken, so a
    // partial content isn't returned.
    if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return content;
}

bool writeFileAtomically(const std::string& path, std::string_view content, unsigned mode) {
    const std::string folder = std::filesystem::path(path).parent_path();
    if (!folder.empty() && !createFolders(folder)) return false;

    // Lies beside the target because rename replaces a file in one step only within one file
    // system.
    std::string temporary = path + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return false;
    // mkostemp creates the file with mode 0600, so the wanted mode is set here, before the file
    // gets its final name.
    const bool written = writeAll(descriptor, content) && ::fchmod(descriptor, mode) == 0;
    // close comes first in the condition so that it runs even after a failed write.
    if (::close(descriptor) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

bool createFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // Judged by the outcome, so a folder that existed already counts as success.
    return std::filesystem::is_directory(path, error);
}

bool isFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isSafeRelativePath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    // The explicit length 2 keeps the zero byte in the set; otherwise the literal would end at the
    // backslash.
    if (relative.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
    const Fields components = split(relative, '/');
    // Compares whole components: "a/../b" is refused, "a..b" passes.
    return std::find(components.begin(), components.end(), "..") == components.end();
}

}  // namespace base
