/*
 * Tests the small helpers for text tables, message bodies, line breaking, time and archives. The
 * text and message tests compare plain results; the archive tests write a zip into scratch
 * folders, unpack it and look at the return code and the files on disk.
 */
#include "common/util/util.h"

#include <gmock/gmock.h>

#include "common/util/text_table.h"
#include "engine/time/clock.h"
#include "support/scratch_folders.h"
#include "support/zip_archive.h"

using namespace std::string_literals;
using testing::ElementsAre;
using Row = std::vector<std::string>;

namespace {

TEST(TextTable, CutsLinesAndSkipsCommentsAndScraps) {
    const ScratchFolders folders;
    // Lines of fewer than two characters are dropped, so "x" goes and "ab" stays. A comma at the
    // end adds an empty field, and so does the carriage return after the 2.
    folders.package("table", "1,2,\n// note\n\nx\n\r\n1,,2\r\nab\nc,d");
    std::vector<Row> rows;
    const auto collect = [&](const base::Fields& row) { rows.emplace_back(row.begin(), row.end()); };
    g_loadtxt("table", ',', collect);
    g_loadtxt("absent", ',', collect);
    EXPECT_THAT(rows, ElementsAre(Row{"1", "2", ""}, Row{"1", "", "2", ""}, Row{"ab"}, Row{"c", "d"}));
}

TEST(Util, SplitsAndPacksMessageBodies) {
    // The s suffix keeps the zero byte in the text. The first function returns just a and b; the
    // second also counts the empty piece, the zero byte and c.
    EXPECT_EQ(util::splitNetString("a//b/\0/c"s, "/").size(), 2U);
    EXPECT_EQ(util::splitNetData("a//b/\0/c"s, '/').size(), 5U);
    EXPECT_TRUE(util::splitNetData("whole", '/').empty());
    // The length goes in front as four bytes, lowest first; an empty body gets no length at all.
    EXPECT_EQ(util::packageNetData("xyz"), "\3\0\0\0xyz"s);
    EXPECT_EQ(util::packageNetData(""), "");
}

TEST(Util, TheCharacterThatCrossesTheWidthStaysOnItsLine) {
    // The old break is removed and a new one set after the character that exceeds 4: e is the
    // fifth. The Chinese characters count 2 each, so the third reaches 6.
    EXPECT_EQ(util::multStr("abc\ndef", 4), "abcde\nf");
    EXPECT_EQ(util::multStr("一二三四", 4), "一二三\n四");
}

TEST(Util, TimeCountsFromTheFirstCall) {
    engine::clock::freeze(1'800'000'000'000);
    // The first call sets the zero point, so nothing in the process may have asked for the time
    // before.
    EXPECT_EQ(util::getCurrTimeInMS(), 0);
    engine::clock::advance(1.5);
    EXPECT_EQ(util::getCurrTimeInMS(), 1500);
}

class Unzip : public testing::Test {
protected:
    void pack(const ZipEntries& entries) {
        base::createFolders(folders.packaged());
        writeZip(archive, entries);
    }

    ScratchFolders folders;
    // Built from folders, so it has to be declared after it.
    std::string archive = folders.packaged("patch.zip");
};

TEST_F(Unzip, WritesFilesAndFolders) {
    const std::string large(20000, 'x');
    pack({{"empty/", ""}, {"a/b/large", large}, {"small", "s"}});
    Row named;
    EXPECT_EQ(util::unzipFile(archive, folders.writable(), [&](const auto& name) { named.push_back(name); }),
              1);
    // The folder entry is created but not reported, and a/b is made although the archive has no
    // entry for it.
    EXPECT_THAT(named, ElementsAre("a/b/large", "small"));
    EXPECT_EQ(base::readFile(folders.writable("a/b/large")), large);
    EXPECT_TRUE(std::filesystem::is_directory(folders.writable("empty")));
}

TEST_F(Unzip, WritesNothingOutsideTheDestination) {
    // Climbs out at the start, climbs out after a harmless first part, and names an absolute path.
    for (const std::string& name :
         {"../packaged/escaped"s, "a/../../packaged/escaped"s, folders.packaged("escaped")}) {
        pack({{name, "x"}});
        EXPECT_LT(util::unzipFile(archive, folders.writable()), 0) << name;
        EXPECT_FALSE(base::isFile(folders.packaged("escaped"))) << name;
    }
}

TEST_F(Unzip, ADamagedEntryLeavesTheOldFile) {
    EXPECT_EQ(util::unzipFile(archive, folders.writable()), -1);
    base::writeFileAtomically(folders.writable("file"), "old");
    pack({{"file", "payload"}});
    // The replacement has the same length, so sizes and offsets still fit and only the checksum
    // disagrees. The old content must survive until that check has passed.
    base::writeFileAtomically(archive, base::replaceAll(*base::readFile(archive), "payload", "paylord"));
    EXPECT_EQ(util::unzipFile(archive, folders.writable()), -7);
    EXPECT_EQ(base::readFile(folders.writable("file")), "old");
}

}  // namespace
