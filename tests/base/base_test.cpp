#include <gmock/gmock.h>

#include <climits>

#include "base/bytes.h"
#include "base/files.h"
#include "base/format.h"
#include "base/lifetime.h"
#include "base/log.h"
#include "base/text.h"

using namespace std::string_literals;
using namespace std::string_view_literals;
using testing::ElementsAre;

namespace {

std::vector<std::string_view> listOf(const base::Fields& fields) {
    return {fields.begin(), fields.end()};
}

TEST(Bytes, FieldsAreLittleEndianAndTextsAreBounded) {
    const std::string wire =
        "\x01\x02\xFE\xFF\xFF\xFF"
        "ab\0\0"
        "\x02xy"s;
    EXPECT_EQ(base::ByteWriter().u16(0x201).i32(-2).text("ab", 4).countedText("xyz", 2).str(), wire);

    base::ByteReader reader(wire);
    EXPECT_EQ(reader.u16(), 0x201);
    EXPECT_EQ(reader.i32(), -2);
    EXPECT_EQ(reader.text(4), "ab");
    EXPECT_EQ(reader.countedText(2), "xy");
    EXPECT_TRUE(reader.ok());
    EXPECT_EQ(base::ByteReader("\x7Fxyz").countedText(2), "xy");
}

TEST(Bytes, AFixedRecordIsCutOrFilledWithZeros) {
    using namespace std::string_literals;
    EXPECT_EQ(base::exactly("abcdef", 4), "abcd");
    EXPECT_EQ(base::exactly("ab", 4), "ab\0\0"s);
    EXPECT_EQ(base::padded("abcdef", 4), "abcdef");
}

TEST(Bytes, AReadPastTheEndIsNeverForgotten) {
    base::ByteReader reader("abc");
    EXPECT_EQ(reader.u32(), 0U);
    EXPECT_EQ(reader.seek(0).u8(), 'a');
    EXPECT_FALSE(reader.ok());
    EXPECT_FALSE(base::ByteReader("abc").skip(1).skip(SIZE_MAX).ok());
}

TEST(Bytes, RecordListsMustBeWhole) {
    const std::string list =
        "\2\0"
        "\1\0\0\0a"
        "\2\0\0\0bc"s;
    EXPECT_THAT(base::readRecordList(list).value(), ElementsAre("a", "bc"));
    EXPECT_TRUE(base::readRecordList("").value().empty());
    EXPECT_FALSE(base::readRecordList(list, 2));
    for (size_t length = 1; length < list.size(); ++length)
        EXPECT_FALSE(base::readRecordList(list.substr(0, length)));
}

TEST(Bytes, LeadingRecordsEndBeforeAnEntryThatIsCutShort) {
    const std::string list =
        "\2\0"
        "\1\0\0\0a"
        "\1\0\0\0b"
        "\2\0\0\0cd"s;
    EXPECT_THAT(base::readLeadingRecords(list), ElementsAre("a", "b"));
    EXPECT_THAT(base::readLeadingRecords(list, 2), ElementsAre("a", "b"));
    EXPECT_THAT(base::readLeadingRecords(list.substr(0, 11)), ElementsAre("a"));
    EXPECT_TRUE(base::readLeadingRecords("\xFF\xFF" + list.substr(2)).empty());
}

TEST(Bytes, ACutRecordIsRefusedEndsTheListOrIsKeptAsTheRest) {
    // Two entries of two records; the fourth record says 3 bytes and has 2.
    const std::string list =
        "\2\0"
        "\1\0\0\0a"
        "\1\0\0\0b"
        "\1\0\0\0c"
        "\3\0\0\0de"s;
    using base::CutRecord;
    using Records = std::vector<std::string_view>;
    const struct {
        const char* what;
        std::string body;
        base::RecordListForm form;
        std::optional<Records> records;
    } cases[] = {
        {"refused", list, {2, CutRecord::RefusesList}, std::nullopt},
        {"ends at the whole entries", list, {2, CutRecord::EndsList}, Records{"a", "b"}},
        {"kept as the rest", list, {1, CutRecord::KeptAsRest}, Records{"a", "b"}},
        {"kept as the second of a pair", list, {2, CutRecord::KeptAsRest}, Records{"a", "b", "c", "de"}},
        {"a cut length is not kept",
         "\3\0\1\0\0\0a\1\0\0\0b\1"s,
         {1, CutRecord::KeptAsRest},
         Records{"a", "b"}},
        {"nor a length past the signed range",
         "\2\0\1\0\0\0a\0\0\0\x80xyz"s,
         {1, CutRecord::KeptAsRest},
         Records{"a"}},
        {"a negative count is empty", "\xFF\xFF\1\0\0\0a"s, {1, CutRecord::KeptAsRest}, Records{}},
        {"unless refused", "\xFF\xFF\1\0\0\0a"s, {1, CutRecord::RefusesList}, std::nullopt},
        {"a short count is refused", "\1"s, {1, CutRecord::RefusesList}, std::nullopt},
        {"or empty", "\1"s, {1, CutRecord::EndsList}, Records{}},
    };
    for (const auto& c : cases) EXPECT_EQ(base::readRecords(c.body, c.form), c.records) << c.what;
}

TEST(Text, BoundedTextsKeepTheirLimitTheirEndAndTheirEmptyBody) {
    using base::EmptyBody;
    using base::TextEnd;
    const struct {
        std::string body;
        size_t longest;
        TextEnd end;
        EmptyBody empty;
        std::optional<std::string_view> text;
    } cases[] = {
        {"ab\0cd"s, 5, TextEnd::FirstZero, EmptyBody::Refused, "ab"},
        {"ab\0cd"s, 5, TextEnd::BodyEnd, EmptyBody::Refused, "ab\0cd"sv},
        {"ab\0cd"s, 4, TextEnd::FirstZero, EmptyBody::Refused, std::nullopt},  // bound on the whole body
        {"abc", 3, TextEnd::BodyEnd, EmptyBody::Refused, "abc"},
        {"abc", 2, TextEnd::BodyEnd, EmptyBody::Allowed, std::nullopt},
        {"", 3, TextEnd::BodyEnd, EmptyBody::Refused, std::nullopt},
        {"", 3, TextEnd::FirstZero, EmptyBody::Allowed, ""},
        {"\0x"s, 3, TextEnd::FirstZero, EmptyBody::Refused, ""},  // empty once cut, but the body was not
    };
    for (const auto& c : cases)
        EXPECT_EQ(base::boundedText(c.body, c.longest, c.end, c.empty), c.text) << c.body << " " << c.longest;
}

TEST(Text, NumbersAreReadFromTheFrontAndSaturate) {
    const std::pair<const char*, int> cases[] = {{" 12ab", 12},
                                                 {"+7", 7},
                                                 {"-3", -3},
                                                 {"+-3", 0},
                                                 {"x1", 0},
                                                 {"", 0},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(base::toInt(text), number) << text;
    EXPECT_EQ(base::toFloat("1.5s"), 1.5F);
    EXPECT_EQ(base::toFloat("nan"), 0.0F);
}

TEST(Text, SplitKeepsWhatTokensDrop) {
    EXPECT_THAT(listOf(base::split("a//b/", '/')), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(listOf(base::split("a/b/c", '/', 2)), ElementsAre("a", "b/c"));
    EXPECT_THAT(listOf(base::tokens("/a/,b/", "/,")), ElementsAre("a", "b"));
    EXPECT_THAT(listOf(base::tokens("a/b/c", "/", 2)), ElementsAre("a", "b"));
}

TEST(Text, MalformedUtf8NeverSwallowsItsNeighbours) {
    EXPECT_THAT(base::utf8Characters("a中\xE4z\xC0\x80\xE4\xB8"),
                ElementsAre("a", "中", "\xE4", "z", "\xC0", "\x80", "\xE4", "\xB8"));
    std::string_view text = "中";
    EXPECT_EQ(base::takeCodePoint(text), U'中');
    EXPECT_EQ(base::utf8Prefix("a中文", 6), "a中");
}

TEST(Format, FollowsPrintf) {
    EXPECT_EQ(base::format("%05d|%-3s|%3s|%.2f%%|%lu|%X|%c", 42, "a", "b", 1.239, -1, 255, 'z'),
              "00042|a  |  b|1.24%|4294967295|FF|z");
}

TEST(Format, WhatDoesNotFitIsReportedAndLeftOut) {
    int problems = 0;
    base::setProblemObserver([&](base::Problem, std::string_view) { ++problems; });
    EXPECT_EQ(base::format("<%s|%d|%n|%d|%", 1, "text", 2), "<||||");
    EXPECT_EQ(problems, 5);
    EXPECT_LT(base::format("%999999999.999999999f", 1e300).size(), 1024U);
    base::setProblemObserver({});
}

TEST(Files, OnlyPathsThatStayBelowTheirFolderAreSafe) {
    for (const char* path : {"a", "a/b.c", "a/..b/", "./a"})
        EXPECT_TRUE(base::isSafeRelativePath(path)) << path;
    for (const auto& path : {""s, "/a"s, ".."s, "a/../../b"s, "a/.."s, "a\\b"s, "a\0b"s}) {
        EXPECT_FALSE(base::isSafeRelativePath(path)) << path;
    }
}

TEST(Lifetime, WatchersNoticeTheEnd) {
    auto object = std::make_unique<base::Watchable>();
    int calls = 0;
    const base::Weak<base::Watchable> weak(object.get());
    const auto callback = object->guarded([&] { ++calls; });
    const base::Watchable copy = *object;
    callback();
    object.reset();
    callback();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(weak);
}

}  // namespace
