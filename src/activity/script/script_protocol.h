// The channel of the server's scripts: one message for their events, and one for the player's answers.
#pragma once

#include <cstddef>

namespace script {

// `Recog` names the script module. The body is a text, and is never empty.
inline constexpr int kEvent = 942;
inline constexpr int kAnswer = 5285;

// In bytes, for the texts that a script has shown in a box.
inline constexpr size_t kLongestPrompt = 1023;
// In bytes: an event whose body is empty or longer is refused before it is routed. A message holds at most
// netMessage::kMaxBody bytes, which is less, so every event that the connection decodes fits.
inline constexpr size_t kLongestEvent = 20459;

}  // namespace script
