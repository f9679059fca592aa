// Small text, time and file utilities that message handlers and windows share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/text.h"

namespace util {

// Cuts the text before the first zero byte at any of the separators. Empty pieces are dropped, and so is
// whatever follows `maxFields` pieces. The result views `text`.
base::Fields splitNetString(std::string_view text, std::string_view separators, size_t maxFields = SIZE_MAX);

// Cuts at every separator and keeps empty pieces; the last of `maxFields` pieces holds the rest. Data without
// a separator give no fields at all (base::split gives one). The result views `data`.
base::Fields splitNetData(std::string_view data, char separator, size_t maxFields = SIZE_MAX);

// One record of a record list: its 32-bit length, then its bytes. Nothing for an empty record.
std::string packageNetData(std::string_view record);

int get_strlen_utf8(std::string_view text);

// Drops the text's line ends and breaks it anew behind each character that crosses `width`. A character of
// one byte is 1 wide, any other 2.
std::string multStr(std::string_view text, int width);

std::string str_replace(std::string_view text, std::string_view pattern, std::string_view replacement);

// Milliseconds since the first call; wraps round as a 32-bit number.
int getCurrTimeInMS();

// Whether the folder exists afterwards.
bool createDirectory(const std::string& path);

enum UnzipResult {
    kUnzipped = 1,
    kCannotOpenArchive = -1,
    kBadArchiveDirectory = -2,  // also an entry whose name would lead out of the destination
    kCannotCreateFolder = -3,
    kCannotCreateParent = -4,
    kCannotOpenEntry = -5,
    kCannotCreateFile = -6,
    kCannotReadEntry = -7,
    kCannotReachNextEntry = -8,
};

// Unpacks a ZIP archive below the folder `destination`, telling `onFile` each file's name first. A failure
// stops at once and leaves the files written so far.
UnzipResult unzipFile(const std::string& archive, const std::string& destination,
                      const std::function<void(const std::string& name)>& onFile = {});

}  // namespace util
