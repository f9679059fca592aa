// Reading the text tables: one record a line, cut into fields at one separator character.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"

// The resource path of a data table: dataTablePath("color.txt").
std::string dataTablePath(std::string_view fileName);

// Calls `onRow` for each line but comments ("//") and lines under two bytes. A carriage return also ends a
// field. The row views the file's text and is valid only during the call. A missing file has no rows.
void g_loadtxt(const std::string& path, char separator,
               const std::function<void(const base::Fields&)>& onRow);

// The lines of a resource; a missing one reads as a single empty line.
std::vector<std::string> readFileTxt(const std::string& path);

// The pieces between the delimiters, empty ones too.
std::vector<std::string> splitText(std::string_view text, std::string_view delimiter);
