/*
 * Turns channels, loudspeaker kinds and captions into the pictures, texts and colours that the
 * chat widgets show.
 */
#include "social/chat/chat_look.h"

#include <array>

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "social/chat/chat_line.h"

namespace chat {
namespace {

constexpr int kFirstChannelName = 1010;
constexpr int kOpeningBracket = 3100;
constexpr int kClosingBracket = 3101;

constexpr std::array<engine::Color, kChannelCount> kChannelColors{
    {{255, 0, 0}, {252, 255, 0}, {108, 255, 0}, {255, 132, 0}, {0, 204, 255}, {255, 0, 240}}};

}  // namespace

std::string image(std::string_view name) {
    return uiImage(std::string("layers_ui/chat_layer/").append(name));
}

// Pictures count from 0 but kinds from 1: kPlainTrumpet asks for number 0, kGreatTrumpet for 1.
std::string smallTrumpetImage(int kind) {
    return image(numbered("trumpet_", kind - 1, "_s"));
}

std::string bracketed(std::string_view text) {
    return tr(kOpeningBracket) + std::string(text) + tr(kClosingBracket);
}

// The name texts follow the order of chat::Channel: kGuild is 3 and reads text 1013.
std::string channelLabel(int channel) {
    return bracketed(tr(kFirstChannelName + channel));
}

// White stands in for a number that would index past the array.
engine::Color channelColor(int channel) {
    return isChannel(channel) ? kChannelColors[channel] : engine::kWhite;
}

}  // namespace chat
