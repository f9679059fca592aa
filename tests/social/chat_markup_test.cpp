// Reading the texts of chat messages and their tags.
#include "social/chat/chat_markup.h"

#include <gtest/gtest.h>

#include "social/chat/chat_protocol.h"

namespace {

using chat::Token;

TEST(ChatMarkup, TagsBecomeTokens) {
    // A well-formed tag with a value out of its range yields no token, and the text on both sides
    // joins into one: five such tags between a and b leave "ab". A lone < stays text and does not
    // hide the emoji tag after it.
    const std::pair<std::string_view, std::vector<Token>> cases[] = {
        {"a<1|5>b", {{Token::kText, "a"}, {Token::kEmoji, "", 5}, {Token::kText, "b"}}},
        {"<2|1|Sword|0><2|2|123>", {{Token::kItemLink, "Sword", 0}, {Token::kItemId, "", 123}}},
        {"<3||Old Town|4|9>", {{Token::kPosition, "Old Town", 4, 9}}},
        {"<7|4|2><4|1|5><5|2|Ann><6|3|15>",
         {{Token::kTrumpet, "", 2}, {Token::kChannel, "", 5}, {Token::kName, "Ann"}, {Token::kVip, "", 15}}},
        {"a<5|2|sys><6|3|0><6|3|16><4|1|6><7|4|3>b", {{Token::kText, "ab"}}},
        {"1<2 <1|200>", {{Token::kText, "1<2 "}, {Token::kEmoji, "", 200}}},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(chat::parseMarkup(text), tokens) << text;
}

TEST(ChatMarkup, WhatIsNoTagStaysText) {
    // Emoji 200 is read as a tag above, so 201 marks the first number past the range.
    for (const char* text :
         {"<", "<>", "a<1|5", "<1|201>", "<1|-1>", "<9|1>", "<2|1|Sword|-1>", "<2|1||0>", "<3||4|9>"})
        EXPECT_EQ(chat::parseMarkup(text), (std::vector<Token>{{Token::kText, text}}));
}

TEST(ChatProtocol, TheSenderIsFoundInBothForms) {
    EXPECT_TRUE(chat::isSpokenBy("3#Bob:look [here]: now", "Bob"));
    EXPECT_TRUE(chat::isSpokenBy("[Knight]Bob:hi", "Bob"));
    // The name must fill the whole place before the first colon; a later ":Bob:" belongs to the
    // spoken text.
    EXPECT_FALSE(chat::isSpokenBy("3#Bobby:Bob:hi", "Bob"));
    EXPECT_FALSE(chat::isSpokenBy("Bob", "Bob"));
}

TEST(ChatProtocol, AWhisperNeedsBothSeparators) {
    // The first arrow after the bracket ends the head, so a second one stays in the text.
    const auto whisper = chat::parseWhisper("Ann[12]=>0#a=>b");
    ASSERT_TRUE(whisper);
    EXPECT_EQ(whisper->sender, "Ann");
    EXPECT_EQ(whisper->tag, "12");
    EXPECT_EQ(whisper->text, "0#a=>b");
    EXPECT_EQ(chat::parseWhisper("Ann[=>").value().tag, "");
    // Order counts too: in the last body the bracket comes after the arrow.
    for (const char* body : {"", "Ann=>hi", "Ann[1]hi", "Ann=>hi[1]"})
        EXPECT_FALSE(chat::parseWhisper(body)) << body;
}

}  // namespace
