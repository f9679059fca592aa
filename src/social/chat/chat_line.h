// The chat channels, and one line as the chat manager stores it.
#pragma once

#include <string>

namespace chat {

enum Channel : int { kSystem, kWorld, kMap, kGuild, kTeam, kPrivate, kChannelCount };

constexpr bool isChannel(int channel) {
    return channel >= 0 && channel < kChannelCount;
}

constexpr bool countsUnread(int channel) {
    return channel == kGuild || channel == kTeam || channel == kPrivate;
}

// The two kinds of loudspeaker. A great one interrupts a plain one.
enum TrumpetKind : int { kNoTrumpet, kPlainTrumpet, kGreatTrumpet };

constexpr bool isTrumpet(int kind) {
    return kind == kPlainTrumpet || kind == kGreatTrumpet;
}

// Local time of day.
struct Time {
    int hour = 0;
    int minute = 0;
    int second = 0;

    // The decimal number HHMMSS, by which the server names a private line.
    constexpr int mark() const { return hour * 10000 + minute * 100 + second; }
};

}  // namespace chat

struct ChatLine {
    int channel = chat::kSystem;
    bool isSelf = false;
    std::string text;  // as received, with its mark-up
    chat::Time time;
    // Loudspeaker lines only; any other has its sender and VIP level in the text.
    std::string trumpetSender;
    int trumpetType = chat::kNoTrumpet;
    int vipLevel = 0;
};

struct PrivateLine {
    int channel = chat::kPrivate;
    bool isSent = false;
    std::string partnerName;
    std::string text;
    chat::Time time;
};

struct TrumpetLine {
    std::string sender;
    std::string text;
    int type = chat::kNoTrumpet;
    int vipLevel = 0;
};
