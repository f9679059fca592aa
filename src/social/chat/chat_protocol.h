// The chat messages: their ids, and the texts in their bodies.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "social/chat/chat_line.h"

namespace chat {

enum MessageId {
    kMapLineMessage = 40,
    kNoticeMessage = 99,
    kSystemLineMessage = 100,
    kTeamLineMessage = 101,
    kWorldLineMessage = 102,
    kPrivateLineMessage = 103,
    kGuildLineMessage = 104,
    kHintMessage = 105,
    kTrumpetMessage = 950,
    kSilencedMessage = 956,
    kSendResultMessage = 1122,
    kLinkReply = 3197,

    kSayRequest = 3030,
    kLinkRequest = 5267,
};

// The Recog of a link request and of its reply.
enum LinkKind { kPositionLink = 1, kItemLink = 2, kItemGone = -3 };

// The Recog of a send result.
inline constexpr int kUndelivered = -1;

inline constexpr size_t kMaxLineBytes = 511;
inline constexpr size_t kMaxLongBodyBytes = 1023;

// "vip#sender:message". These view the text they were read from.
struct Speech {
    int vipLevel = 0;
    std::string_view sender;
    std::string_view message;
};
Speech parseSpeech(std::string_view text);
// Also knows the form "[title]sender:message".
bool isSpokenBy(std::string_view text, std::string_view name);

// "sender[tag]=>text"
struct Whisper {
    std::string_view sender;
    std::string_view tag;
    std::string_view text;
};
std::optional<Whisper> parseWhisper(std::string_view body);

// "type:sender:vip:text"; the text ends at its own first ":".
TrumpetLine parseTrumpet(std::string_view body);

// What goes before a line on its way to the server. Only a private one needs `partner` and `time`.
std::string channelPrefix(int channel, std::string_view partner, Time time);

// What follows the first `separator`, or all of the text without one.
std::string_view after(char separator, std::string_view text);

}  // namespace chat
