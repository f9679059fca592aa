// Finding and reading resource files. The writable folder, once added in front, wins over the packaged one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::resources {

// Makes the packaged folder the only search path. Folders are kept absolute and end in "/".
void setFolders(std::string_view packaged, std::string_view writable);
void addSearchPathInFront(std::string_view folder);
const std::string& writableFolder();

// The absolute path of the first match, or an empty text. An absolute `path` stands for itself.
std::string locate(std::string_view path);
bool exists(std::string_view path);
// The path of a file below the search path that holds it, as locate() would take it; the file itself when it
// lies below none.
std::string relativePath(std::string_view file);
// A missing file is reported as base::Problem::MissingFile; ask exists() first for one that is optional.
std::optional<std::string> read(std::string_view path);

}  // namespace engine::resources
