// The chat window, its links and its banners, against a scripted server.
#include "common/kit/widget_kit.h"
#include "common/state/game_state_mgr.h"
#include "engine/ui/widgets.h"
#include "hud/main/main_item_mgr.h"
#include "hud/settings/setting_mgr.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_msg_item.h"
#include "support/test_items.h"
#include "support/world_test.h"

namespace {

using harness::fillBag;
using testing::ElementsAre;

constexpr int kSay = 3030;
constexpr int kDragonSword = 2400;

// Drives the chat window through its widgets and plays the server: hear() delivers a message,
// sentLine() takes the next line that the client sent.
class Chat : public WorldTest {
protected:
    static ChatMgr& chat() { return *ChatMgr::Inst(); }

    engine::Node* chatButton() { return game.find("main_ui_5/btn_3"); }
    void open() {
        game.tap(chatButton());
        game.run(0.4f);
    }
    void say(std::string_view text) {
        game.fill("chat_input", text);
        game.tap("btn_send");
    }
    void hear(int id, const std::string& body) { server.send({.id = id, .body = body}); }
    // Takes the line from the server's record. expectRefusal() depends on this, since a line left
    // there would count as sent.
    std::string sentLine() { return server.next(kSay).decoded(); }
    bool listShows(std::string_view text) { return game.showsText(text, "chat_view"); }
    bool stripShows(std::string_view text) { return game.showsText(text, mainItemMgr::Inst()); }
    engine::ListView& list() { return *game.find<engine::ListView>("chat_view"); }
    // The line on the loudspeaker banner.
    std::string banner() {
        engine::Node* track = game.find("text_bg");
        // Without a banner the text is empty, so a test can poll this while banners come and go.
        return track ? track->get<engine::Text>("desc_1")->text() : "";
    }

    void expectRefusal(int stringId) {
        // Hints may have to queue, so the text gets up to three seconds to appear before the check
        // that nothing was sent.
        EXPECT_TRUE(game.runUntil([&] { return game.showsString(stringId); }, 3)) << stringId;
        EXPECT_FALSE(server.sent(kSay)) << stringId;
    }
    void picture(std::string_view name) {
        settle();
        game.picture(name);
    }
};

TEST_F(Chat, ATypedLineWithEmojiShowsInTheWindowAndOnTheStrip) {
    // Arrives while no window exists, and must be listed once it opens: lines are kept apart from
    // the widgets that show them.
    hear(102, "3#Seraphine:Said before the window existed");
    open();
    game.fill("chat_input", "Hello 你好🐉");
    game.tap("btn_add");
    game.tap("emoji_5");
    hear(950, "2:Seraphine:3:The Dawnguard is recruiting!");
    hear(950, "1:Aldric:0:Anyone for the cave?");
    hear(102, "0#Aldric:Hello 你好<1|5>");
    picture("chat_emoji");
    game.tap("btn_send");

    // The world channel puts "!" in front of the line; the emoji goes out as its tag.
    EXPECT_EQ(sentLine(), "!Hello 你好🐉<1|5>");
    EXPECT_EQ(game.textOf("chat_input"), "");
    EXPECT_FALSE(game.shows("chat_more_panel"));
    EXPECT_TRUE(listShows("Said before") && listShows("Hello 你好") && listShows("[VIP]"));
    // The server's echo names the hero as its sender, which is what marks the line as the player's
    // own.
    EXPECT_TRUE(chat().GetChatInfo().at(1).back().isSelf);

    game.tap("btn_add");
    game.tap("top_2_0");
    picture("chat_history");
    game.tapText("Hello", "history_list");
    // The history gives back the line as it was typed, tags included but without the channel's
    // "!".
    EXPECT_EQ(game.textOf("chat_input"), "Hello 你好🐉<1|5>");

    game.tap("btn_mgr_0");
    game.run(0.4f);
    EXPECT_FALSE(chat().isWindowOpen() || game.shows("chat_view"));
    EXPECT_TRUE(stripShows("Hello 你好"));
    picture("chat_strip");
}

TEST_F(Chat, ChannelsRefuseByTheirRules) {
    open();
    game.tap("btn_send");
    expectRefusal(3118);
    say("ask the admin");
    expectRefusal(37);
    setLevel(29);
    say("hi");
    expectRefusal(3115);
    setLevel(30);  // the level that the world channel asks for
    say("hi");
    EXPECT_EQ(sentLine(), "!hi");
    // Filled once for three channels: a refusal must keep the typed line, which is checked after
    // the loop.
    game.fill("chat_input", "hi");
    for (const auto& [tab, refusal] :
         {std::pair{"state_3_0", 3114}, {"state_4_0", 3113}, {"state_5_0", 3120}}) {
        game.tap(tab);
        game.tap("btn_send");
        expectRefusal(refusal);
    }
    EXPECT_EQ(game.textOf("chat_input"), "hi");
    game.tap("state_0_0");
    // This tab takes no lines at all, so its send button is disabled instead of answering with a
    // refusal.
    EXPECT_FALSE(game.find<engine::Widget>("btn_send")->isEnabled());
}

TEST_F(Chat, ALineMayFillTheInputToItsLastByte) {
    // The box takes fifty characters, so a hundred bytes need characters of three.
    std::string line;
    // 33 characters of three bytes make 99 bytes. One "a" brings the line to 100, which passes,
    // and "ab" to 101, which is refused. The "!" in front is not counted.
    for (int i = 0; i < 33; ++i) line += "好";
    open();
    say(line + "a");
    EXPECT_EQ(sentLine(), "!" + line + "a");
    game.fill("chat_input", line + "ab");
    game.pressEnter();
    expectRefusal(50900);
}

TEST_F(Chat, TypingPastWhatABoxTakesIsRefusedWithAHint) {
    fillBag(server, {{.id = 4, .type = 46, .count = 2}});
    open();
    game.fill("chat_input", std::string(50, 'a'));
    EXPECT_FALSE(game.showsString(50900)) << "a box that is just full refuses nothing";
    game.type("bcd");
    EXPECT_EQ(game.textOf("chat_input"), std::string(50, 'a'));
    EXPECT_TRUE(game.showsString(50900));
    EXPECT_FALSE(game.showsString(51)) << "the box's own words take the place of a field's";

    // The old hint has to be gone, or the check on the horn's input below would find it and prove
    // nothing.
    game.run(5);
    ASSERT_FALSE(game.showsString(50900));
    game.tap("btn_trumpet");
    game.tap("icon_2/item_btn");
    // This box takes 100 characters where the chat input takes 50, so one of the 101 is dropped.
    game.fill("trumpet_input", std::string(101, 'x'));
    EXPECT_EQ(game.textOf("trumpet_input"), std::string(100, 'x'));
    EXPECT_TRUE(game.showsString(50900));
}

TEST_F(Chat, CoolDownsHoldButNotForTheAttackMode) {
    open();
    say("one");
    EXPECT_EQ(sentLine(), "!one");
    // The world channel is cooling down from "one", yet this channel sends at once: each of the
    // two has its own wait.
    game.tap("state_2_0");
    say("two");
    EXPECT_EQ(sentLine(), "two");
    say("three");
    expectRefusal(3117);

    // The refused "three" is still in the input. The link goes in front of it, and the item's id
    // is added as a second tag at the end when the line is sent.
    chat().inserEquipToChat("<2|1|Dragon Sword|0>", 77);
    // The command passes although this channel is still cooling down, and it must use up neither
    // the typed line nor the waiting link id.
    EXPECT_EQ(chat().Say("@AttackMode,4"), 1);
    EXPECT_EQ(sentLine(), "@AttackMode,4");
    game.run(3);
    game.tap("btn_send");
    EXPECT_EQ(sentLine(), "<2|1|Dragon Sword|0>three<2|2|77>");

    game.tap("state_1_0");
    // With the three seconds above, about twelve of the world channel's fifteen have passed, so
    // "four" is refused, and three more let it through. Had the line sent on the other channel
    // restarted this wait, it would still be refused then.
    game.run(9);
    say("four");
    expectRefusal(3116);
    game.run(3);
    game.tap("btn_send");
    EXPECT_EQ(sentLine(), "!four");
}

TEST_F(Chat, TheWorldRefusalNamesTheSecondsLeft) {
    open();
    say("one");
    EXPECT_EQ(sentLine(), "!one");
    game.run(4);
    say("two");
    // Four of fifteen seconds are gone, which leaves eleven for the text to name.
    EXPECT_TRUE(game.runUntil([&] { return game.showsText("again in 11 seconds"); }, 1));
    EXPECT_FALSE(server.sent(kSay));
}

TEST_F(Chat, ASetWorldCoolDownGoesOnFromItsSeconds) {
    open();
    say("one");
    EXPECT_EQ(sentLine(), "!one");
    // Stops half way through a second on purpose. The two seconds set next must count from their
    // full length: 2 at once, 1 after a second, and free after two. A leftover half second would
    // shift these steps.
    game.run(4.5f);
    chat().setWorldChatCD(2);
    EXPECT_EQ(chat().getWorldChatCD(), 2);
    game.run(1);
    EXPECT_EQ(chat().getWorldChatCD(), 1);
    EXPECT_FALSE(chat().getWorldCanSay());
    game.run(1);
    say("two");
    EXPECT_EQ(sentLine(), "!two");
}

TEST_F(Chat, APrivateTalkIsCountedAnsweredAndMarkedWhenUndelivered) {
    hear(103, "Bob[0]=>0#Psst");
    // A body that cannot be split is dropped and not counted, so the badge below shows 2 for three
    // messages.
    hear(103, "no separators");
    hear(103, "Ann[0]=>2#Are you there?");
    EXPECT_TRUE(hasRedDot(*chatButton()));
    open();
    EXPECT_EQ(game.textOf("state_5_0/unread"), "2");
    picture("chat_unread");
    game.tap("state_5_0");
    // The tab opens on the partner who wrote last, and opening it clears the red dot.
    EXPECT_EQ(game.textOf("private_name"), "Ann");
    // The number and # in front of a received text are not part of what is shown.
    EXPECT_FALSE(listShows("2#"));
    EXPECT_FALSE(hasRedDot(*chatButton()));

    game.tap("private_bg");
    game.tap("recent_list/Bob");
    // The # in the player's own words must survive, unlike the one that ends a received prefix.
    say("We are #1");
    const std::string line = sentLine();
    EXPECT_THAT(line, testing::MatchesRegex("/Bob 1200[0-9]{2} We are #1"));
    EXPECT_TRUE(listShows("We are #1"));

    // The failure report names the line by its mark. In "/Bob 1200xx We are #1" the first five
    // characters are "/Bob ", so the mark is the six digits from index 5.
    server.send({.id = 1122, .recog = -1, .param1 = std::stoi(line.substr(5, 6))});
    EXPECT_TRUE(listShows("Bob is offline"));
    game.tap("private_bg");
    picture("chat_private");
    game.tap("state_1_0");
    EXPECT_FALSE(game.shows("state_5_0/unread"));
}

// Lines come and go, and the server may name one again: each undelivered line is noted once, the newest
// fifty.
TEST_F(Chat, UndeliveredLinesAreNotedOnceTheNewestFifty) {
    std::vector<int> marks;
    for (int line = 0; line <= 50; ++line) {
        chat().AddOnePrivateInfo("Bob", "Line " + std::to_string(line), "", true);
        marks.push_back(chat().conversations().back().lines.back().time.mark());
        server.send({.id = 1122, .recog = -1, .param1 = marks.back()});
        // Moves the clock on by a second, so that the next line gets a mark of its own. Equal
        // marks would be taken for the same line.
        game.run(1);
    }
    // Names the newest line a second time. Were it noted again, marks[1] would be pushed out and
    // the front would be marks[2].
    server.send({.id = 1122, .recog = -1, .param1 = marks.back()});
    const auto& undelivered = chat().undelivered();
    ASSERT_EQ(undelivered.size(), 50u);
    EXPECT_EQ(std::tuple(undelivered.front().mark, undelivered.back().mark), std::tuple(marks[1], marks[50]));
}

TEST_F(Chat, ASendResultNeverMarksAReceivedLine) {
    hear(103, "Ann[0]=>0#Hello");
    // Sends the mark of Ann's line, which does exist in the conversation; the match must also ask
    // whether the player wrote the line.
    server.send({.id = 1122, .recog = -1, .param1 = chat().conversations().at(0).lines.at(0).time.mark()});
    EXPECT_TRUE(chat().undelivered().empty());
}

TEST_F(Chat, OldLinesAndConversationsMakeWay) {
    open();
    for (int i = 0; i < 31; ++i) hear(102, "0#Bob:line " + std::to_string(i));
    hear(102, std::string(512, 'x'));
    EXPECT_EQ(chat().GetChatInfo().at(1).front().text, "0#Bob:line 1");
    // The store keeps thirty lines of the channel, while the window builds rows for the newest
    // twenty.
    EXPECT_EQ(list().itemCount(), 20);

    for (int i = 0; i < 20; ++i) hear(103, "P" + std::to_string(i) + "[0]=>hi");
    // P0 speaks again and so becomes the newest. P20 is then one too many and pushes out P1, now
    // the oldest, which leaves P2 in front.
    hear(103, "P0[0]=>again");
    hear(103, "P20[0]=>hi");
    EXPECT_EQ(chat().conversations().size(), 20u);
    EXPECT_EQ(chat().conversations().front().name, "P2");
}

TEST_F(Chat, AReaderWhoScrolledUpIsToldOfNewLines) {
    open();
    for (int i = 0; i < 15; ++i) hear(102, "0#Bob:hi");
    // Moves the list away from its end; while it rests at the end, new lines would need no hint.
    game.drag("chat_view", {0, -150});
    const engine::Vec2 offset = list().offset();
    hear(102, "0#Aldric:mine");
    EXPECT_FALSE(game.shows("new_msg_hint"));
    hear(102, "0#Bob:news");
    // Compared after both lines, so neither the player's own nor Bob's may move what the reader is
    // looking at.
    EXPECT_EQ(list().offset(), offset);
    game.tap("new_msg_hint");
    EXPECT_GT(list().offset().y, offset.y);
    EXPECT_FALSE(game.shows("new_msg_hint"));
}

TEST_F(Chat, EveryRowOfALongLineIsPlaced) {
    open();
    hear(102, "0#Bob:" + std::string(17 * 5, 'W') + "last<1|150>");
    std::vector<float> tops;
    for (const auto& piece : list().item(0)->children().front()->children()) {
        // The emoji is no text widget and is passed over, so the heights are those of text pieces.
        if (dynamic_cast<engine::Text*>(piece.get())) tops.push_back(piece->position().y);
    }
    // Each piece lies 32 below the one before, from 210 down to 50. A row left unplaced would
    // break the sequence.
    EXPECT_THAT(tops, ElementsAre(210, 178, 146, 114, 82, 50));
    EXPECT_TRUE(listShows(std::string(17, 'W')) && !listShows(std::string(18, 'W')));
}

TEST_F(Chat, ALongLineBreaksBetweenWords) {
    open();
    const std::string words =
        "Bring your friends to the guild hall tonight for the great feast of the harvest moon";
    hear(102, "0#Bob:" + words);
    std::vector<std::string> rows;
    for (const auto& piece : list().item(0)->children().front()->children()) {
        // The sender's name is a text piece beside the rows and would spoil the joined words.
        if (const auto* text = dynamic_cast<engine::Text*>(piece.get()); text && text->text() != "Bob")
            rows.push_back(text->text());
    }
    // With a single row there would be no break to judge, and the loop below would pass without
    // testing anything.
    ASSERT_GE(rows.size(), 2u);
    std::string joined;
    for (const std::string& row : rows) {
        // The space stays at the end of the row it closes, so the rows join to the exact text. The
        // last row is told by its address, not by its words, so that an equal row earlier gets no
        // exemption.
        EXPECT_TRUE(row.back() == ' ' || &row == &rows.back()) << "a word was cut after \"" << row << '"';
        joined += row;
    }
    EXPECT_EQ(joined, words);
}

TEST_F(Chat, AnItemLinkIsSentAndOpensItsTooltip) {
    const harness::TestItem sword{.id = 7, .type = kDragonSword, .level = 3};
    fillBag(server, {sword, {.id = 8, .type = 10, .count = 5}, {.id = 9, .type = 2301}});
    open();
    game.tap("btn_add");
    game.tap("top_1_0");
    // The potion stack is not offered for linking, while the sword is.
    EXPECT_FALSE(game.shows("item_8"));
    game.tap("item_7/item_btn");
    picture("chat_items");

    // The second link is too long for what is left of the input, so the first keeps its id.
    game.fill("chat_input", "好好好好好好好好好好好好好好好好好好好好好好好好好好!");
    game.pressEnter();
    chat().inserEquipToChat("<2|1|Warlord Armour|0>", 9);
    expectRefusal(50900);
    // Filling the box replaces the typed words and leaves the first link in place. It goes out in
    // front with the sword's level 3, and its id 7 follows in a tag at the end.
    say(" mine");
    const std::string line = sentLine();
    EXPECT_EQ(line, "!<2|1|Dragon Sword|3> mine<2|2|7>");

    // The client's "!" is cut off and the server's form of sender and colon put in its place, as
    // an echo would have it.
    hear(102, "0#Bob:" + line.substr(1));
    game.tapText("[Dragon Sword]", "chat_view");
    const auto request = server.next(5267);
    // The link carries no owner, so the request names the speaker of the line together with the
    // item's id.
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.body), std::tuple(2, 7, "Bob"));
    // The 200 bytes after the record must not disturb the reading of the item.
    server.send({.id = 3197, .recog = 2, .body = harness::itemRecord(sword) + std::string(200, '\x7f')});
    EXPECT_TRUE(game.showsText("Dragon Sword", "equip_tip"));
    EXPECT_EQ(chat().linkRecord()->reinforceLevel, 3);
    picture("chat_item_link");
}

TEST_F(Chat, HoldingAnItemShowsItAndInsertsNothing) {
    harness::wear(server, {{1, {.id = 7, .type = kDragonSword}}});
    open();
    game.tap("btn_add");
    game.tap("top_1_0");
    // Letting go after a hold must not count as a tap, which would insert the link. The item is
    // worn here, so worn items are listed beside those in the bag.
    game.hold("item_7/item_btn", 0.9f);
    EXPECT_TRUE(game.shows("equip_tip"));
    EXPECT_EQ(game.textOf("chat_input"), "");
}

TEST_F(Chat, APositionLinkWalksThereEvenWhenItsLineIsGone) {
    changeMap("C001", kStart, "Hearthmere");
    open();
    game.tap("btn_add");
    game.tap("btn_position");
    game.tap("btn_send");
    EXPECT_EQ(sentLine(), "!<3|Hearthmere|28|33>");

    hear(102, "0#Bob:Come to <3|Hearthmere|31|35>");
    // With param2 at 2 a tap on the link is refused; with 0, sent below, the tap leads to a
    // question. The message has to arrive before the tap that relies on it.
    server.send({.id = 942, .recog = 1, .param1 = 3, .param2 = 2, .param3 = 60, .body = "0"});
    game.tapText("[Hearthmere(31,35)]", "chat_view");
    expectRefusal(4655);
    server.send({.id = 942, .recog = 1, .param1 = 3, .param2 = 0, .body = "0"});
    game.tapText("[Hearthmere(31,35)]", "chat_view");
    picture("chat_position_link");
    // Twenty new lines fill the window's twenty rows, so the row with the link is gone before the
    // answer. The question has to hold the target cell by itself.
    for (int i = 0; i < 20; ++i) hear(102, "0#Bob:hurry");
    game.tapText("Confirm");
    game.run(0.4f);
    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(31, 35));
    EXPECT_FALSE(chat().isWindowOpen());
}

TEST_F(Chat, AGrantedTransferWalksToItsCell) {
    chat().Send_MSG_CS_CHAT_TRANSFER(31, 35, "Bob");
    const auto request = server.next(5267);
    EXPECT_EQ(std::tuple(request.recog, request.param1, request.param2), std::tuple(1, 31, 35));
    // The grant carries no cell, so the walk must use the one remembered from the request.
    server.send({.id = 3197, .recog = 1});
    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(31, 35));
}

TEST_F(Chat, TheWindowAndTheBannersWorkAfterLeavingTheWorld) {
    hear(99, "First");
    hear(950, "1:Ann:0:first");
    game.tap(chatButton());
    // Leaves the world while a notice, a horn and the chat window are all up, so each is torn down
    // in mid-use.
    gameStateMgr::Inst()->SetGameState(gameState::kLogin);
    game.run(1);
    enterTown();

    hear(99, "Second");
    hear(950, "1:Ann:0:second");
    game.runUntil([this] { return game.showsText("Second", "clipPanel"); }, 8);
    game.runUntil([this] { return !game.shows("trum_bg"); }, 20);
    // There is no open() after entering again: the window has to be back on its own for this line
    // to be typed.
    say("back");
    EXPECT_EQ(sentLine(), "!back");
}

TEST_F(Chat, TheWindowFitsEveryScreen) {
    open();
    game.tap("btn_add");
    for (const auto& [width, height] : {std::pair{1560, 720}, {1024, 768}}) {
        game.resize(width, height);
        const engine::Rect visible = engine::stage::visibleRect();
        for (const char* name : {"btn_voice", "btn_mgr_1", "btn_position"}) {
            const engine::Rect box = game.find(name)->screenBounds();
            // Two opposite corners inside the visible area mean that the whole button is inside.
            EXPECT_TRUE(visible.contains(box.at(0, 0)) && visible.contains(box.at(1, 1))) << name << width;
        }
        picture("chat_" + std::to_string(width));
    }
}

TEST_F(Chat, OnlyAnotherPlayersNameOpensTheMenu) {
    open();
    hear(102, "0#Aldric:me");
    hear(102, "0#Bob:you");
    game.tap("chat_view/Aldric");
    EXPECT_FALSE(game.showsText("Whisper"));
    game.tap("chat_view/Bob");
    game.tapText("Whisper");
    EXPECT_EQ(game.textOf("private_name"), "Bob");
}

TEST_F(Chat, AHornIsChosenFilledAndUsed) {
    fillBag(server, {{.id = 4, .type = 46, .count = 2}});
    open();
    game.tap("btn_trumpet");
    picture("chat_horn_choice");
    // No horn has been chosen yet, so using one is refused before the text matters.
    game.tap("chat_trumpet_ui/btn_1");
    expectRefusal(50902);
    game.tap("icon_2/item_btn");
    // The box takes these 91 characters, yet sending refuses them: the limit on sending is lower
    // than the one on typing.
    game.fill("trumpet_input", std::string(91, 'x'));
    game.tap("chat_trumpet_ui/btn_2");
    expectRefusal(50900);
    EXPECT_FALSE(server.sent(1006));

    game.fill("trumpet_input", "To arms, all of you");
    game.pressEnter();
    picture("chat_horn_input");
    game.tap("chat_trumpet_ui/btn_2");
    const auto use = server.next(1006);
    // The horn goes out as the use of item 4, with the message in the body of that request.
    EXPECT_EQ(use.recog, 4);
    EXPECT_EQ(use.decoded(), "2,To arms, all of you");
    EXPECT_FALSE(game.shows("chat_trumpet_ui"));
}

TEST_F(Chat, AGreatHornInterruptsAPlainOne) {
    hear(950, "1:Ann:0:first");
    // The text ends at the next colon, so the banner later shows "second" alone.
    hear(950, "1:Ann:0:second:cut off");
    EXPECT_EQ(banner(), "first");
    // The great horn takes the banner at once, though "second" was waiting before it.
    hear(950, "2:Bob:3:The Dawnguard is recruiting!");
    EXPECT_EQ(banner(), "The Dawnguard is recruiting!");
    EXPECT_TRUE(game.shows("trum_bg/circle"));
    game.run(3);
    hear(99, "The gates of \a0002Emberdeep Cave\a0012 stand open.");
    game.run(1);
    picture("chat_banners");

    game.runUntil([&] { return banner() == "second"; });
    EXPECT_FALSE(game.shows("trum_bg/circle"));
    game.runUntil([&] { return !game.shows("trum_bg"); });
}

// Anybody may sound a horn: of each kind the newest fifty stay, the one on the banner among them, which
// scrolls to its end.
TEST_F(Chat, EachHornQueueKeepsTheNewestFiftyAndTheOneOnTheBanner) {
    hear(950, "1:Ann:0:shown");
    // With the one on the banner these make 51, one over the limit. The oldest waiting horn goes,
    // not the one being shown, so "waiting 1" comes next.
    for (int index = 0; index < 50; ++index) hear(950, "1:Ann:0:waiting " + std::to_string(index));
    // Even when a new world shows it again from the start.
    gameStateMgr::Inst()->SetGameState(gameState::kLogin);
    game.run(1);
    enterTown();
    EXPECT_EQ(banner(), "shown");
    game.runUntil([&] { return banner() != "shown"; });
    EXPECT_EQ(banner(), "waiting 1");
}

TEST_F(Chat, TheBannersRunOverAWindowAndLeaveItsControlsToTheFinger) {
    SettingMgr::inst()->createSettingLayer();
    hear(950, "2:Bob:3:The Dawnguard is recruiting!");
    hear(99, "The gates of \a0002Emberdeep Cave\a0012 stand open.");
    game.run(1);
    EXPECT_TRUE(game.shows("trum_bg") && game.shows("clipPanel"));
    picture("chat_banners_over_a_window");
    // Both taps land where a banner lies over the window. If a banner took the touch, the settings
    // would stay open.
    game.tap("setting_layer/btn_1_0");       // under the horn's banner
    game.tap("setting_layer/button_close");  // under the notices'
    EXPECT_FALSE(game.shows("setting_layer"));
}

TEST_F(Chat, NoticesScrollInTurnAndAnEmptyOneIsDropped) {
    // The middle notice has nothing left once its colour code is removed, so it must not take a
    // turn on the banner.
    for (const char* notice : {"First \a0002notice", "\a0002", "Second"}) hear(99, notice);
    EXPECT_TRUE(game.showsText("First", "clipPanel"));
    // The list stores the notice without the codes that the banner reads.
    EXPECT_EQ(chat().GetChatInfo().at(0).front().text, "First notice");
    game.runUntil([this] { return game.showsText("Second", "clipPanel"); }, 4);
    game.runUntil([this] { return !game.shows("clipPanel"); }, 4);
}

}  // namespace
