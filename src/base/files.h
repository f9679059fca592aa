// Whole-file reading and writing, and the one rule for paths that come from outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

std::optional<std::string> readFile(const std::string& path);

// Creates missing parent folders, then replaces the file in one step: a crash leaves the old content or the
// new, never a mixture.
bool writeFileAtomically(const std::string& path, std::string_view content, unsigned mode = 0644);

bool createFolders(const std::string& path);
bool isFile(const std::string& path);

// Whether `relative` stays below the folder it is appended to: not empty, not absolute, without ".."
// components, backslashes or zero bytes.
bool isSafeRelativePath(std::string_view relative);

}  // namespace base
