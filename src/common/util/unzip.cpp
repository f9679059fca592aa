/*
 * Walks the entries of a ZIP archive in order and writes each one below the destination folder.
 * unzipFile() moves the archive's cursor, extractEntry() checks the current entry and makes
 * folders, and extractFile() unpacks file data. All three work on the same handle, whose cursor
 * decides which entry is meant. The first result other than kUnzipped ends the run and goes back
 * to the caller.
 */
#include <fmt/format.h>
#include <minizip/unzip.h>

#include <array>
#include <filesystem>
#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "common/util/util.h"

namespace util {
namespace {

constexpr size_t kMaxNameBytes = 512;
constexpr size_t kChunkBytes = 8192;

UnzipResult fail(UnzipResult result, std::string_view line) {
    base::logWarning(line);
    return result;
}

// The file is replaced only once the whole entry has been read and its checksum is right.
UnzipResult extractFile(unzFile zip, const std::string& name, const std::filesystem::path& target) {
    // An archive may list a file without an entry for its folder, so the parent is made here.
    if (!createDirectory(target.parent_path())) {
        return fail(kCannotCreateParent, "can not create directory " + target.parent_path().string());
    }
    if (unzOpenCurrentFile(zip) != UNZ_OK) return fail(kCannotOpenEntry, "can not open file " + name);

    std::string content;
    std::array<char, kChunkBytes> chunk{};
    int status = 0;
    // The call returns the number of bytes read, 0 at the end of the entry and a negative code on
    // an error.
    while ((status = unzReadCurrentFile(zip, chunk.data(), chunk.size())) > 0) {
        content.append(chunk.data(), static_cast<size_t>(status));
    }
    // Closing is what reports a wrong checksum, so it has to come before the file is written. It
    // is reached only when reading ended with 0, which equals UNZ_OK.
    if (status == UNZ_OK) status = unzCloseCurrentFile(zip);
    if (status != UNZ_OK) {
        return fail(kCannotReadEntry,
                    fmt::format("can not read zip file {}, error code is {}", name, status));
    }
    if (!base::writeFileAtomically(target, content)) {
        return fail(kCannotCreateFile, "can not open destination file " + target.string());
    }
    return kUnzipped;
}

UnzipResult extractEntry(unzFile zip, const std::filesystem::path& destination,
                         const std::function<void(const std::string&)>& onFile) {
    unz_file_info info{};
    std::array<char, kMaxNameBytes> buffer{};
    // minizip reports the full name length even when the buffer is too small, so the comparison
    // catches cut names. A name of exactly 512 bytes still passes but has no terminator, which is
    // why the string is built from the length.
    if (unzGetCurrentFileInfo(zip, &info, buffer.data(), buffer.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > buffer.size()) {
        return fail(kBadArchiveDirectory, "can not read file info");
    }
    const std::string name(buffer.data(), info.size_filename);
    // Has to precede the join below: operator/ drops `destination` when its right side is an
    // absolute path.
    if (!base::isSafeRelativePath(name)) return fail(kBadArchiveDirectory, "unsafe entry name " + name);

    const auto target = destination / name;
    // A trailing slash marks a folder entry; `onFile` does not hear of it.
    if (name.ends_with('/')) {
        if (createDirectory(target)) return kUnzipped;
        return fail(kCannotCreateFolder, "can not create directory " + target.string());
    }
    if (onFile) onFile(name);
    return extractFile(zip, name, target);
}

}  // namespace

UnzipResult unzipFile(const std::string& archive, const std::string& destination,
                      const std::function<void(const std::string&)>& onFile) {
    // The deleter closes the archive on every return path.
    const std::unique_ptr<void, int (*)(unzFile)> zip(unzOpen(archive.c_str()), unzClose);
    if (!zip) return fail(kCannotOpenArchive, "unzOpen failed!");

    unz_global_info info{};
    if (unzGetGlobalInfo(zip.get(), &info) != UNZ_OK) {
        return fail(kBadArchiveDirectory, "unzGetGlobalInfo: can not read file global info of " + archive);
    }
    for (uLong entry = 0; entry < info.number_entry; ++entry) {
        // A freshly opened archive already stands on its first entry, so the cursor moves only
        // from the second on.
        if (entry > 0 && unzGoToNextFile(zip.get()) != UNZ_OK) {
            return fail(kCannotReachNextEntry, "can not read next file");
        }
        if (const auto result = extractEntry(zip.get(), destination, onFile); result != kUnzipped)
            return result;
    }
    return kUnzipped;
}

}  // namespace util
