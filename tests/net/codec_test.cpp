#include "net/codec.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/body_decoders.h"
#include "net/net_message.h"
#include "net/wire_keys.h"

using namespace std::string_literals;
using testing::HasSubstr;
using testing::Optional;

namespace {

// Encodes b as (b + 1) ^ 0x11, and undoes that when `shift` is 1.
std::string keysDocument(int shift, int greeting = 123456789) {
    std::vector<int> encode;
    std::vector<int> decode;
    for (int i = 0; i < 256; ++i) {
        encode.push_back((i + 1) % 256);
        decode.push_back(((i ^ 0x22 ^ 0x11) + 256 - shift) % 256 ^ 0x44);
    }
    return fmt::format(R"({{"encode": [{}], "decode": [{}], "encodeXor": 17, "decodeXorIn": 34,)"
                       R"("decodeXorOut": 68, "greeting": {}}})",
                       fmt::join(encode, ","), fmt::join(decode, ","), greeting);
}

std::string record(const std::string& bytes) {
    return static_cast<char>(bytes.size()) + "\0\0\0"s + bytes;
}

}  // namespace

// Without installed keys every byte stands for itself.
TEST(Codec, CutsBytesIntoGroupsOfSixBits) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"\0"s, "<<"}, {"\xff", "{l"}, {"\xff\xff", "{{x"}, {"\x04\x20\xc4", "=>?@"}, {"ab", "TRD"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Encode6BitBuf(bytes), text);
        EXPECT_EQ(Decode6BitBuf(text), bytes);
    }
    EXPECT_EQ(Decode6BitBuf("T"), "");
    EXPECT_EQ(Decode6BitBuf("TRD/TRD"), "ab");
}

TEST(Codec, SubstitutesWithTheInstalledKeys) {
    ASSERT_EQ(net::installWireKeys(keysDocument(1)), std::nullopt);
    EXPECT_EQ(Encode6BitBuf("\x10"), "<<");
    std::string everyByte;
    for (int i = 0; i < 256; ++i) everyByte += static_cast<char>(i);
    EXPECT_EQ(Decode6BitBuf(Encode6BitBuf(everyByte)), everyByte);
}

TEST(Codec, UnusableKeysAreExplainedAndChangeNothing) {
    EXPECT_THAT(net::installWireKeys(keysDocument(2)), Optional(HasSubstr("do not invert")));
    EXPECT_THAT(net::installWireKeys(keysDocument(1, 1234)), Optional(HasSubstr("nine digits")));
    EXPECT_THAT(net::installWireKeys(R"({"encode": [1, 2]})"), Optional(HasSubstr("256 numbers")));
    EXPECT_THAT(net::installWireKeys("[]"), Optional(HasSubstr("no JSON object")));
    EXPECT_EQ(Encode6BitBuf("ab"), "TRD");
}

TEST(BodyDecoders, GiveEachIdItsForm) {
    const std::string head(52, 'h');
    const auto ab = Encode6BitBuf("ab");
    const auto cde = Encode6BitBuf("cde");
    const auto both = "\2\0"s + record("ab") + record("cde");
    const struct {
        int id;
        std::string text;
        std::optional<std::string> body;
    } cases[] = {
        {100, ab, "ab"},
        {201, "", ""},
        {201, ab + "/" + cde + "/", both},
        {201, ab + "/" + cde, both},
        {201, ab + "/T/" + cde, both},
        {201, ab + "//" + cde, "\1\0"s + record("ab")},
        {834, ab + "/" + cde, both},
        {879, ab + "/" + cde, both},
        {819, ab + "/" + cde + "/" + ab, both},
        {621, "1/" + ab + "/12/" + cde + "/3",
         "\2\0"s + record("1") + record("ab") + record("12") + record("cde")},
        {621, "1//12/" + cde + "/", "\1\0"s + record("12") + record("cde")},
        {5074, ab + "/" + cde + "/", "abcde"},
        {5202, ab + "/" + cde + "/", "\2\0abcde"s},
        {20002, Encode6BitBuf(cde), "cde"},
        {10, Encode6BitBuf(head), "\1\0"s + record(head)},
        {10, Encode6BitBuf(head) + ab, "\2\0"s + record("ab") + record(head)},
        {10, Encode6BitBuf(head).substr(1), std::nullopt},
        {10, Encode6BitBuf(head) + Encode6BitBuf(std::string(1025, 't')), std::nullopt},
        {201, Encode6BitBuf(std::string(4097, 'x')), std::nullopt},
    };
    for (const auto& [id, text, body] : cases) {
        EXPECT_EQ(net::decodeMsgBody(id, text), body) << id << " " << text.substr(0, 80);
    }
}

TEST(BodyDecoders, RefuseAListThatGrowsBeyondAMessage) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "<</";
    EXPECT_EQ(net::decodeMsgBody(201, text), std::nullopt);
}

TEST(NetMessage, RefusesBytesThatDoNotFitAndKeepsItsBody) {
    netMessage message;
    EXPECT_EQ(message.WriteData(std::string(20455, 'x')), 20455);
    EXPECT_EQ(message.WriteData("yz"), -1);
    EXPECT_EQ(message.WriteData("y"), 1);
    std::string expected(20455, 'x');
    expected += 'y';
    EXPECT_EQ(message.body(), expected);
}

TEST(NetMessage, ReadsItsBodyAsABoundedText) {
    const netMessage message({.MsgId = 5}, std::string("Ann\0junk", 8));
    EXPECT_THAT(message.boundedText(8, base::TextEnd::FirstZero), Optional(std::string_view("Ann")));
    EXPECT_FALSE(message.boundedText(7, base::TextEnd::FirstZero));
    EXPECT_FALSE(netMessage().boundedText(8, base::TextEnd::BodyEnd));
    EXPECT_TRUE(netMessage().boundedText(8, base::TextEnd::BodyEnd, base::EmptyBody::Allowed));
}
