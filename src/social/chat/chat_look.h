// The pictures, colours and texts that the chat widgets share.
#pragma once

#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace chat {

inline constexpr float kFontSize = 22;
inline constexpr engine::Color kNameColor{255, 240, 156};
inline constexpr engine::Color kVipColor{255, 180, 0};

inline constexpr int kSendText = 3103;
inline constexpr int kTooLongText = 50900;

// A picture of the chat window's folder.
std::string image(std::string_view name);
std::string smallTrumpetImage(int kind);

// "[Sword]"
std::string bracketed(std::string_view text);
// "[World]"
std::string channelLabel(int channel);
engine::Color channelColor(int channel);

}  // namespace chat
