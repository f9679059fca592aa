// Whole-file reading and writing, and the few text helpers every step needs. Failures throw BakeError.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

using Path = std::filesystem::path;

std::string readFile(const Path& path);
// Creates the folders above `path`, and replaces the file in one step, never writing through a link.
void writeFile(const Path& path, std::string_view bytes);
// The files below `folder` (none when it is missing), sorted.
std::vector<Path> filesBelow(const Path& folder);

// Keeps empty fields.
std::vector<std::string> split(std::string_view text, char separator);
std::string trim(std::string_view text);

}  // namespace baker
