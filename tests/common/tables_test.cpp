/*
 * Checks how the table managers read their files and answer lookups, above all in the odd cases:
 * repeated ids, unknown names, surplus entries and values out of range. A test writes a small
 * table into scratch folders, then builds the manager and queries it, so the file has to be in
 * place before the manager is made. The expected values come from the few lines of the table right
 * above them.
 */
#include <gmock/gmock.h>

#include "common/tables/color_mgr.h"
#include "common/tables/forging_data_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/mess_mgr.h"
#include "common/tables/name_mgr.h"
#include "common/tables/role_show_mgr.h"
#include "common/tables/rule_table.h"
#include "common/tables/scene_node_mgr.h"
#include "common/tables/skill_info_mgr.h"
#include "common/tables/string_table.h"
#include "engine/time/clock.h"
#include "support/scratch_folders.h"

using engine::Color;
using testing::ElementsAre;
using testing::IsEmpty;
using Hop = SceneNodeMgr::Interstellar;

namespace {

class Tables : public testing::Test {
protected:
    // One line of the item table; the columns that are not given are 0.
    static std::string item(int id, const std::string& name, std::map<int, int> columns = {}) {
        // Columns 0 and 1 are the id and the name; 2 to 49 are filled from the map, which adds a 0
        // for a missing column. The map is a copy, so the caller's is untouched.
        std::string line = std::to_string(id) + "," + name;
        for (int column = 2; column < 50; ++column) line += "," + std::to_string(columns[column]);
        return line + "\n";
    }

    ScratchFolders folders;
};

TEST_F(Tables, TheFirstTextOfAnIdWinsAndUnknownIdsFallBack) {
    EXPECT_EQ(StringTable().GetString(5), "ERROR!");
    folders.packageTable("string_table.txt", "1#?\n5#A, %d of %s\r\n5#B\n");
    EXPECT_EQ(tr(5, 2, "x"), "A, 2 of x");
    // An unknown id gives the text of id 1; without a table, as above, it is the fixed error text.
    EXPECT_EQ(tr(6), "?");

    folders.packageTable("mess.txt", "1,one\n2,two,more\n");
    // Only the second column is the text; what follows the next comma is ignored.
    EXPECT_EQ(MessMgr().GetMess(2), "two");
    EXPECT_EQ(MessMgr().GetMess(3), "");
}

TEST_F(Tables, BuiltInColoursWinOverTheFile) {
    folders.packageTable("color.txt", "1025,1,2,3\n7,257,2,3\n");
    const ColorMgr colors;
    EXPECT_EQ(colors.GetColor(1025), (Color{150, 145, 136}));
    // A channel keeps its low byte: 257 becomes 1.
    EXPECT_EQ(colors.GetColor(7), (Color{1, 2, 3}));
    EXPECT_EQ(colors.GetItemColorByQuality(3), (Color{0, 174, 255}));
    EXPECT_EQ(colors.GetItemColorByQuality(0), engine::kWhite);
    EXPECT_EQ(ColorMgr::GetRGBColor(0x010203), (Color{1, 2, 3}));
    // An alpha of 300 lies beyond 255 and is held at 1.0.
    EXPECT_EQ(ColorMgr::Color3BToColor4F({}, 300).a, 1.0F);
}

TEST_F(Tables, ARuleRunsUpToTheFirstLineWithEnd) {
    // The file's backslash and a become one control character, and carriage returns and empty
    // lines go. Of the two rules 7 the first counts. Rule 1 stops at "friends", because that line
    // contains "end".
    folders.packageTable(
        "rule_table.txt",
        "begin-7\r\n\\a0012a, b\r\n\nsecond\nend\nbegin-7\nlater\nend\nbegin-1\nfirst\nfriends\nlost\nend");
    const RuleTable rules;
    EXPECT_EQ(rules.GetRule(7), "\a0012a, b\nsecond");
    // A rule that does not exist is answered with rule 1.
    EXPECT_EQ(rules.GetRule(99), "first");
}

TEST_F(Tables, TypeIndexAndSexFollowFromTheKindCode) {
    // Mode alone is not always enough: mode 0 gives index 36 or 35 depending on the shape. Mode 4
    // with shape 3 and mode 99 have no index and get 0xFFFF. The use code follows from the index.
    const struct {
        int mode, shape, index, sex, use;
    } cases[] = {{5, 0, 0, 2, 0xF},     {11, 0, 4, 1, 0xF},       {56, 0, 25, 0, 0xF},
                 {62, 0, 30, 1, 0xF},   {63, 1, 31, 2, 0xF},      {46, 0, 31, 2, 0xF},
                 {0, 0, 36, 2, 0xF0},   {0, 1, 35, 2, 0xF0},      {4, 2, 39, 2, 0xF00},
                 {41, 0, 33, 2, 0xF00}, {4, 3, 0xFFFF, 2, 0xF00}, {99, 0, 0xFFFF, 2, 0xF00}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.mode);
        folders.packageTable("stditems.txt", item(1, "thing", {{2, expected.mode}, {3, expected.shape}}));
        const ItemDataMgr items;
        EXPECT_EQ(items.TypeID2Type(1), expected.index);
        EXPECT_EQ(items.FindItemDataByID(1)->sex, expected.sex);
        EXPECT_EQ(ItemDataMgr::ItemType2UseType(expected.index), expected.use);
    }
}

TEST_F(Tables, ARepeatedItemIdIsStillFoundByItsName) {
    // With 0 in column 20, column 21 is the level itself, and the job comes out as 3. With 10
    // there it is split: the upper 16 bits give level 30, the lower ones job 2.
    folders.packageTable("stditems.txt",
                         item(1, "first", {{21, 9}}) + item(1, "second", {{20, 10}, {21, 30 << 16 | 2}}));
    const ItemDataMgr items;
    EXPECT_EQ(items.FindItemDataByID(1)->requiredLevel(), 9);
    EXPECT_EQ(items.FindItemDataByID(1)->requiredJob(), 3);
    EXPECT_EQ(items.FindItemDataByName("second")->requiredLevel(), 30);
    EXPECT_EQ(items.FindItemDataByName("second")->requiredJob(), 2);
}

TEST_F(Tables, TheScoreTakesTheBestAttackAndTheReinforcementBonus) {
    folders.packageTable(
        "stditems.txt",
        item(1, "tie", {{11, 2}, {12, 20}, {15, 10}, {16, 20}}) +
            item(2, "third", {{11, 1}, {12, 2}, {13, 3}, {14, 4}, {15, 5}, {16, 6}}) +
            item(3, "armour",
                 {{7, 1}, {8, 2}, {9, 3}, {10, 4}, {17, 2}, {24, 4}, {25, 1000}, {26, 7}, {44, 2}}));
    ItemDataMgr::sources().reinforceBonus = [](int level, int kind) {
        // This also fails if the bonus is asked for at level 0, so the unreinforced lookups must
        // not come here.
        EXPECT_EQ(std::pair(level, kind), std::pair(5, 2));
        return std::array<int16_t, 6>{1, 3, 1, 1, 2, 2};
    };
    const ItemDataMgr items;
    EXPECT_EQ(items.GetCalAttackValue(1, 0), 27);
    EXPECT_EQ(items.GetCalAttackValue(2, 0), 13);
    // Columns 7 to 10 and 17 add up to 1 + 2 + 3 + 4 + 2 = 12.
    EXPECT_EQ(items.GetCalAttackValue(3, 0), 12 + 173);
    EXPECT_EQ(items.GetCalAttackValue(3, 5), 5 + 20 + 173);
    // The result is the second item's score minus the first's; item 99 does not exist and counts
    // as 0, so 0 - 27.
    EXPECT_EQ(items.GetCalAttackValueIsDown(1, 99, 0, 0), -27);
}

TEST_F(Tables, ForgingRulesNameTheirItemsAndCurrency) {
    folders.packageTable("string_table.txt", "210#Gold\n211#Ingots\n212#Crystals\n");
    folders.packageTable("stditems.txt", item(4, "Blade") + item(9, "Sword"));
    folders.packageTable("stove.xml", R"(<stove>
        <g value="0" level="20"><r value="Sword" needEquipName="Blade" needType="Ingots"/></g>
        <g value="0" level="20"><r value="Unknown" needType="Shells"/></g></stove>)");
    const ForgingDataMgr forging;
    const auto rules = forging.GetOneJobLevelForgingData(0, 20);
    ASSERT_EQ(rules.size(), 2U);
    // The currency index counts from string 210: "Ingots" is string 211 and gives 1. The unknown
    // names in the second rule give -1, but the rule itself is kept.
    EXPECT_EQ(std::tuple(rules[0].productTypeId, rules[0].needEquipTypeId, rules[0].needTypeIndex),
              std::tuple(9, 4, 1));
    EXPECT_EQ(std::tuple(rules[1].productTypeId, rules[1].needTypeIndex), std::tuple(-1, -1));
    // No group names job 5, so it gets those with value 0. Both groups are listed, even though
    // their level is the same.
    EXPECT_THAT(forging.GetLevelsInfoByJob(5), ElementsAre(20, 20));
}

TEST_F(Tables, RoleShowKindsAreKeptApart) {
    // The same id may stand once per kind. Within a kind the first entry wins, so the clothes keep
    // dx 1 while the weapon has its own 3.
    folders.packageTable(
        "role_show_config.xml",
        "<r><c id='1_00004' dx='1'/><c id='1_00004' dx='2'/><w id='1_00004' dx='3'/><x id='1_00004'/></r>");
    const RoleShowMgr show;
    const std::string id = RoleShowMgr::idOf(1, 4);
    EXPECT_EQ(show.GetOneClothConfig(id)->dx, 1);
    EXPECT_EQ(show.GetOneWeaponConfig(id)->dx, 3);
    EXPECT_EQ(show.GetOneWingConfig(id), nullptr);
}

TEST_F(Tables, ASkillHasFiveLevelsOfAtMostTwoLines) {
    // In this raw string \n is a backslash and a letter. The first one becomes a line break, the
    // second stays as written. The sixth level is dropped, so the last one kept needs 5.
    folders.packageTable(
        "skills_info.xml",
        R"(<r><s id="7" jobs="1"><l desc="a\nb\nc"/><l/><l/><l/><l need="5"/><l need="6"/></s></r>)");
    const SkillInfoMgr skills;
    EXPECT_EQ(skills.GetSkillInfo(0, 7), nullptr);
    EXPECT_EQ(skills.GetSkillInfo(1, 7)->levels[0].desc, "a\nb\\nc");
    EXPECT_EQ(skills.GetSkillInfo(1, 7)->levels[4].need, 5);
}

TEST_F(Tables, OneDrawASecondPicksBothHalvesOfAName) {
    folders.packageTable("famliy_name.txt", "Ash\nElm\n");
    folders.packageTable("first_name_m.txt", "ford\nwood\n");
    folders.packageTable("sensitive_name.txt", ",blank\nadmin\n");
    const NameMgr names;
    std::set<std::string> seen;
    // One draw serves both tables, so "Ashwood" cannot occur. The clock takes milliseconds, and
    // within one second the name stays the same.
    for (int second = 0; second < 20; ++second) {
        engine::clock::freeze(second * 1000);
        seen.insert(names.GetName(0));
        EXPECT_EQ(names.GetName(0), names.GetName(0));
    }
    EXPECT_THAT(seen, ElementsAre("Ashford", "Elmwood"));
    // There is no table of first names for this sex, and half a name is not returned.
    EXPECT_EQ(names.GetName(1), "");
    // A word counts anywhere in the text, here inside "badminton". The blank entry must be
    // skipped, since an empty word would be found in every text.
    EXPECT_TRUE(names.IsHaveSensitive("badminton"));
    EXPECT_FALSE(names.IsHaveSensitive("tennis"));
}

TEST_F(Tables, RoutesHaveTheFewestHopsAndNeverCrossAGap) {
    folders.packageTable("scene_node.txt",
                         "000A,Town,1,1,000D\n000A,Later,2,2,000B\n000A,Town,3,3,000B\n000A,Town,9,9,none\n"
                         "000B,Wood,4,4,000C\n000D,Wood,5,5,000C\n000C,Cave,6,6,000A\n"
                         "000X,Isle,7,7,000Y\n000Y,Reef,8,8,000X\n");
    const SceneNodeMgr maps;
    // By way of 000B or 000D it is two hops either way. The route expected goes through 000B and
    // uses the later of the two gates there, at 3,3.
    EXPECT_THAT(maps.FindPath("000A", "000C"), ElementsAre(Hop{3, 3}, Hop{4, 4}));
    EXPECT_THAT(maps.FindPath("000B", "000D"), ElementsAre(Hop{4, 4}, Hop{6, 6}, Hop{1, 1}));
    // The start itself, the two maps that only lead to each other, a target without lines of its
    // own and an empty id all give no route.
    for (const char* target : {"000A", "000X", "000Y", "none", ""})
        EXPECT_THAT(maps.FindPath("000A", target), IsEmpty()) << target;
    // The part after the slash is ignored, and the name on the map's first line wins over "Later".
    EXPECT_EQ(maps.GetMapNameByMapId("000A/12"), "Town");
    // Two maps are called Wood; the first is found. Its id "000B" is packed with the first
    // character in the lowest byte.
    EXPECT_EQ(maps.GetMapIdByMapName("Wood"), 0x42303030);
}

}  // namespace
