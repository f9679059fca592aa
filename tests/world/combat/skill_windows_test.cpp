/*
 * Drives the skill windows, the quick-set panel and the shortcut slots with taps and server
 * messages. A test enters the town, teaches the hero a list of skills and opens a window through
 * the skill manager, a singleton that owns the five slots. Results are then read from the texts on
 * screen, from the manager's slots or from the stored skillfast.xml. Entering and teaching come
 * before a window is opened, because its contents depend on both.
 */
#include "base/files.h"
#include "combat_test.h"
#include "engine/ui/widgets.h"
#include "world/skills/skill_layer_mgr.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Skills : public CombatTest {
protected:
    // Slots are stored under the character's name, so it has to be known before a test body reads
    // or writes any; the expected entries below carry it.
    void SetUp() override { XmlMgr::inst()->setCharacterName(kHeroName); }

    static SkillLayerMgr& skills() { return *SkillLayerMgr::Inst(); }
    // Reads slots 0 to 4 in order, so a whole layout can be compared at once. An empty slot gives
    // -1, which differs from the 0 that often stands in slot 4.
    static std::vector<int> slots() {
        std::vector<int> ids;
        for (int slot = 0; slot < 5; ++slot) ids.push_back(skills().GetShortcut(slot));
        return ids;
    }
    // A file that cannot be read gives an empty text, so a check for a substring fails plainly.
    std::string storedSlots() { return base::readFile(game.writableFolder() + "skillfast.xml").value_or(""); }

    void enterAsWarrior() {
        enterTown();
        // Level -1 means that the skill is known to the table but not learned: 26 is the Blazing
        // Blade that the window calls "Not learned".
        teach({{.id = 7, .level = 1, .active = false},
               {.id = 12, .level = 4},
               {.id = 25, .level = 2},
               {.id = 27},
               {.id = 26, .level = -1},
               {.id = 61, .level = -1}});
        // Sets the experience the hero can spend, the 250 in the "250/100" of the detail text.
        server.send({6103, 250});
    }
};

TEST_F(Skills, OneIsLearnedTakesAFreeSlotAndIsStored) {
    enterAsWarrior();
    // Filling slot 3 first leaves 0, 1 and 2 free. The learned skill then lands in 2, so the free
    // slot with the highest number is taken.
    skills().SetShortcut(3, 12, false);
    skills().CreateSkillNewLayer();
    game.tapText("Blazing Blade");
    EXPECT_EQ(game.textOf("is_learn"), "Not learned");
    EXPECT_EQ(game.textOf("skill_detail/exp"), "250/100");
    game.picture("skills_learn");
    game.tapString(30703, "skill_detail");
    EXPECT_EQ(server.next(5274).recog, 26);

    // The server's answer has three parts: what is left after paying 100 of the 250, the new skill
    // record, and the result with 0 for success and the skill's id. The detail text then shows the
    // cost of the next level, 200.
    server.send({6103, 150});
    server.send({.id = 210, .body = learnedRecord(26)});
    server.send({3202, 0, 26, 0});
    EXPECT_EQ(game.textOf("is_learn"), "LV.1");
    EXPECT_EQ(game.textOf("skill_detail/exp"), "150/200");
    EXPECT_TRUE(game.runUntil([&] { return game.showsText("You have learned Blazing Blade"); }));
    EXPECT_THAT(slots(), ElementsAre(-1, -1, 26, 12, 0));
    EXPECT_THAT(storedSlots(), HasSubstr(R"(<dict name="Aldric" s0="-1" s1="-1" s2="26" s3="12" s4="0"/>)"));
}

TEST_F(Skills, RaisingEndsAtTheTopLevelAndRefusalsAreExplained) {
    enterAsWarrior();
    setLevel(40);
    skills().CreateSkillNewLayer();
    EXPECT_TRUE(game.shows("skill_exp")) << "the first skill grows by itself";
    game.tapText("Crescent Sweep");
    EXPECT_EQ(game.textOf("player_level"), "40");
    EXPECT_EQ(game.find<engine::Text>("player_level")->color(), (engine::Color{72, 255, 0}));  // reached
    EXPECT_EQ(game.find<engine::Bar>("cur_slider")->percent(), 62);
    // A raise reports 0, the skill's id and its new level; a negative number in place of the 0 is
    // a refusal and brings up an explanation.
    server.send({3202, 0, 25, 3});
    game.step(10);
    game.picture("skills_raised");
    server.send({3202, -3});
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(30707); }));

    // Level 4 is the top, and 200 lies far beyond it. Both must show the top-level hint and hide
    // the learn button, so the window may not count on an exact match or on a table row for the
    // level.
    for (const int level : {4, 200}) {
        server.send({3202, 0, 25, level});
        EXPECT_TRUE(game.shows("level_tishi"));
        EXPECT_FALSE(game.shows("learing"));
    }
    game.tapText("Sunder Wave");
    EXPECT_FALSE(game.shows("level_tishi"));
}

TEST_F(Skills, AJobWithoutSkillsShowsAnEmptyWindow) {
    // The table is emptied before entering; the window must still open, with nothing to select and
    // no learn button.
    game.writeFile("android/zhcn/data_config/skills_info.xml", "<skills/>");
    enterTown();
    ASSERT_TRUE(skills().CreateSkillNewLayer());
    EXPECT_FALSE(game.shows("learing"));
}

TEST_F(Skills, ASkillStandsInOneSlotOnly) {
    enterAsWarrior();
    skills().CreateSkillNewLayer();
    game.tap("chose_bg_2");
    game.tap("skill_0");
    game.tapText("Power Strike");
    game.tap("skill_0");
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(26); }));
    game.tapText("Bull Rush");
    // Placing 27 in slot 1 and then in slot 4 empties slot 1 again, as a skill is moved and not
    // copied.
    game.tap("skill_1");
    game.tap("skill_4");
    EXPECT_THAT(slots(), ElementsAre(-1, -1, -1, -1, 27));
    // The same skill moves on to slot 2. The file written by the time the window is closed has 0
    // in slot 4, not -1.
    game.tap("skill_2");
    game.tapText("Crescent Sweep");
    game.tap("skill_0");
    game.picture("skills_shortcuts");
    game.tap("close");
    EXPECT_THAT(storedSlots(), HasSubstr(R"(s0="25" s1="-1" s2="27" s3="-1" s4="0")"));
}

TEST_F(Skills, ALongPressOnTheSkillBarOpensTheQuickSetPanel) {
    enterTown();
    setJob(1);
    teach({{.id = 1}, {.id = 11}, {.id = 23}, {.id = 31, .mana = 999}, {.id = 33, .level = -1}});
    settle();
    // The held button decides which slot is being set, here slot 1. The extra 0.4 seconds let the
    // panel open before button positions are read.
    game.hold("skill_button_1", 1);
    game.run(0.4f);
    // Aims at the button's place on the screen, so that locked buttons get the tap too.
    const auto tapSkill = [&](const char* button) { game.tapAt(game.find(button)->screenBounds().center()); };
    tapSkill("skill_btn3");
    tapSkill("skill_btn1");
    tapSkill("skill_btn8");
    EXPECT_THAT(slots(), ElementsAre(-1, 11, -1, -1, 0)) << "the plain attack and Ice Storm are locked";
    game.picture("skills_quick_set");

    // A tap on another slot's button while the panel is open turns the choice to that slot, and
    // skill 1 goes to slot 4 while 11 stays in slot 1.
    game.tap("skill_button_4");
    tapSkill("skill_btn2");
    EXPECT_EQ(skills().GetShortcut(4), 1);
    tapSkill("skill_btn1");
    game.tapAt({400, 300});
    game.run(0.4f);
    EXPECT_FALSE(game.shows("skillfastpanel"));
    EXPECT_THAT(storedSlots(), HasSubstr(R"(s0="-1" s1="11" s2="-1" s3="-1" s4="0")"));
}

TEST_F(Skills, SlotsAreReadForTheCharacterAndOthersKeepTheirs) {
    // Written before entering, so that entering reads it. Aldric's entry has no s4, and the
    // missing slot reads as -1 rather than 0.
    game.writeFile("skillfast.xml", R"(<shortCut><dict name="Mira" s0="1" s1="11"/>
                                       <dict name="Aldric" s0="25" s1="-1" s2="27" s3="12"/></shortCut>)");
    enterAsWarrior();
    EXPECT_THAT(slots(), ElementsAre(25, -1, 27, 12, -1));
    skills().CleanShortcut(0);
    // Clearing one of Aldric's slots rewrites the file, and Mira's entry has to survive that with
    // just the two slots it had.
    EXPECT_THAT(storedSlots(), HasSubstr(R"(<dict name="Mira" s0="1" s1="11"/>)"));
    EXPECT_THAT(storedSlots(), HasSubstr(R"(<dict name="Aldric" s0="-1")"));
}

TEST_F(Skills, ADamagedFileIsLeftAlone) {
    // The text breaks off inside a tag and cannot be parsed. Saving a slot must not replace it, or
    // the entries of other characters would be lost.
    game.writeFile("skillfast.xml", "<shortCut><dict name=");
    enterAsWarrior();
    skills().SetShortcut(0, 12, true);
    EXPECT_EQ(storedSlots(), "<shortCut><dict name=");
}

TEST_F(Skills, TheFirstTableCountsAndManaMaySufficeExactly) {
    enterAsWarrior();
    // Teaches 12 again with other numbers. Its cool-down stays at 1500 and its cost at 5, from the
    // first table, while the list of learned skills is replaced, so 25 is gone.
    teach({{.id = 12, .mana = 999, .coolDownMs = 1}});
    EXPECT_EQ(skills().GetSkillCDByID(12), 1500);
    // Mana equal to the cost is enough: 5 launches skill 12 and 4 does not, while 0 can be
    // launched even then.
    setHp(800, 5);
    EXPECT_TRUE(skills().IsAbleToLaunch(12));
    EXPECT_FALSE(skills().IsAbleToLaunch(25)) << "the second list replaced the first";
    setHp(800, 4);
    EXPECT_FALSE(skills().IsAbleToLaunch(12));
    EXPECT_TRUE(skills().IsAbleToLaunch(0));
}

TEST_F(Skills, TheNobleWindowShowsEachStagesItems) {
    enterTown();
    skills().CreateSkillNobleLayer();
    auto* pages = game.find<engine::PageView>("equp_page");
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->pageCount(), 2);
    game.step(2);
    game.picture("skills_noble");
    // The point is given in the page view's own coordinates and converted, so the tap finds the
    // item wherever the window stands.
    game.tapAt(pages->toScreen({65, pages->height() - 55}));
    EXPECT_TRUE(game.showsText("Kingsblade"));
}

}  // namespace
