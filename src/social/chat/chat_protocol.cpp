/*
 * Takes message bodies apart at their separators and builds the prefixes of outgoing lines. A
 * missing separator is no error to before and after: the one gives nothing, the other the whole
 * text, and parseSpeech and isSpokenBy build on that difference. parseWhisper alone reports a body
 * that lacks its form.
 */
#include "social/chat/chat_protocol.h"

#include "base/format.h"
#include "base/text.h"

namespace chat {
namespace {

// What precedes the first `separator`; nothing without one.
std::string_view before(char separator, std::string_view text) {
    const size_t at = text.find(separator);
    return at == text.npos ? std::string_view() : text.substr(0, at);
}

}  // namespace

std::string_view after(char separator, std::string_view text) {
    const size_t at = text.find(separator);
    return at == text.npos ? text : text.substr(at + 1);
}

// "3#Ann:at 5:30" gives 3, "Ann" and "at 5:30", as only the first ':' splits. Without a ':' the
// sender is empty and the rest is all message.
Speech parseSpeech(std::string_view text) {
    const std::string_view rest = after('#', text);
    return {base::toInt(before('#', text)), before(':', rest), after(':', rest)};
}

bool isSpokenBy(std::string_view text, std::string_view name) {
    // An empty name must be ruled out first, since it would match any text that has no sender.
    return !name.empty() && (parseSpeech(text).sender == name || before(':', after(']', text)) == name);
}

std::optional<Whisper> parseWhisper(std::string_view body) {
    constexpr std::string_view kArrow = "=>";
    const size_t bracket = body.find('[');
    const size_t arrow = body.find(kArrow, bracket);
    // Covers a missing '[' as well: a search that starts at npos finds nothing. Past this line
    // both positions are valid.
    if (arrow == body.npos) return std::nullopt;

    std::string_view tag = body.substr(bracket + 1, arrow - bracket - 1);
    // Drops the closing bracket: "Ann[x]=>hi" has cut out "x]". An empty view must not be
    // shortened.
    if (!tag.empty()) tag.remove_suffix(1);
    return Whisper{body.substr(0, bracket), tag, body.substr(arrow + kArrow.size())};
}

TrumpetLine parseTrumpet(std::string_view body) {
    const base::Fields fields = base::split(body, ':');
    return {.sender = fields.text(1),
            .text = fields.text(3),
            .type = fields.number(0),
            .vipLevel = fields.number(2)};
}

std::string channelPrefix(int channel, std::string_view partner, Time time) {
    switch (channel) {
        case kWorld:
            return "!";
        case kGuild:
            return "!~";
        case kTeam:
            return "!!";
        case kPrivate:
            return base::format("/%s %02d%02d%02d ", partner, time.hour, time.minute, time.second);
        default:
            return "";
    }
}

}  // namespace chat
