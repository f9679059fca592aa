/*
 * Plays the guild window and its tabs through the whole client: a test sends server messages, taps
 * what they put on screen, then checks the texts shown and the requests sent. The helpers at the
 * top build the binary records, and openGuild brings the window up with a chosen position and
 * guild level. Requests gathered while opening are cleared, so the checks see what the test
 * caused. Time is the game's own: run() plays it in frames and stall() passes it in one long
 * frame, which is how the countdowns are tested.
 */
#include <ctime>

#include "base/bytes.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/ui_paths.h"
#include "common/tables/string_table.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/time/clock.h"
#include "engine/ui/widgets.h"
#include "guild/guild_mgr.h"
#include "guild/guild_mission_panel.h"
#include "guild/guild_notice_layer.h"
#include "net/codec.h"
#include "support/scene_query.h"
#include "support/test_items.h"
#include "support/world_test.h"

namespace {

// rank, level, -, max members, members, -, funds, progress, progress needed, funds needed, contribution
std::string buildInfo(int level, int funds = 900, int progress = 10, int needed = 100, int fundsNeeded = 2000,
                      int contribution = 50) {
    // Six 16-bit fields fill the first 12 bytes, and 32-bit numbers follow. The order and widths
    // must match what guild::readBuildInfo reads, for the record carries no field names.
    base::ByteWriter body;
    body.u16(2).u16(static_cast<uint16_t>(level)).u16(0).u16(20).u16(5).u16(0);
    // The last two zeros reach byte 40; the dissolving count is the one at 36.
    return body.i32(funds).i32(progress).i32(needed).i32(fundsNeeded).i32(contribution).i32(0).i32(0).str();
}

// An 80-byte row: the name's length byte is at 0, the master's at 31, the numbers start at 64 and
// the relation is at 76. Relation 2 is an enemy, 0 is none.
std::string guildRow(const std::string& name, int relation) {
    base::ByteWriter bytes;
    bytes.countedText(name, 29).padTo(31).countedText("Master of " + name, 31).padTo(64);
    return bytes.i32(3).i32(9).i32(40).u8(static_cast<uint8_t>(relation)).u8(0).u8(0).u8(0).str();
}

// In state 2 the boss is open and its seconds run down; in state 1 its row shows the hour instead.
// A guildLevel above the guild's own hides both behind the level that is needed.
struct Boss {
    int number;
    int guildLevel;
    int state;
    int seconds = 0;
    int hour = 21;
};

// The padTo calls fix the offsets that are read: required level at 48, hour at 50, seconds at 56,
// state at 60, description at 62 and drops at 313. A field added without moving the padding would
// shift all that follows.
std::string bossRecord(const Boss& boss, const std::string& drops) {
    base::ByteWriter record;
    record.u8(static_cast<uint8_t>(boss.number))
        .countedText("Boss " + std::to_string(boss.number), 40)
        .padTo(42);
    record.u8(30)
        .padTo(44)
        .i32(3)
        .u16(static_cast<uint16_t>(boss.guildLevel))
        .u8(static_cast<uint8_t>(boss.hour));
    record.padTo(56).i32(boss.seconds).u8(static_cast<uint8_t>(boss.state)).padTo(62);
    return record.text("It waits.", 251).text(drops, 103).str();
}

// The record holds the type plus one, so ware(10) stores 11 and appears as store_10. The price is
// in hundredths of what the store shows.
std::string ware(int type, int price, int limit = 0, int left = 0) {
    base::ByteWriter record;
    record.i32(type + 1).padTo(206).u16(32).padTo(244).i32(price).padTo(252).u8(static_cast<uint8_t>(limit));
    return record.countedText("Ware", 10)
        .countedText("2031-08-01", 11)
        .u16(static_cast<uint16_t>(left))
        .padTo(280)
        .str();
}

class GuildTabs : public WorldTest {
protected:
    // As a member of the given position in a guild of the given level, at enmity with `enemies`
    // ("name*seconds").
    void openGuild(int position, int level = 3, std::vector<std::string> wares = {},
                   const std::string& enemies = "") {
        // The window is asked for as a player would, and the request is taken before the answers
        // are sent. The position comes ahead of the guild's body, since it decides which buttons a
        // member gets.
        guild.Send_MSG_OpenGuildLayer();
        server.next(1035);
        server.send({.id = 3190, .recog = position});
        server.send({.id = 849, .body = buildInfo(level)});
        server.send(
            {.id = 753,
             .body = "Wolves\r1\r1\r1\rBrannoc\r1\r1\r<Notice>\rHunt at dusk\r<OutNotice>\rAll welcome\r"
                     "<KillGuilds>\r" +
                     (enemies.empty() ? "" : enemies + "\r") + "<AllyGuilds>"});
        if (!wares.empty())
            server.send({.id = 9001, .param1 = 1, .param2 = 1, .param3 = 32, .records = wares});
        // Drops what the client asked for while opening, so that a later server.sent() speaks of
        // the test's own taps.
        server.clear();
    }
    // Tabs count from 0: information, relations, bosses, store and log.
    void showTab(int tab) { game.tap("layer_tag_" + std::to_string(tab) + "_0"); }
    std::vector<std::string> texts(const std::string& name) const {
        std::vector<std::string> found;
        for (engine::Node* node : game.findAll(name)) found.push_back(game.textOf(node));
        return found;
    }

    GuildMgr& guild = *GuildMgr::Inst();
};

TEST_F(GuildTabs, TheLogShowsAgesAndEventsPagesOnceADragAndIsClearedByTheMaster) {
    openGuild(1);
    showTab(4);
    // Showing the tab is what asks for the log, so the request must be taken before requests for
    // further pages are counted.
    EXPECT_EQ(server.next(5276).recog, 0);
    // Ages are reckoned from the game's clock, so the times in the lines have to be built from it
    // too.
    const long long now = engine::clock::seconds();
    const auto line = [](long long time, const std::string& rest) {
        return "t:" + std::to_string(time) + rest;
    };
    // Enough lines to fill more than the list.
    const auto older = [&](int count) {
        std::string lines;
        for (int i = 0; i < count; ++i) lines += "/" + line(now - 9 * 86400, ",k:6,a:" + std::to_string(i));
        return lines;
    };
    // Each line is a time, a kind k and lettered values. The times are 90 seconds, 3 hours and 2
    // days back, one day ahead, and one minute back, to reach each way of writing an age.
    server.send({.id = 6106,
                 .body = line(now - 90, ",k:1,a:5,b:Edda,c:41") + "/" +
                         line(now - 3 * 3600, ",k:9,a:Cara,b:3") + "/" +
                         line(now - 2 * 86400, ",k:5,a:2,b:Aldric,c:2,d:500") + "/" +
                         line(now + 86400, ",k:14") + "/" + line(now - 60, ",k:3,a:1") + older(16)});
    // 90 seconds are told as 1 minute. The kind picks the sentence, 50100 + 1, and the position
    // a:5 its name, 50010 + 5.
    EXPECT_TRUE(game.showsText(tr(50022, 1) + tr(50101, tr(50015), "Edda", "41"), "panel_4"));
    EXPECT_TRUE(game.showsText(tr(50021, 3) + tr(50109, "Cara", 3), "panel_4"));
    // Kind 5 is the donation: after the sentence come the amount d and the name of the currency,
    // 50000 + 2.
    EXPECT_TRUE(game.showsText(tr(50020, 2) + tr(50105, tr(50012), "Aldric") + "500" + tr(50002), "panel_4"));
    // A line of an unknown type keeps its date; one short of values shows what it has.
    std::tm local{};
    // A time ahead of the clock has no age, so its full date is expected. The tm structure counts
    // years from 1900 and months from 0, hence the additions below.
    const std::time_t ahead = now + 86400;
    localtime_r(&ahead, &local);
    EXPECT_TRUE(game.showsText(
        tr(50023, local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min),
        "panel_4"));
    // Kind 3 was sent with a alone; its other three values are shown as empty texts.
    EXPECT_TRUE(game.showsText(tr(50022, 1) + tr(50103, tr(50011), "", "", ""), "panel_4"));

    // A drag to the end asks for one page; scrolling there without a drag asks for nothing.
    game.drag("panel_4/list_view", {0, 400});
    game.run(0.5f);
    // takeAll also removes the request, so the check after the wheel can see none but a new one.
    EXPECT_EQ(server.takeAll(5276).size(), 1u);
    auto* list = game.find<engine::ListView>("panel_4/list_view");
    list->scrollToTop();
    game.wheel("panel_4/list_view", -40);
    game.run(0.5f);
    EXPECT_FALSE(server.sent(5276));

    game.tap("panel_4/btn_0");
    EXPECT_TRUE(server.sent(5279));
    // The list empties on the server's reply, after the button has sent its request.
    server.send({.id = 6109, .recog = 1});
    EXPECT_EQ(game.find<engine::ListView>("panel_4/list_view")->itemCount(), 0);
}

// The log's own rule: the list must be moving under the finger when it reaches its end.
TEST_F(GuildTabs, AFlickThatGlidesToTheEndOfTheLogAsksNothing) {
    openGuild(1);
    showTab(4);
    server.next(5276);
    // Twenty lines, enough to leave a stretch that the finger does not cover and the glide has to.
    std::string lines = "t:0,k:6,a:Edda";
    for (int i = 1; i < 20; ++i) lines += "/t:" + std::to_string(i) + ",k:6,a:Edda";
    server.send({.id = 6106, .body = lines});
    auto* list = game.find<engine::ListView>("panel_4/list_view");
    const engine::Vec2 middle = list->screenBounds().center();
    game.flick(middle, middle + engine::Vec2(0, 150));
    // The furthest offset is the content's height less the view's. At release the list must still
    // be short of it, or this would test a drag to the end.
    EXPECT_LT(list->offset().y, list->innerSize().height - list->height());
    game.run(1);
    EXPECT_EQ(list->offset().y, list->innerSize().height - list->height());
    EXPECT_FALSE(server.sent(5276));
}

TEST_F(GuildTabs, OnlyTheMasterSeesTheClearButton) {
    openGuild(2);
    showTab(4);
    EXPECT_FALSE(game.shows("panel_4/btn_0"));
}

TEST_F(GuildTabs, TheMasterSavesTheNoticeAndIntroductionButNoSensitiveWord) {
    openGuild(1);
    // On the information tab btn_2 edits the notice and btn_1 the introduction. Both open the same
    // layer, told apart by its title, string 42 or 43.
    game.tap("panel_0/btn_2");
    ASSERT_TRUE(game.shows("guild_notice_layer"));
    EXPECT_TRUE(game.showsString(42, "guild_notice_layer"));
    EXPECT_EQ(game.textOf("guild_notice_layer/notice"), "Hunt at dusk");
    game.fill("notice_box", "Meet at the well");
    game.tap("btn_save");
    EXPECT_EQ(server.next(1040).body, Encode6BitBuf("Meet at the well"));
    EXPECT_FALSE(game.shows("guild_notice_layer"));
    // The tab shows the new notice from the server's message, not from what was typed.
    server.send({.id = 1040, .body = "Meet at the well"});
    EXPECT_TRUE(game.showsText("Meet at the well", "panel_0"));

    game.tap("panel_0/btn_1");
    EXPECT_TRUE(game.showsString(43, "guild_notice_layer"));
    // The text holds a sensitive word, so a hint appears and nothing is sent. The editor stays
    // open, which lets the next text be typed straight away.
    game.fill("notice_box", "admin notes");
    game.tap("btn_save");
    EXPECT_TRUE(game.showsString(37));
    EXPECT_FALSE(server.sent(1041));
    game.fill("notice_box", "Sturdy folk");
    game.tap("btn_save");
    EXPECT_EQ(server.next(1041).body, Encode6BitBuf("Sturdy folk"));
    // A second press of the same button closes the editor.
    EXPECT_TRUE(guild.CreateGuildNoticeLayer(1));
    // The return value says whether the editor is open after the call: the first call opens it,
    // the second closes it.
    EXPECT_FALSE(guild.CreateGuildNoticeLayer(1));
    EXPECT_FALSE(game.shows("guild_notice_layer"));
}

// The edit box over the notice is see-through, so the notice itself shows what is typed and where.
TEST_F(GuildTabs, TheNoticeShowsWhatIsTypedAndTheCaretWhileItIsEdited) {
    openGuild(1);
    game.tap("panel_0/btn_2");
    game.tap("notice_box");
    // The bar at the end is the caret, drawn as part of the notice's text.
    EXPECT_EQ(game.textOf("guild_notice_layer/notice"), "Hunt at dusk|");
    game.type(" and dawn");
    EXPECT_EQ(game.textOf("guild_notice_layer/notice"), "Hunt at dusk and dawn|");
    // Four steps left put the caret before "dawn", and Backspace then takes the space in front of
    // it.
    for (int i = 0; i < 4; ++i) game.pressKey(engine::Key::Left);
    game.pressKey(engine::Key::Backspace);
    EXPECT_EQ(game.textOf("guild_notice_layer/notice"), "Hunt at dusk and|dawn");
    // What an input method is still putting together shows at the caret too, and only what it types stays.
    engine::input::compose("\xe9\xbb\x8e");
    game.step();
    EXPECT_EQ(game.textOf("guild_notice_layer/notice"), "Hunt at dusk and\xe9\xbb\x8e|dawn");
    // An empty composition withdraws the unfinished character; since it was not committed, the
    // notice is as before.
    engine::input::compose("");
    game.step();
    EXPECT_EQ(game.textOf("guild_notice_layer/notice"), "Hunt at dusk and|dawn");
    game.picture("guild_notice_typing");
    // Saving ends the typing first, so the mark is not sent.
    game.tap("btn_save");
    EXPECT_EQ(server.next(1040).body, Encode6BitBuf("Hunt at dusk anddawn"));
}

TEST_F(GuildTabs, AFullNoticeShowsWholeInItsPlaceOnTheInfoTab) {
    openGuild(1);
    game.tap("panel_0/btn_2");
    game.tap("notice_box");
    // Each round types a space and four characters, 100 in all, so the last ten go past the box's
    // limit.
    for (int i = 0; i < 20; ++i) game.type(" 龍龍龍龍");
    game.tap("btn_save");
    // Counted in characters and not in bytes, as each of these letters takes three bytes in UTF-8.
    const std::string saved = server.next(1040).decoded();
    EXPECT_EQ(base::utf8Characters(saved).size(), 90U) << "the box takes ninety characters";

    engine::Node& notice = *game.find("panel_0/value_0");
    // The heading below the notice serves as the border that the notice must not cross. It is
    // found by its text, so exactly one node may carry it.
    const auto allies = harness::query::byText([](std::string_view text) { return text == "Allies"; });
    ASSERT_EQ(allies.size(), 1U);
    // Ninety of the widest letters, with and without spaces to break at.
    for (const std::string& text : {saved, std::string(90, '@')}) {
        server.send({.id = 1040, .body = text});
        game.run(0.5f);
        const auto shown = harness::query::visibleBox(notice);
        ASSERT_TRUE(shown);
        EXPECT_FALSE(shown->intersects(allies[0]->screenBounds()));
        // The visible part is as high as the node itself, so no row is clipped.
        EXPECT_FLOAT_EQ(shown->size.height, notice.height()) << "the whole notice is in sight";
    }
    game.picture("guild_info_long_notice");

    // A longer one from the server scrolls, and a new notice is read from its start.
    server.send({.id = 1040, .body = saved + saved});
    game.run(0.5f);
    game.wheel("panel_0/notice_view", -3);
    game.run(0.5f);
    const auto* view = game.find<engine::ListView>("panel_0/notice_view");
    EXPECT_GT(view->offset().y, 0) << "and scrolls";
    // The view is scrolled down at this point; the new text has to bring the offset back to 0.
    server.send({.id = 1040, .body = saved});
    game.run(0.5f);
    EXPECT_EQ(view->offset().y, 0);
}

TEST_F(GuildTabs, ALongNoticeIsSentWhole) {
    openGuild(1);
    guild.CreateGuildNoticeLayer(1);
    const std::string text(900, 'a');
    // Set from code instead of typed, so the ninety characters of the box do not apply and all 900
    // go out.
    guild.guildNoticeLayer()->SetNotice(text);
    game.tap("btn_save");
    EXPECT_EQ(server.next(1040).decoded(), text);
}

TEST_F(GuildTabs, APositionThreeMemberReadsTheEditorWithoutTyping) {
    openGuild(3);
    guild.CreateGuildNoticeLayer(1);
    // At position 3 the editor opens without an edit box at all, not with a disabled one.
    EXPECT_FALSE(game.find("notice_box"));
    guild.CloseGuildNoticeLayer(true);
    // The position is looked at when the editor is built, so the promoted member gets the box
    // after closing and opening it again.
    server.send({.id = 3190, .recog = 2});
    guild.CreateGuildNoticeLayer(1);
    EXPECT_TRUE(game.find<engine::Widget>("notice_box")->isEnabled());
}

TEST_F(GuildTabs, TheBuildingWindowDonatesAndUpgradesOnlyWhenTheGuildCan) {
    openGuild(1);
    game.tap("panel_0/btn_0");
    // Opening the window asks for the donation options with 1; a donation sends the same message
    // with its option's number.
    const auto ask = server.next(5098);
    EXPECT_EQ(std::tuple(ask.recog, ask.param1), std::tuple(1, 0));
    // Options are parted by stars. Each starts with its kind and currency and ends with the times
    // left, so option 2 has 3 left, option 3 none and option 4 one. Currency 2 shows yuanbao, and
    // 1 and 3 show the coin.
    server.send({.id = 5201, .body = "request*2;1;10000;10;10;3*3;2;10;50;60;0*4;3;1;2;3;1"});
    EXPECT_EQ(game.find<engine::Image>("donate_2/money_type")->imagePath(), uiImage("public_ui/p_m_coin"));
    EXPECT_EQ(game.find<engine::Image>("donate_3/money_type")->imagePath(), uiImage("public_ui/p_m_yuanbao"));
    EXPECT_EQ(game.find<engine::Image>("donate_4/money_type")->imagePath(), uiImage("public_ui/p_m_coin"));
    EXPECT_TRUE(game.showsString(2601, "donate_2"));
    EXPECT_EQ(game.textOf("donate_2/value_3"), tr(2601, 3));
    // No times left: it goes out all the same, and the server refuses.
    game.tap("donate_3/btn_donate");
    EXPECT_EQ(server.next(5098).recog, 3);
    server.send({.id = 5201, .body = "fail*No more today."});
    EXPECT_TRUE(game.showsText("No more today."));
    game.tap("donate_2/btn_donate");
    EXPECT_EQ(server.next(5098).recog, 2);
    server.send({.id = 5201, .body = "success*2"});
    EXPECT_EQ(game.textOf("donate_2/value_3"), tr(2601, 2));

    // Progress 10 of 100 and funds 900 of 2000: the progress is told first.
    EXPECT_EQ(game.textOf("guild_build_layer/value_0"), "3");
    // Both are short at first, so the order of the two checks shows: 2567 is about the progress
    // and 2568, further down, about the funds.
    game.tap("guild_build_layer/btn_1");
    EXPECT_TRUE(game.showsString(2567));
    // Progress is now 100 of 100 while the funds stay at 900 of 2000, which leaves the funds as
    // the one obstacle.
    server.send({.id = 849, .body = buildInfo(3, 900, 100, 100, 2000)});
    EXPECT_EQ(game.textOf("guild_build_layer/value_1"), "100");
    game.run(10);
    game.tap("guild_build_layer/btn_1");
    EXPECT_TRUE(game.showsString(2568));
    EXPECT_FALSE(server.sent(5275));
    // Funds equal to the need are enough; they do not have to exceed it.
    server.send({.id = 849, .body = buildInfo(3, 2000, 100, 100, 2000)});
    game.tap("guild_build_layer/btn_1");
    EXPECT_TRUE(server.sent(5275));
    game.run(10);
    server.send({.id = 6105, .recog = 0});
    EXPECT_TRUE(game.showsString(770));
    game.picture("guild_build");

    // At level 9 the upgrade button gives way to desc_7. Funds and progress are short again here,
    // but that alone left the button in place above, so it is the level that removes it.
    server.send({.id = 849, .body = buildInfo(9)});
    EXPECT_FALSE(game.shows("guild_build_layer/btn_1"));
    EXPECT_TRUE(game.shows("guild_build_layer/desc_7"));
    game.tap("guild_build_layer/btn_0");
    EXPECT_FALSE(game.shows("guild_build_layer"));
}

// The building window is wider than a 4:3 window shows once the guild window behind it has closed.
TEST_F(GuildTabs, TheBuildingWindowStaysWholeOnANarrowScreen) {
    game.resize(1024, 768);
    openGuild(1);
    game.tap("panel_0/btn_0");
    // The building window has to stand by itself: with the guild window gone, what is shown of the
    // scene changes and this window must still fit.
    GuildMgr::Inst()->CloseGuildInfoLayer();
    game.step();
    const engine::Rect screen = engine::stage::visibleRect();
    for (const char* corner : {"guild_build_layer/btn_0", "guild_build_layer/btn_2"}) {
        const engine::Rect box = game.find(corner)->screenBounds();
        // Two opposite corners inside the screen mean that the whole button is inside.
        EXPECT_TRUE(screen.contains(box.at(0, 0)) && screen.contains(box.at(1, 1))) << corner;
    }
    game.tap("guild_build_layer/btn_0");
    EXPECT_FALSE(game.shows("guild_build_layer"));
}

TEST_F(GuildTabs, AnOfficerSeesNoUpgrade) {
    openGuild(3);
    game.tap("panel_0/btn_0");
    // Neither the button nor the text that replaces it at level 9 is there, so a missing button
    // does not tell this member that the guild is at its highest level.
    EXPECT_FALSE(game.shows("guild_build_layer/btn_1"));
    EXPECT_FALSE(game.shows("guild_build_layer/desc_7"));
}

TEST_F(GuildTabs, RelationsOpenTheLeadersMenusAndFollowTheReplies) {
    openGuild(1);
    showTab(1);
    // Wolves is the own guild, by the name in openGuild. Hawks has no relation, Crows is an enemy,
    // and 7 stands for a value that the client does not know.
    server.send(
        {.id = 199,
         .records = {guildRow("Wolves", 0), guildRow("Hawks", 0), guildRow("Crows", 2), guildRow("Odd", 7)}});
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown without the seconds. One minute
    // later 3665 are left, which reads 01:01.
    server.send({.id = 3187, .recog = 0, .body = "Crows*3725"});
    EXPECT_TRUE(game.showsText("(01:02)", "panel_1"));
    game.run(60.5f);
    EXPECT_TRUE(game.showsText("(01:01)", "panel_1"));

    // The own guild, and a row whose relation is none of the three, open no menu.
    game.tapText("Odd", "panel_1");
    EXPECT_FALSE(game.shows("action_menu"));
    game.tapText("Wolves", "panel_1");
    EXPECT_FALSE(game.shows("action_menu"));
    game.tapText("Hawks", "panel_1");
    ASSERT_TRUE(game.showsString(1615, "action_menu"));
    game.tapString(1615, "action_menu");
    // The request leaves after the confirmation, not when the menu entry is tapped.
    game.tap("btn_confirm");
    EXPECT_EQ(server.next(1044).body, "Hawks");
    // With 1 the reply is a hint, string 848; the alliance itself comes with 2 and the guild's
    // name.
    server.send({.id = 768, .recog = 1});
    EXPECT_TRUE(game.showsString(848));
    server.send({.id = 768, .recog = 2, .body = "Hawks"});
    // Finds the row by the name in col_1 and gives its relation label in col_4, or null when no
    // row has that name. It searches anew at each call, so a list that was rebuilt in between does
    // no harm.
    const auto relationOf = [this](const std::string& name) {
        for (engine::Node* row : game.findAll("col_1"))
            if (game.textOf(row) == name) return row->parent()->get<engine::Text>("col_4");
        return static_cast<engine::Text*>(nullptr);
    };
    ASSERT_TRUE(relationOf("Hawks"));
    EXPECT_EQ(relationOf("Hawks")->text(), tr(40));
    EXPECT_EQ(relationOf("Hawks")->color(), engine::kGreen);
    EXPECT_TRUE(game.showsText("Hawks", "panel_1/list_ally"));

    game.tapText("Hawks", "panel_1");
    game.tapString(1617, "action_menu");
    EXPECT_EQ(server.next(1045).recog, 1);
    server.send({.id = 770, .recog = 1, .body = "Hawks"});
    EXPECT_EQ(relationOf("Hawks")->text(), tr(54));
    // Leaving the tab and coming back shows that the ended alliance is kept in the data and not
    // just in the label.
    showTab(0);
    showTab(1);
    EXPECT_EQ(relationOf("Hawks")->text(), tr(54));
    EXPECT_FALSE(game.showsText("Hawks", "panel_1/list_ally"));
}

// Hours and minutes, once a minute: the clock moves a minute after the enmity came, and stays at 0.
TEST_F(GuildTabs, EnemyClocksMoveOnceAMinute) {
    openGuild(1);
    showTab(1);
    server.send({.id = 3187, .recog = 0, .body = "Crows*3725"});
    server.send({.id = 3187, .recog = 0, .body = "Ravens*60"});
    // One second before the first tick, so both clocks still show what they started with.
    game.run(59);
    EXPECT_TRUE(game.showsText("(01:02)", "panel_1"));
    EXPECT_TRUE(game.showsText("(00:01)", "panel_1"));
    // Now 60.5 seconds have passed: 3725 - 60 leaves 3665, or 01:01, and the Ravens' 60 are used
    // up.
    game.run(1.5f);
    EXPECT_TRUE(game.showsText("(01:01)", "panel_1"));
    EXPECT_TRUE(game.showsText("(00:00)", "panel_1"));
    // After three ticks 3545 seconds are left, which is 59 minutes. The Ravens stay at 00:00 and
    // do not go negative.
    game.run(120);
    EXPECT_TRUE(game.showsText("(00:59)", "panel_1"));
    EXPECT_TRUE(game.showsText("(00:00)", "panel_1"));
}

// The clock counts what the manager was told, from when it was told: a redraw goes on where the clock was,
// and a tick that a long frame holds back takes the time that frame took.
TEST_F(GuildTabs, EnemyClocksGoOnThroughRedrawsAndLongFrames) {
    openGuild(1);
    showTab(1);
    server.send({.id = 3187, .recog = 0, .body = "Crows*3725"});
    game.run(60.5f);
    EXPECT_TRUE(game.showsText("(01:01)", "panel_1"));
    // Another guild's alliance redraws the lists. A clock started afresh by that would read 01:02
    // again.
    server.send({.id = 768, .recog = 2, .body = "Hawks"});
    EXPECT_TRUE(game.showsText("(01:01)", "panel_1"));
    // One frame of 180 seconds spans three ticks, and all of its time has to be taken off, not one
    // minute.
    game.stall(180);
    EXPECT_TRUE(game.showsText("(00:58)", "panel_1"));  // 3725 - 60 - 180 seconds
    showTab(0);
    showTab(1);
    EXPECT_TRUE(game.showsText("(00:58)", "panel_1"));
}

// An enmity that the opened window was told counts from then, however long the game ran before.
TEST_F(GuildTabs, EnmitiesOfTheOpeningCountFromWhenItCame) {
    // Counted from the start of the game, 3425 seconds would be left and the clock would read
    // 00:57.
    game.run(300);
    openGuild(1, 3, {}, "Crows*3725");
    showTab(1);
    EXPECT_TRUE(game.showsText("(01:02)", "panel_1"));
}

TEST_F(GuildTabs, OthersOnlySelectARow) {
    openGuild(2);
    showTab(1);
    // The same guild opens a menu for the master, so the position of 2 is what keeps it shut here.
    server.send({.id = 199, .records = {guildRow("Hawks", 0)}});
    game.tapText("Hawks", "panel_1");
    EXPECT_FALSE(game.shows("action_menu"));
}

class GuildBosses : public GuildTabs {
protected:
    // In a guild of level 3 the second boss needs as much, the third more.
    void sendBosses(int state1 = 2) {
        // Boss 1 is open for 75 seconds. Boss 2 needs level 3, which the guild has, and waits for
        // 22 o'clock. Boss 3 is open too, but needs level 5, and so its clock stays hidden. The
        // drops are item types parted by #.
        server.send({.id = 5183,
                     .records = {bossRecord({1, 1, state1, 75}, "2100#2110#2134#999999"),
                                 bossRecord({2, 3, 1, 0, 22}, "16"), bossRecord({3, 5, 2, 75}, "")}});
    }
    // The set-hour (0) and enter (1) buttons are named after the boss whose details they stand under.
    engine::Widget* button(int boss, int tag) const {
        // Both buttons of a boss have the same name, so the tag tells them apart. The name changes
        // with the selection, hence the search at each call.
        for (engine::Node* node : game.findAll("panel_2/" + std::to_string(boss))) {
            auto* widget = dynamic_cast<engine::Widget*>(node);
            if (widget && widget->tag() == tag) return widget;
        }
        ADD_FAILURE() << "no button " << tag << " of boss " << boss;
        return nullptr;
    }
};

TEST_F(GuildBosses, TheTabShowsEachBossesStateAndCountsOpenOnesDown) {
    openGuild(1);
    // The job filters the drops, so it is set before the list arrives.
    setJob(0);
    showTab(2);
    EXPECT_TRUE(server.sent(5194));
    sendBosses();
    const auto condition = [this](int boss) {
        return game.textOf("boss_" + std::to_string(boss) + "/condition");
    };
    EXPECT_EQ(condition(1), "01:15");
    EXPECT_EQ(condition(2), tr(868, 22));
    EXPECT_EQ(condition(3), tr(867, 5));
    EXPECT_TRUE(game.shows("boss_1/open_mark"));
    // Slightly more than a second, so that the tick has surely come while a second one has not.
    game.run(1.05f);
    EXPECT_EQ(condition(1), "01:14");
    // The level condition stays, whatever the clock.
    EXPECT_EQ(condition(3), tr(867, 5));
    // 81 seconds have gone by, more than the 75 there were, and the clock stops at zero.
    game.run(80);
    EXPECT_EQ(condition(1), "00:00");

    // Boss 1 is selected first: its enter button is lit; the warrior sees the sword and the signet only.
    EXPECT_TRUE(button(1, 1)->isEnabled());
    EXPECT_TRUE(game.find("drop_2100"));
    EXPECT_TRUE(game.find("drop_2134"));
    EXPECT_FALSE(game.find("drop_2110"));
    game.tap("boss_2");
    // Boss 2 is not open: its enter button is dimmed as well as disabled.
    EXPECT_EQ(button(2, 1)->opacity(), 125);
    EXPECT_FALSE(button(2, 1)->isEnabled());
    // The same list again: rebuilding the rows must keep the selection on boss 2 and not fall back
    // to the first.
    sendBosses();
    EXPECT_TRUE(game.shows("boss_2/select"));
    EXPECT_FALSE(game.shows("boss_1/select"));
    game.picture("guild_bosses");

    game.tap("boss_1");
    // Entering sends the boss's number and closes the guild window.
    game.tap(button(1, 1));
    EXPECT_EQ(server.next(5185).recog, 1);
    EXPECT_FALSE(game.shows("guild_layer_info"));
}

// The boss's seconds are counted from when the list told them, so that a new hour does not set them back, and
// a frame of three seconds takes three.
TEST_F(GuildBosses, AnOpenBossCountsOnThroughAnHourRepliedAndALongFrame) {
    openGuild(1);
    showTab(2);
    sendBosses();
    game.run(10.05f);
    EXPECT_EQ(game.textOf("boss_1/condition"), "01:05");
    // The reply concerns boss 2, yet boss 1 must keep its 65 seconds. Restarting from the list's
    // 75 would show 01:15.
    server.send({.id = 5203, .recog = 2, .param1 = 23});
    EXPECT_EQ(game.textOf("boss_1/condition"), "01:05");
    game.stall(3);
    EXPECT_EQ(game.textOf("boss_1/condition"), "01:02");
    game.run(1.05f);
    EXPECT_EQ(game.textOf("boss_1/condition"), "01:01");
}

TEST_F(GuildBosses, AnOpenBossFromTheLowestSecondStaysAtZero) {
    openGuild(1);
    showTab(2);
    // The lowest integer has to become 0 before any time is taken off, as subtracting from it
    // would overflow.
    server.send({.id = 5183, .records = {bossRecord({1, 1, 2, INT32_MIN}, "")}});
    game.run(1.05f);
    EXPECT_EQ(game.textOf("boss_1/condition"), "00:00");
}

TEST_F(GuildBosses, TheLeadersPickerStopsAtTheEndsOfTheDayAndAsksForAPastHour) {
    openGuild(1);
    showTab(2);
    sendBosses();
    game.tap("boss_2");
    game.tap(button(2, 0));
    ASSERT_TRUE(guild.guildSetTimeLayer());
    EXPECT_EQ(guild.guildSetTimeLayer()->hour(), 22);
    // The picker opens at the boss's hour, 22. The first tap gives 23 and the other two change
    // nothing, for the day does not wrap round to 0.
    for (int i = 0; i < 3; ++i) game.tap("guild_set_time_layer/btn_2");
    EXPECT_EQ(game.textOf("guild_set_time_layer/desc_2"), "23:00");
    game.tap("guild_set_time_layer/btn_3");
    const auto request = server.next(5262);
    EXPECT_EQ(std::tuple(request.recog, request.param1), std::tuple(2, 23));
    EXPECT_FALSE(guild.guildSetTimeLayer());
    server.send({.id = 5203, .recog = 2, .param1 = 23});
    EXPECT_EQ(game.textOf("boss_2/condition"), tr(868, 23));

    guild.CreateGuildSetTimeLayer(2, 0);
    // A picker is open already, so this second call is ignored and the picker still belongs to
    // boss 2.
    guild.CreateGuildSetTimeLayer(1, 5);
    EXPECT_EQ(guild.guildSetTimeLayer()->boss(), 2);
    game.tap("guild_set_time_layer/btn_1");
    EXPECT_EQ(game.textOf("guild_set_time_layer/desc_2"), "0:00");

    // The game's clock stands at 12:00: the hour now goes out at once, the hour before it asks first.
    ASSERT_EQ(engine::clock::localTime().tm_hour, 12);
    // Twelve taps from 0 reach 12, the current hour, which does not count as past.
    for (int i = 0; i < 12; ++i) game.tap("guild_set_time_layer/btn_2");
    game.tap("guild_set_time_layer/btn_3");
    EXPECT_EQ(server.next(5262).param1, 12);
    guild.CreateGuildSetTimeLayer(2, 11);
    game.tap("guild_set_time_layer/btn_3");
    // 11 is before the clock's 12, so string 863 asks first, and the request waits for the
    // confirmation.
    EXPECT_TRUE(game.showsString(863));
    EXPECT_FALSE(server.sent(5262));
    game.tap("btn_confirm");
    EXPECT_EQ(server.next(5262).param1, 11);
}

TEST_F(GuildBosses, OnlyTheLeaderSetsTheHour) {
    openGuild(2);
    showTab(2);
    sendBosses();
    const std::vector<engine::Node*> shown = game.findAll("panel_2/1");
    ASSERT_EQ(shown.size(), 1u);
    // The single button left has tag 1, which is enter; the one for the hour, tag 0, is not
    // created for position 2.
    EXPECT_EQ(static_cast<engine::Widget*>(shown[0])->tag(), 1);
}

TEST_F(GuildBosses, ABossWithoutARowEmptiesTheDropsAndTheButtonsStayWithTheBossShown) {
    openGuild(1);
    // With no boss shown yet the button still has its own name, btn_1, and not a boss's number.
    showTab(2);
    // Before the list there is no boss to enter.
    EXPECT_FALSE(game.find<engine::Widget>("panel_2/btn_1")->isEnabled());
    sendBosses();
    game.tap("boss_2");
    EXPECT_TRUE(game.find("drop_16"));
    // The level follows the name: its right edge is one width of its own beyond the name's.
    const auto* name = game.find<engine::Text>("panel_2/dec_0");
    const auto* level = game.find<engine::Text>("panel_2/dec_1");
    EXPECT_FLOAT_EQ(level->position().x, name->bounds().right() + level->width());

    // Boss 2 stays selected but is no longer listed: its details stay, its drops go.
    server.send({.id = 5183, .records = {bossRecord({1, 1, 2, 75}, "2100")}});
    EXPECT_TRUE(game.shows("boss_1") && !game.shows("boss_2"));
    EXPECT_EQ(game.textOf("panel_2/dec_0"), "Boss 2");
    EXPECT_FALSE(game.find("drop_16"));
    EXPECT_EQ(game.find<engine::ListView>("fall_list")->itemCount(), 0);

    // Boss 1 is gone and boss 2 open: the tab selects boss 1 anew, which has no row, and both buttons act on
    // boss 2, whose details they show.
    server.send(
        {.id = 5183, .records = {bossRecord({2, 2, 2, 75, 22}, "16"), bossRecord({3, 5, 2, 75}, "")}});
    showTab(0);
    showTab(2);
    EXPECT_EQ(game.textOf("panel_2/dec_0"), "Boss 2");
    game.tap(button(2, 0));
    ASSERT_TRUE(guild.guildSetTimeLayer());
    // The picker takes number and hour from the boss in the details, though the selection has gone
    // to boss 1.
    EXPECT_EQ(std::tuple(guild.guildSetTimeLayer()->boss(), guild.guildSetTimeLayer()->hour()),
              std::tuple(2, 22));
    game.tap("guild_set_time_layer/btn_0");
    game.tap(button(2, 1));
    EXPECT_EQ(server.next(5185).recog, 2);
}

TEST_F(GuildBosses, TheBoxOfAnOpenedBossTakesThePlayerThere) {
    enterTown();
    // The box is raised directly, outside the guild window, so the number passed here is all that
    // the enter button has to go by.
    HintMgr::Inst()->CreateGuildBossHintLayer("Bog Warden", 3);
    ASSERT_TRUE(game.shows("guild_boss_hint_layer"));
    game.picture("guild_boss_box");
    game.tap("btn_enter");
    EXPECT_EQ(server.next(5185).recog, 3);
    EXPECT_FALSE(game.shows("guild_boss_hint_layer"));
    HintMgr::Inst()->CreateGuildBossHintLayer("Bog Warden", 3);
    game.tap("guild_boss_hint_layer/btn_close");
    EXPECT_FALSE(game.shows("guild_boss_hint_layer"));
    EXPECT_FALSE(server.sent(5185));
}

std::vector<std::string> nineWares() {
    // Ten records, of which nine appear: 999999 is no item that the client knows. Ware 41 has
    // limit 1 with 3 left, and ware 40 has limit 2 with none left.
    return {ware(10, 500),       ware(11, 500),  ware(12, 2000),        ware(13, 2000),    ware(16, 4000),
            ware(41, 250, 1, 3), ware(42, 8000), ware(40, 15000, 2, 0), ware(2134, 40000), ware(999999, 100)};
}

TEST_F(GuildTabs, TheStoreSellsForContributionOnTwoPages) {
    openGuild(1, 2, nineWares());
    showTab(3);
    EXPECT_EQ(game.find<engine::PageView>("item_pageview")->pageCount(), 2);
    EXPECT_EQ(game.findAll("store_10").size(), 1u);
    EXPECT_FALSE(game.find("store_999999"));
    const auto markOf = [this](int id) {
        return game.find("store_" + std::to_string(id))->find<engine::Image>("item_mark")->imagePath();
    };
    // The mark depends on the limit and on what is left: the sold-out ware 40 has mark 3, ware 41
    // mark 1.
    EXPECT_EQ(markOf(40), uiImage("layers_ui/guild_layer/store_item_state_3"));
    EXPECT_EQ(markOf(41), uiImage("layers_ui/guild_layer/store_item_state_1"));
    // The smallest id is chosen first.
    EXPECT_TRUE(game.shows("store_10/item_select"));
    EXPECT_EQ(game.textOf("value_text_4"), "50");
    game.tap("store_41");
    // 250 hundredths are shown as 2. The total is made from that rounded price, so three cost 6
    // and not the 7 that 750 hundredths would give.
    EXPECT_EQ(game.textOf("value_text_1"), "2");
    EXPECT_TRUE(game.shows("value_text_5"));
    game.fill("count_field", "3");
    game.pressEnter();
    EXPECT_EQ(game.textOf("value_text_3"), "6");
    game.picture("guild_store");

    game.tap("btn_buy");
    // The count travels in recog and the ware's name in the body; its id is not sent there.
    const auto buy = server.next(9002);
    EXPECT_EQ(std::tuple(buy.recog, buy.param1), std::tuple(3, 32));
    EXPECT_EQ(buy.decoded(), game.textOf("store_41/item_name"));
    server.send({.id = 9002, .body = "Whetstone"});
    // 50 less the 6 spent is 44. Neither this nor the reply to the purchase may move the
    // selection.
    server.send({.id = 6080, .recog = 44});
    EXPECT_EQ(game.textOf("value_text_4"), "44");
    EXPECT_TRUE(game.shows("store_41/item_select"));

    game.find<engine::PageView>("item_pageview")->turnTo(1);
    game.run(1);
    game.tap("store_2134");
    // 40000 hundredths are 400, far more than the 44 left, so a hint comes and no request goes
    // out.
    game.tap("btn_buy");
    EXPECT_TRUE(game.showsString(2594));
    EXPECT_FALSE(server.sent(9002));
}

TEST_F(GuildTabs, AFullBagBuysNothingAndALargeTotalIsNotCutShort) {
    openGuild(1, 2, {ware(10, 2'000'000'000)});
    std::vector<harness::TestItem> items;
    // 72 items fill the bag.
    for (int i = 0; i < 72; ++i) items.push_back({.id = 100 + i, .type = 10});
    harness::fillBag(server, items);
    showTab(3);
    game.fill("count_field", "999");
    game.pressEnter();
    // The price shown is 20,000,000, and 999 times that is 19,980,000,000, which does not fit in
    // 32 bits.
    EXPECT_EQ(game.textOf("value_text_3"), "19980000000");
    game.tap("btn_buy");
    // The contribution of 50 is far too small as well, so the full bag is what the client reports
    // first.
    EXPECT_TRUE(game.showsString(20113));
    EXPECT_FALSE(server.sent(9002));
}

TEST_F(GuildTabs, AStoreOpenedBeforeItsListFillsWhenTheListComes) {
    // Opened without wares, so the list message is not sent and the store has to cope with having
    // none.
    openGuild(1, 2);
    showTab(3);
    EXPECT_FALSE(game.find("store_10"));
    server.send({.id = 9001, .param1 = 1, .param2 = 1, .param3 = 32, .records = {ware(10, 500)}});
    EXPECT_TRUE(game.shows("store_10"));
}

}  // namespace
