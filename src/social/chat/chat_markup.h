// The mark-up of chat texts: tags in angle brackets for emoji, links and the parts of a line's header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace chat {

struct Token {
    enum Kind { kText, kEmoji, kItemLink, kItemId, kPosition, kChannel, kName, kVip, kTrumpet };

    bool operator==(const Token&) const = default;

    Kind kind = kText;
    std::string text;  // also the name of an item, a map or a player
    int number = 0;    // also a position's column
    int row = 0;
};

// False for a header tag whose value is out of range, and for the name "sys".
bool isValid(const Token& token);
// What is no tag stays text; a tag that is not valid is left out.
std::vector<Token> parseMarkup(std::string_view text);

// What one UTF-8 character is reckoned to take at font size 22, for breaking rows.
int estimatedWidth(std::string_view character);

std::string emojiTag(int emoji);
std::string itemLinkTag(std::string_view itemName, int reinforceLevel);
std::string itemIdTag(int itemId);
std::string positionTag(std::string_view mapName, int column, int row);

}  // namespace chat
