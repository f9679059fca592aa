/*
 * Splits a chat text into tokens and writes the tags that can be put into one. parseMarkup() walks
 * the text from the front, hands what stands between '<' and the next '>' to parseTag(), and asks
 * isValid() whether a recognised tag may stay. The four writers at the end produce the forms that
 * parseTag() reads, so a change to one side needs the same change on the other.
 */
#include "social/chat/chat_markup.h"

#include <array>
#include <cstdint>
#include <optional>

#include "base/format.h"
#include "base/text.h"
#include "social/chat/chat_line.h"

namespace chat {
namespace {

constexpr size_t kMaxFields = 10;
constexpr int kLastEmoji = 200;
constexpr int kLastVipLevel = 15;
constexpr int kWideCharacter = 22;
constexpr int kStrayByte = 10;

// By character code.
constexpr std::array<uint8_t, 127> wordTextLen{
    0,  17, 17, 17, 17, 17, 17, 17, 17, 0,  0,  17, 17, 0,  17, 17,  //
    17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 0,  0,  0,  0,   //
    6,  6,  8,  12, 12, 20, 0,  4,  7,  7,  9,  13, 6,  7,  6,  6,   // from the blank
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 6,  6,  13, 13, 13, 12,  // from 0
    22, 15, 15, 16, 16, 15, 13, 17, 16, 6,  11, 15, 12, 19, 16, 17,  // from @
    15, 17, 16, 15, 14, 16, 15, 21, 15, 14, 13, 6,  6,  6,  11, 12,  // from P
    7,  12, 12, 11, 12, 12, 7,  12, 11, 5,  4,  10, 4,  18, 11, 13,  // from `
    12, 12, 7,  11, 6,  11, 11, 15, 10, 11, 11, 7,  6,  7,  13,      // from p
};

// Nothing when the body is that of no tag.
std::optional<Token> parseTag(std::string_view body) {
    const base::Fields fields = base::tokens(body, "|", kMaxFields);
    const int first = fields.number(0);
    const int second = fields.number(1);
    // A tag is known by its first two fields and its exact number of fields; "2|1|Sword|7" passes
    // as is(2, 1, 4) and gives an item link with text "Sword" and number 7.
    const auto is = [&](int kind, int variant, size_t count) {
        return first == kind && second == variant && fields.size() == count;
    };

    // The range is checked here and not in isValid(), so "<1|201>" is no tag and stays visible as
    // text, while "<6|3|16>" is a tag with a bad value and vanishes.
    if (first == 1 && fields.size() == 2 && second >= 0 && second <= kLastEmoji)
        return Token{.kind = Token::kEmoji, .number = second};
    // The second field is the map's name, so there is no variant number to compare.
    if (first == 3 && fields.size() == 4)
        return Token{Token::kPosition, fields.text(1), fields.number(2), fields.number(3)};
    // With -1 as its last field the link matches no tag and stays text.
    if (is(2, 1, 4) && fields.number(3) != -1)
        return Token{Token::kItemLink, fields.text(2), fields.number(3)};
    if (is(2, 2, 3)) return Token{.kind = Token::kItemId, .number = fields.number(2)};
    if (is(4, 1, 3)) return Token{.kind = Token::kChannel, .number = fields.number(2)};
    if (is(5, 2, 3)) return Token{.kind = Token::kName, .text = fields.text(2)};
    if (is(6, 3, 3)) return Token{.kind = Token::kVip, .number = fields.number(2)};
    if (is(7, 4, 3)) return Token{.kind = Token::kTrumpet, .number = fields.number(2)};
    return std::nullopt;
}

}  // namespace

bool isValid(const Token& token) {
    switch (token.kind) {
        case Token::kChannel:
            return isChannel(token.number);
        case Token::kName:
            return !token.text.empty() && token.text != "sys";
        case Token::kVip:
            return token.number >= 1 && token.number <= kLastVipLevel;
        case Token::kTrumpet:
            return isTrumpet(token.number);
        default:
            return true;
    }
}

// Each round takes at least one byte off the front, so the loop ends for any input.
std::vector<Token> parseMarkup(std::string_view text) {
    std::vector<Token> tokens;
    while (!text.empty()) {
        const size_t end = text.front() == '<' ? text.find('>') : text.npos;
        // For "<1|5>" end is 4, the body is the three characters "1|5", and five are removed.
        // Without a '>' nothing is parsed.
        if (auto tag = end == text.npos ? std::nullopt : parseTag(text.substr(1, end - 1))) {
            if (isValid(*tag)) tokens.push_back(std::move(*tag));
            text.remove_prefix(end + 1);
            continue;
        }
        // Neighbouring text shares one token, even across a tag that was dropped: "a<6|3|16>b"
        // gives the single text "ab". Going byte by byte splits no UTF-8 character, since '<'
        // cannot occur inside a longer one.
        if (tokens.empty() || tokens.back().kind != Token::kText) tokens.emplace_back();
        tokens.back().text += text.front();
        text.remove_prefix(1);
    }
    return tokens;
}

// Several bytes count as one wide character and an empty view as 0. A single byte is looked up by
// its code; from 127 on the table has no entry and kStrayByte is used.
int estimatedWidth(std::string_view character) {
    if (character.size() != 1) return character.empty() ? 0 : kWideCharacter;
    const auto code = static_cast<uint8_t>(character.front());
    return code < wordTextLen.size() ? wordTextLen[code] : kStrayByte;
}

std::string emojiTag(int emoji) {
    return base::format("<1|%d>", emoji);
}

std::string itemLinkTag(std::string_view itemName, int reinforceLevel) {
    return base::format("<2|1|%s|%d>", itemName, reinforceLevel);
}

std::string itemIdTag(int itemId) {
    return base::format("<2|2|%d>", itemId);
}

std::string positionTag(std::string_view mapName, int column, int row) {
    return base::format("<3|%s|%d|%d>", mapName, column, row);
}

}  // namespace chat
