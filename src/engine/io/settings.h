// The key-value settings store: one XML file in the writable folder, read on first use.
#pragma once

#include <string>
#include <string_view>

namespace engine::settings {

bool getBool(std::string_view key, bool fallback = false);
int getInt(std::string_view key, int fallback = 0);
float getFloat(std::string_view key, float fallback = 0);
std::string getString(std::string_view key, std::string_view fallback = {});

// A change reaches the file in the next frame, or at flush().
void setBool(std::string_view key, bool value);
void setInt(std::string_view key, int value);
void setFloat(std::string_view key, float value);
void setString(std::string_view key, std::string_view value);
void flush();

std::string filePath();

}  // namespace engine::settings
