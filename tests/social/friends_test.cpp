// The friends window, the player search and its action box, friend applications, friend chat and the mailbox,
// against a scripted server.
#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "common/tables/scene_node_mgr.h"
#include "common/tables/string_table.h"
#include "engine/io/settings.h"
#include "engine/ui/widgets.h"
#include "hud/main/main_item_mgr.h"
#include "items/batch/item_batch_process_mgr.h"
#include "social/chat/chat_mgr.h"
#include "social/friends/friend_layer.h"
#include "social/friends/friend_mgr.h"
#include "social/friends/friend_protocol.h"
#include "social/notices/message_center_mgr.h"
#include "support/test_items.h"
#include "support/world_test.h"

namespace {

using friends::FriendBase;
using testing::ElementsAre;

// Message numbers in both directions. kSearch and kAdd each serve twice: the client's request and
// the server's reply carry the same number, so a test takes the request off the queue before it
// sends the reply.
enum Id {
    kList = 819,
    kDone = 820,
    kNewMail = 873,
    kMailPage = 874,
    kTaken = 936,
    kApplication = 1120,
    kAskPage = 3078,
    kMailOpened = 3079,
    kDeleteMail = 3080,
    kTake = 3081,
    kAdd = 3106,
    kAnswer = 5076,
    kAskList = 5077,
    kSearch = 5191,
    kChatLine = 5193,
};

// Each helper either builds one of the server's messages or reads back what the window shows, so
// the tests can speak of people, rows and mails rather than of fields and widget paths.
class Friends : public WorldTest {
protected:
    // All persons carry the same row text, so a test that changes it can tell whether the old or
    // the new text was kept. Map and position stay at their defaults unless the test sets them.
    static FriendBase person(std::string name, int level, bool online) {
        return {.name = std::move(name), .rowText = "Dawnguard", .level = level, .online = online};
    }
    // The list number travels in recog: 1 fills the friends, 2 the group behind group_1 and 3 the
    // enemies. Each entry becomes one record, and an empty vector gives a reply without records,
    // which is how the enemies are emptied.
    void sendList(int list, const std::vector<FriendBase>& entries) {
        FakeServer::Message message{.id = kList, .recog = list};
        for (const FriendBase& entry : entries) message.records.push_back(friends::friendBaseBytes(entry));
        server.send(message);
    }
    // Opens the window through the manager instead of the toolbar and unfolds the groups. Clearing
    // the server comes last, so that the requests sent while opening are not taken for those of
    // the test. Lists sent before this call are still shown.
    void openWindow() {
        FriendMgr::Inst()->CreateFriendLayer(0);
        game.tap("type_0_0");
        server.clear();
    }
    // Counts upward until a row number is missing, so it relies on the rows being numbered from 0
    // without a gap. With no rows in sight the result is empty.
    std::vector<std::string> rowNames() {
        std::vector<std::string> names;
        for (int row = 0; game.find(numbered("friend_row_", row)); ++row)
            names.push_back(game.textOf(numbered("friend_row_", row) + "/name"));
        return names;
    }
    // The kind is also the number of the counter's button, so a test that sees kind 3 can tap
    // message_ui_bg/btn_3 to open it.
    bool noticeShown(int kind) { return game.shows(numbered("message_ui_bg/btn_", kind)); }
    // Mails with the ids from, from + 1 and so on, fields split by '|'. Every fifth carries an
    // item and the others a '*'. Mail 25 alone has 0 in the fourth field and is the one later
    // reported as opened. Its day is 1 + 25 % 28 = 26, hence the date 2026-12-26 09:00 that the
    // requests about it must repeat.
    std::vector<std::string> records(int from, int count) {
        std::vector<std::string> shown;
        for (int id = from; id < from + count; ++id)
            shown.push_back(fmt::format("System|Mail {}|2026-12-{:02} 09:00|{}|Body of mail {}|{}|0|{}", id,
                                        1 + id % 28, id == 25 ? 0 : 1, id,
                                        id % 5 == 0 ? "Healing Potion" : "*", id));
        return shown;
    }
    // The total counts the mails of all pages, not of this one. The mails are joined by '#' with
    // none before the first, so a mail must not contain that sign itself.
    void sendMailPage(int total, int page, const std::vector<std::string>& mails) {
        std::string body;
        for (const std::string& mail : mails) body += (body.empty() ? "" : "#") + mail;
        server.send({.id = kMailPage, .recog = total, .param2 = page, .body = body});
    }
};

TEST_F(Friends, TheToolbarOpensTheWindowWithOnlineFriendsFirstAndEnemiesWhereTheyStand) {
    game.tap("func_touch_rect");
    game.tap("tools_btn_5");
    std::vector<int> asked;
    // The three lists are asked for in the order 2, 3, 1, and the window is not shown on the tap:
    // it appears once the friends, asked for last, have come.
    for (const auto& request : server.takeAll(kAskList)) asked.push_back(request.recog);
    EXPECT_THAT(asked, ElementsAre(2, 3, 1));
    EXPECT_FALSE(game.shows("friend_main_layer"));

    // Online goes before level: Brunhild has the highest level of all but is offline and lands
    // behind Cedric with 20. Torvald and Elowen tie at 34 and stay in the order they were sent.
    sendList(1, {person("Aldric", 30, false), person("Torvald", 34, true), person("Cedric", 20, true),
                 person("Brunhild", 50, false), person("Elowen", 34, true)});
    ASSERT_TRUE(game.shows("friend_main_layer"));
    EXPECT_FALSE(game.shows("list_view_0") || game.shows("group_0"));
    game.tap("type_0_0");
    EXPECT_THAT(rowNames(), ElementsAre("Torvald", "Elowen", "Cedric", "Brunhild", "Aldric"));
    // The view shows whole rows, and an arrow below them says that more follow until the last is in sight.
    const engine::Rect list = game.find("list_view_3")->screenBounds();
    // A row that the lower edge cuts through fails both halves of the check, since its bottom lies
    // under the edge and its top above it. The half unit is slack for rounding.
    for (int row = 0; row < 5; ++row) {
        const engine::Rect bounds = game.find(numbered("friend_row_", row))->screenBounds();
        EXPECT_TRUE(bounds.bottom() >= list.bottom() - 0.5f || bounds.top() <= list.bottom() + 0.5f) << row;
    }
    EXPECT_TRUE(game.shows("more_rows"));
    // Three of the five friends are online, and the group's heading shows both counts.
    EXPECT_TRUE(game.showsText("3", "group_0") && game.showsText("5", "group_0"));
    game.picture("friends_list");
    // Five steps of the wheel bring the last row into sight. The list needs some time to get
    // there, so the arrow is checked only after the game has run.
    game.wheel("list_view_3", -5);
    game.run(1);
    EXPECT_FALSE(game.shows("more_rows"));

    // Choosing a group asks the server for its list again, although the enemies were already asked
    // for when the window opened.
    game.tap("group_2");
    EXPECT_EQ(server.next(kAskList).recog, 3);
    // Only Grimwald gets a place, which his row shows as the map's name followed by (12,40). He is
    // sent second but is online, so he moves ahead of Vesper.
    FriendBase grimwald = person("Grimwald", 45, true);
    grimwald.mapId = "C001";
    grimwald.posX = 12;
    grimwald.posY = 40;
    sendList(3, {person("Vesper", 39, false), grimwald});
    EXPECT_THAT(rowNames(), ElementsAre("Grimwald", "Vesper"));
    EXPECT_FALSE(game.shows("more_rows"));
    EXPECT_TRUE(game.showsText(SceneNodeMgr::Inst()->GetMapNameByMapId("C001") + "(12,40)", "friend_row_0"));
    EXPECT_TRUE(game.shows("Image_17_0") && !game.shows("Image_17"));
    EXPECT_FALSE(game.shows("chat_btn_0"));
    game.picture("friends_enemies");

    // A list number that names no group draws nothing.
    server.send({.id = kList, .recog = 0});
    EXPECT_THAT(rowNames(), ElementsAre("Grimwald", "Vesper"));
}

// A field that stops at its limit says so, once until it has room again.
TEST_F(Friends, ASearchTypedPastItsLimitSaysSo) {
    openWindow();
    game.tap("chat_btn_0");
    game.tap("addFriend");
    // Fifteen letters are exactly what the box holds. Reaching the limit is silent, and the notice
    // comes only with a letter that finds no room.
    game.fill("friend_search_box", std::string(15, 'a'));
    EXPECT_FALSE(game.showsString(51)) << "a box that is just full is not told";
    // Unlike fill, type adds to what is there, so these two letters are the sixteenth and
    // seventeenth. Both are dropped and the text stays as it was.
    game.type("bc");
    EXPECT_EQ(game.textOf("friend_search_box"), std::string(15, 'a'));
    EXPECT_TRUE(game.showsString(51));
}

// Follows one addition from end to end: search, result, action box, request, the server's two
// answers and the new row. Torvald is a friend from the start, so that searching for him can be
// refused.
TEST_F(Friends, ASearchedPlayerIsAddedThroughTheActionBox) {
    sendList(1, {person("Torvald", 34, true)});
    openWindow();
    game.tap("chat_btn_0");
    game.tap("addFriend");
    EXPECT_FALSE(game.shows("friend_msgBox"));

    // An untouched box still sends a request, with string 2725 as its body. Taking it off the
    // queue here matters, because the check below that no search was sent would find it otherwise.
    game.tap("selectBut");
    EXPECT_EQ(server.next(kSearch).body, tr(2725));
    // Torvald is in the friends list already, so the client answers by itself with string 2726 and
    // the server is not asked.
    game.fill("friend_search_box", "Torvald");
    game.pressEnter();
    game.tap("selectBut");
    EXPECT_TRUE(game.showsString(2726));
    EXPECT_FALSE(server.sent(kSearch));

    game.fill("friend_search_box", "Nobody");
    game.pressEnter();
    game.tap("selectBut");
    EXPECT_EQ(server.next(kSearch).body, "Nobody");
    // A recog of 1 means that nobody was found. The hit further down leaves recog unset and brings
    // the player in the body, split by '/' and starting with the name.
    server.send({.id = kSearch, .recog = 1});
    EXPECT_TRUE(game.showsString(2727));

    game.fill("friend_search_box", "Seraphine");
    game.pressEnter();
    game.tap("selectBut");
    const auto search = server.next(kSearch);
    EXPECT_EQ(std::tuple(search.recog, search.body), std::tuple(1, "Seraphine"));
    server.send({.id = kSearch, .body = "Seraphine/Aldric's Lanterns/36/1/1/6050"});
    EXPECT_TRUE(game.shows("selectInfo") && game.textOf("Label_9_1") == "Seraphine");
    EXPECT_EQ(game.textOf("Label_9_5"), tr(601));
    // A guild name of many letters stays within the result.
    const engine::Rect result = game.find("selectInfo")->screenBounds();
    // Two opposite corners are enough to prove that an upright rectangle lies inside another.
    for (const char* field : {"Label_9_1", "Label_9_3", "Label_9_5", "Label_9_7", "Label_9_9"}) {
        const engine::Rect text = game.find(field)->screenBounds();
        EXPECT_TRUE(result.contains(text.origin) && result.contains(text.at(1, 1))) << field;
    }
    game.picture("friends_search");

    game.tap("addFriend");
    const engine::Rect closeButton = game.find("Panel_14/close")->screenBounds();
    // A stranger gets these four buttons, a listed friend gets 1 to 6 instead. Wherever the box
    // opens, its buttons must leave the search panel's close button free to be tapped.
    for (const char* shown : {"Button_0", "Button_1", "Button_2", "Button_5"}) {
        EXPECT_TRUE(game.shows(shown));
        EXPECT_FALSE(game.find(shown)->screenBounds().intersects(closeButton))
            << shown << " hides the close button";
    }
    for (const char* hidden : {"Button_3", "Button_4", "Button_6"}) EXPECT_FALSE(game.shows(hidden));
    game.picture("friends_action_box");
    // Adding sends list number 1 with the name and closes both the action box and the search panel
    // without waiting for the server.
    game.tap("Button_0");
    const auto add = server.next(kAdd);
    EXPECT_EQ(std::tuple(add.recog, add.body), std::tuple(1, "Seraphine"));
    EXPECT_FALSE(game.shows("friend_msgBox") || game.shows("Panel_14"));

    // The answer comes in two steps. This one only brings up string 2701, while the kDone after it
    // carries the whole record, and from that record the row is made. The notices may take a while
    // to appear, hence runUntil with a limit.
    server.send({.id = kAdd});
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(2701); }, 3));
    server.send({.id = kDone, .recog = 1, .body = friends::friendBaseBytes(person("Seraphine", 36, true))});
    EXPECT_TRUE(game.runUntil([&] { return game.showsText(tr(2410, "Seraphine")); }, 5));
    // Both are online, so the level decides: Seraphine with 36 stands above Torvald with 34.
    EXPECT_THAT(rowNames(), ElementsAre("Seraphine", "Torvald"));
}

TEST_F(Friends, ARowsBoxActsOnThatPlayer) {
    sendList(1, {person("Torvald", 34, true)});
    sendList(2, {person("Mira", 19, true)});
    openWindow();
    game.tap("friend_row_0");
    for (int button = 1; button <= 6; ++button) EXPECT_TRUE(game.shows(numbered("Button_", button)));
    // Removal carries the list number and the name. The row goes at once, before the server has
    // answered anything.
    game.tap("Button_6");
    const auto removal = server.next(5134);
    EXPECT_EQ(std::tuple(removal.recog, removal.body), std::tuple(1, "Torvald"));
    EXPECT_TRUE(rowNames().empty());

    // List 2 was sent before the window opened and is shown from what the manager holds. Its rows
    // offer Button_1 and Button_6 but not Button_2, the private chat.
    game.tap("group_1");
    game.tap("friend_row_0");
    EXPECT_TRUE(game.shows("Button_1") && game.shows("Button_6") && !game.shows("Button_2"));
    // A touch beside the buttons closes the box.
    game.tapAt({20, 20});
    EXPECT_FALSE(game.shows("friend_msgBox"));

    // Private chat leaves for the chat window.
    game.tap("group_0");
    // Torvald was removed above, which left the group empty, so a new friend is needed for the box
    // to open on.
    sendList(1, {person("Elowen", 41, true)});
    game.tap("friend_row_0");
    game.tap("Button_2");
    game.run(0.5f);
    EXPECT_FALSE(game.shows("friend_main_layer") || game.shows("friend_msgBox"));
    EXPECT_TRUE(ChatMgr::Inst()->isWindowOpen());
}

// Pins both ends of the accepted length. An empty body is ignored, a body of exactly kTextBuffer
// bytes is refused, and one byte less is accepted.
TEST_F(Friends, AnApplicationFillsLessThanItsBufferAndIsNotEmpty) {
    const std::string head = "Rowena/2/31/Ashen Hand/";
    server.send({.id = kApplication, .body = ""});
    // The head is 23 bytes long, and the fill of kTextBuffer - 23 digits brings the body to
    // exactly kTextBuffer.
    server.send({.id = kApplication, .body = head + std::string(friends::kTextBuffer - head.size(), '4')});
    EXPECT_TRUE(FriendMgr::Inst()->applies().empty());
    server.send(
        {.id = kApplication, .body = head + std::string(friends::kTextBuffer - 1 - head.size(), '4')});
    EXPECT_EQ(FriendMgr::Inst()->applies().size(), 1u);
}

// Walks through the three ways out of the window: answering the ticked ones, putting the window
// away, and dropping all that wait. Only the first sends anything to the server.
TEST_F(Friends, ApplicationsAreTickedAndAnsweredTogether) {
    sendList(1, {person("Torvald", 34, true)});
    server.send({.id = kApplication, .body = "Rowena/2/31/Ashen Hand/4480"});
    server.send({.id = kApplication, .body = "Cedric/1/25/Greywatch/3300"});
    // The same applicant again does not make a second entry, so two wait after three messages.
    server.send({.id = kApplication, .body = "Cedric/1/25/Greywatch/3300"});
    EXPECT_EQ(FriendMgr::Inst()->applies().size(), 2u);
    ASSERT_TRUE(noticeShown(3));

    game.tap("message_ui_bg/btn_3");
    // All applicants are ticked when the window opens, and so is the box for all. Unticking a
    // single one takes the tick off that box too.
    EXPECT_TRUE(game.find<engine::CheckBox>("Rowena/isOk")->isChecked());
    EXPECT_TRUE(game.find<engine::CheckBox>("Cedric/isOk")->isChecked());
    EXPECT_TRUE(game.find<engine::CheckBox>("allchose")->isChecked());
    game.picture("friends_applications");
    game.tap("Rowena/isOk");
    EXPECT_FALSE(game.find<engine::CheckBox>("allchose")->isChecked());
    game.tap("allAddTo");
    // Only the ticked Cedric is answered, with recog 1. Rowena is neither answered nor dropped, so
    // the counter stays lit after the window has closed.
    const auto answers = server.takeAll(kAnswer);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(std::tuple(answers[0].recog, answers[0].body), std::tuple(1, "Cedric"));
    EXPECT_FALSE(game.shows("friend_addfri"));
    EXPECT_TRUE(noticeShown(3));

    // The corner's close button puts the window away and leaves the applications waiting.
    game.tap("message_ui_bg/btn_3");
    game.tap("Panel_24/btn_close");
    EXPECT_FALSE(game.shows("friend_addfri"));
    EXPECT_FALSE(server.sent(kAnswer));
    EXPECT_EQ(FriendMgr::Inst()->applies().size(), 1u);
    EXPECT_TRUE(noticeShown(3));

    game.tap("message_ui_bg/btn_3");
    EXPECT_TRUE(game.shows("Rowena") && !game.find("Cedric/isOk"));
    // This is the other close button: it drops all that still wait and puts the counter out, again
    // without telling the server.
    game.tap("Panel_24/close");
    EXPECT_FALSE(server.sent(kAnswer));
    EXPECT_FALSE(noticeShown(3) || game.shows("friend_addfri"));

    // A friend's application is dropped at once, with a word.
    server.send({.id = kApplication, .body = "Torvald/0/34/Dawnguard/5120"});
    EXPECT_TRUE(game.showsText("Torvald" + tr(2412)));
    EXPECT_FALSE(noticeShown(3));
    EXPECT_TRUE(FriendMgr::Inst()->applies().empty());
}

// Anybody may apply, under ever new names: the newest fifty wait, and a friend's application takes no other's
// place.
TEST_F(Friends, ApplicationsKeepTheNewestFifty) {
    sendList(1, {person("Torvald", 34, true)});
    // Fifty-one applicants, numbered 0 to 50, for fifty places: the last one pushes out Applicant
    // 0.
    for (int index = 0; index <= 50; ++index)
        server.send({.id = kApplication, .body = fmt::format("Applicant {}/1/20/Greywatch/3300", index)});
    // If a friend's application were stored before it is recognised, it would push out Applicant 1
    // here, and the front of the list would show it.
    server.send({.id = kApplication, .body = "Torvald/0/34/Dawnguard/5120"});
    const auto& applies = FriendMgr::Inst()->applies();
    ASSERT_EQ(applies.size(), 50u);
    EXPECT_EQ(std::tuple(applies.front().name, applies.back().name),
              std::tuple("Applicant 1", "Applicant 50"));
}

TEST_F(Friends, AFriendsLineShowsInTheOpenWindowAndMarksTheChatButton) {
    sendList(1, {person("Torvald", 34, true)});
    openWindow();
    // The first field names the partner and the last is the line itself. It shows in the window
    // though no partner was chosen, and it still counts as unread, which the red dot tells.
    server.send({.id = kChatLine, .body = "Torvald/1/Torvald 12:30/Fancy a hunt by the old crypt?"});
    EXPECT_TRUE(game.showsText("Fancy a hunt", "list_view_2"));
    EXPECT_TRUE(hasRedDot(*game.find("main_ui_5/btn_3")));
    game.picture("friends_chat");
    // One who is no friend is kept out of the recent contacts.
    server.send({.id = kChatLine, .body = "Mira/1/Mira/Hello?"});
    EXPECT_FALSE(FriendMgr::Inst()->IsHaveRecent("Mira"));
    EXPECT_TRUE(FriendMgr::Inst()->IsHaveRecent("Torvald"));
    // Reading the partner's lines takes the mark off the chat button.
    FriendMgr::Inst()->ClearHint("Torvald");
    // The button is looked at only after UpdateHint, since ClearHint is given the partner alone
    // and UpdateHint covers the button.
    FriendMgr::Inst()->UpdateHint();
    EXPECT_FALSE(hasRedDot(*game.find("main_ui_5/btn_3")));
}

// One mailbox session in order: the counter, the pages, the newest mail, taking, deleting, a full
// bag and closing. Each step builds on the state left by the one before.
TEST_F(Friends, TheMailboxComesInPagesAndGivesUpItsAttachments) {
    server.send({.id = kNewMail});
    ASSERT_TRUE(noticeShown(0));
    game.tap("message_ui_bg/btn_0");
    EXPECT_EQ(server.next(kAskPage).recog, 0);
    EXPECT_TRUE(game.shows("mail_detail") && game.isBusy());

    // With 25 mails at ten a page there are three pages. The first reply tells the total, so pages
    // 1 and 2 are asked for together, and the busy indicator stays until the last of them is in.
    sendMailPage(25, 0, records(1, 10));
    std::vector<int> pages;
    for (const auto& request : server.takeAll(kAskPage)) pages.push_back(request.recog);
    EXPECT_THAT(pages, ElementsAre(1, 2));
    sendMailPage(25, 1, records(11, 10));
    EXPECT_TRUE(game.isBusy());
    sendMailPage(25, 2, records(21, 5));
    EXPECT_FALSE(game.isBusy());
    EXPECT_TRUE(game.showsString(2408));
    // The newest is selected: the last of the list, with an item to take.
    EXPECT_TRUE(game.showsText("Body of mail 25", "info_list"));
    EXPECT_TRUE(game.shows("btn_2") && game.shows("item_list/red_dot"));
    // Drawing the list selects the newest mail, which marks it read.
    const auto opened = server.next(kMailOpened);
    // The mail is named by its id together with its date, as it is again when its item is taken.
    // The report goes out once only.
    EXPECT_EQ(std::tuple(opened.recog, opened.body), std::tuple(25, "2026-12-26 09:00"));
    EXPECT_FALSE(server.sent(kMailOpened));
    game.picture("friends_mail");

    game.tap("btn_2");
    const auto take = server.next(kTake);
    EXPECT_EQ(std::tuple(take.recog, take.param1, take.body), std::tuple(25, 0, "2026-12-26 09:00"));
    // The server's word that the item was taken ends the wait and changes the mail that is held,
    // so it no longer counts as one with something to take.
    server.send({.id = kTaken, .recog = 25});
    EXPECT_FALSE(game.isBusy());
    EXPECT_FALSE(FriendMgr::Inst()->GetEmailDataById(25)->awaitsTaking());

    game.tap("btn_3");
    const auto deletion = server.next(kDeleteMail);
    // The ids to delete go out as text in a field of fixed size: "25" followed by zeros up to 128
    // bytes. That is why the size and the text are checked apart.
    EXPECT_EQ(deletion.body.size(), 128u);
    EXPECT_EQ(base::untilZero(deletion.body), "25");
    // The server answers a deletion with the mailbox anew. Ten mails make a single page, so the
    // wait ends with it.
    sendMailPage(10, 0, records(1, 10));
    EXPECT_FALSE(game.isBusy());
    // Redrawing the list may send requests of its own, and they must not mix with the check on
    // taking below.
    server.clear();

    std::vector<harness::TestItem> items;
    // These 72 items leave no room in the bag. Mails 5 and 10 still hold an item, but btn_0 only
    // brings up string 2409, and no request goes out.
    for (int id = 1; id <= 72; ++id) items.push_back({.id = id, .type = 2000});
    harness::fillBag(server, items);
    game.tap("btn_0");
    EXPECT_TRUE(game.showsString(2409));
    EXPECT_FALSE(server.sent(kTake));

    // Closing the mailbox drops the mails that were loaded along with the counter.
    game.tap("btn_close");
    EXPECT_FALSE(noticeShown(0));
    EXPECT_TRUE(FriendMgr::Inst()->mails().empty());
}

TEST_F(Friends, AMailPageThatCountsNoFurtherPageLetsTheBusyIndicatorGo) {
    // Layer 1 is the mailbox, opened here without a notice. It asks for page 0 and shows the busy
    // indicator at once, so each reply below has a wait to end.
    FriendMgr::Inst()->CreateFriendLayer(1);
    EXPECT_TRUE(game.isBusy());
    EXPECT_EQ(server.next(kAskPage).recog, 0);
    // A total of 0 beside records once counted -1 pages still to come.
    sendMailPage(0, 0, records(1, 3));
    EXPECT_FALSE(game.isBusy());
    EXPECT_FALSE(server.sent(kAskPage));

    server.clear();
    // The window has to close first, so that opening it again starts a new wait. The reply to that
    // one has neither records nor a total, and must end the wait as well.
    FriendMgr::Inst()->CloseFriendLayer();
    FriendMgr::Inst()->CreateFriendLayer(1);
    server.send({.id = kMailPage});
    EXPECT_FALSE(game.isBusy());
    EXPECT_TRUE(game.showsText(tr(2408, 0)));
}

TEST_F(Friends, AWareThatRunsLowLightsItsCounterWhichOpensTheBagStoreOnIt) {
    // The sample rule: from level 60, fewer than ten Great Healing Potions.
    EXPECT_FALSE(noticeShown(MessageCenterMgr::kBagStore));
    // Twenty potions are enough at this level and nine are one too few for the limit of ten, so
    // the counter must change between the two fillings.
    setLevel(60);
    harness::fillBag(server, {{.id = 1, .type = 12, .count = 20}});
    EXPECT_FALSE(noticeShown(MessageCenterMgr::kBagStore));
    harness::fillBag(server, {{.id = 1, .type = 12, .count = 9}});
    ASSERT_TRUE(noticeShown(MessageCenterMgr::kBagStore));
    // The notice remembers the type of the ware, 12, for the store to open on.
    EXPECT_EQ(MessageCenterMgr::Inst()->pendingBagStoreType(), 12);
    game.tap("message_ui_bg/btn_6");
    EXPECT_TRUE(game.shows("bag_layer_layout") && game.shows("panel_1/list_view"));
}

TEST_F(Friends, AStackReadyForBatchUseLightsItsCounterWhichOpensTheBatchWindow) {
    // The sample rule: five Moonflowers or more, from level 10.
    harness::fillBag(server, {{.id = 7, .type = 50, .count = 4}});
    // Four is one short of the rule. The level is not set here, because the one the player starts
    // with already meets it.
    EXPECT_FALSE(noticeShown(MessageCenterMgr::kBatchUse));
    harness::fillBag(server, {{.id = 7, .type = 50, .count = 5}});
    ASSERT_TRUE(noticeShown(MessageCenterMgr::kBatchUse));
    // What is remembered here is the id of the stack, 7, and not its type, 50, as it is for the
    // bag store.
    EXPECT_EQ(MessageCenterMgr::Inst()->pendingBatchItem(), 7);
    game.tap("message_ui_bg/btn_7");
    EXPECT_NE(ItemBatchProcessMgr::Inst()->layer(), nullptr);
}

TEST_F(Friends, ListRepliesMergeFriendsAndReplaceEnemies) {
    FriendBase torvald = person("Torvald", 34, true);
    sendList(1, {torvald, person("Elowen", 41, true)});
    torvald.level = 35;
    torvald.online = false;
    torvald.rowText = "Greywatch";
    // The second reply names Torvald alone. Elowen stays, because a friends reply updates the
    // entries it names and removes none.
    sendList(1, {torvald});
    const auto& listed = FriendMgr::Inst()->list(friends::kFriends);
    ASSERT_EQ(listed.size(), 2u);
    // An offline entry keeps the text it had.
    EXPECT_EQ(std::tuple(listed[0].level, listed[0].online, listed[0].rowText),
              std::tuple(35, false, "Dawnguard"));

    sendList(3, {person("Grimwald", 45, true)});
    // An enemies reply stands for the whole list, so one without records empties it.
    sendList(3, {});
    EXPECT_TRUE(FriendMgr::Inst()->list(friends::kEnemies).empty());
}

TEST_F(Friends, ConversationsKeepTheirNewestLines) {
    // Thirty-two lines against a limit of 31: the first is dropped. Mira is no friend, yet her
    // conversation is kept, although she would not count as a recent contact.
    for (int line = 1; line <= 32; ++line)
        server.send({.id = kChatLine, .body = fmt::format("Mira/1/Mira/Line {}", line)});
    const auto* lines = FriendMgr::Inst()->GetDataByName("Mira");
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->size(), 31u);
    EXPECT_EQ(lines->front().text, "Line 2");
}

TEST_F(Friends, ThePlayerKeepsTheNewestHundredConversationsAndTheOneInView) {
    FriendMgr::Inst()->setChatPartner("Writer 0");
    const auto hearFrom = [&](int writer, std::string_view text) {
        server.send({.id = kChatLine, .body = fmt::format("Writer {0}/1/Writer {0}/{1}", writer, text)});
    };
    // These fill the hundred places. Writer 0 is the oldest but in view, and the second line from
    // Writer 2 makes that conversation one of the newest. The three new writers therefore push out
    // 1, 3 and 4, and 5 is the oldest left that could go.
    for (int writer = 0; writer < 100; ++writer) hearFrom(writer, "Hello");
    hearFrom(2, "Again");
    for (int writer = 100; writer <= 102; ++writer) hearFrom(writer, "Hello");
    auto* friends = FriendMgr::Inst();
    EXPECT_NE(friends->GetDataByName("Writer 0"), nullptr) << "the conversation in view";
    EXPECT_EQ(friends->GetDataByName("Writer 1"), nullptr);
    EXPECT_NE(friends->GetDataByName("Writer 2"), nullptr) << "written to again";
    EXPECT_EQ(friends->GetDataByName("Writer 3"), nullptr);
    EXPECT_EQ(friends->GetDataByName("Writer 4"), nullptr);
    EXPECT_NE(friends->GetDataByName("Writer 5"), nullptr);
    EXPECT_NE(friends->GetDataByName("Writer 102"), nullptr);
}

TEST_F(Friends, RefusingFriendsInTheSettingsIgnoresApplications) {
    // Set before the application arrives. It keeps the application itself out, not just its
    // notice, so the list stays empty as well.
    engine::settings::setBool("refuse_friend", true);
    server.send({.id = kApplication, .body = "Rowena/2/31/Ashen Hand/4480"});
    EXPECT_TRUE(FriendMgr::Inst()->applies().empty());
    EXPECT_FALSE(noticeShown(3));
}

TEST_F(Friends, TheNoticeCenterKeepsOneListWindowAndRecountsAllKinds) {
    auto& notices = *MessageCenterMgr::Inst();
    // The second call must not put another window over the first, hence the count by name.
    notices.CreateMessageCenterLayer(MessageCenterMgr::kTeam, 0);
    notices.CreateMessageCenterLayer(MessageCenterMgr::kTeam, 0);
    EXPECT_EQ(game.findAll("notice_center_panel").size(), 1u);
    game.tap("notice_center_panel/btn_0");
    EXPECT_FALSE(game.shows("notice_center_panel"));
    EXPECT_EQ(notices.openKind(), -1);

    server.send({.id = kNewMail});
    // Both counters are lit with nothing behind them: the mail was announced but never loaded, and
    // the trade counter is raised by hand. A recount goes by what really waits, so both go out.
    mainItemMgr::Inst()->updateHintNummber(MessageCenterMgr::kTrade, 1);
    notices.UpdateMessageCount();
    EXPECT_FALSE(noticeShown(MessageCenterMgr::kMail) || noticeShown(MessageCenterMgr::kTrade));

    // An applicant who has become a friend meanwhile: nothing opens, and the counter goes.
    server.send({.id = kApplication, .body = "Torvald/0/34/Dawnguard/5120"});
    // The order matters: Torvald applies first and becomes a friend after that. The other way
    // round, the application would be dropped on arrival and no counter would light.
    ASSERT_TRUE(noticeShown(MessageCenterMgr::kFriendApply));
    sendList(1, {person("Torvald", 34, true)});
    notices.CreateMessageCenterLayer(MessageCenterMgr::kFriendApply, 0);
    EXPECT_FALSE(game.shows("friend_addfri") || noticeShown(MessageCenterMgr::kFriendApply));
    EXPECT_TRUE(game.showsText("Torvald" + tr(2412)));
    notices.CreateMessageCenterLayer(MessageCenterMgr::kBatchUse, 0);
    EXPECT_EQ(notices.openKind(), MessageCenterMgr::kBatchUse);
}

// No control shows the chat input or picks a partner; a call does both.
TEST_F(Friends, TheHiddenChatInputSendsALineToThePartner) {
    sendList(1, {person("Torvald", 34, true)});
    openWindow();
    FriendMgr::Inst()->friendLayer()->ShowChatLable(true);
    // Without a partner the line has nobody to go to: string 2708 is shown and nothing is sent.
    game.tap("chat_btn_3");
    EXPECT_TRUE(game.showsString(2708));
    EXPECT_FALSE(server.sent(5192));

    FriendMgr::Inst()->setChatPartner("Torvald");
    game.fill("friend_chat_input", "On my way");
    game.tap("chat_btn_3");
    // The partner's name and the line travel in one body, split by '/'. It is compared after
    // decoding, and the input is emptied once the line is sent.
    EXPECT_EQ(server.next(5192).decoded(), "Torvald/On my way");
    EXPECT_EQ(game.textOf("friend_chat_input"), "");
}

TEST_F(Friends, TeamAndGuildRequestsAreAnsweredFromTheNoticeCenter) {
    // name/text/number/number/job
    server.send({.id = 913, .body = "Torvald/Dawnguard/34/5120/0"});
    server.send({.id = 913, .body = "Elowen/Dawnguard/41/7400/1"});
    ASSERT_TRUE(noticeShown(MessageCenterMgr::kTeam));
    game.tap("message_ui_bg/btn_2");
    EXPECT_TRUE(game.showsText("Torvald", "list_view") && game.showsText("Elowen", "list_view"));
    EXPECT_TRUE(game.showsString(4715));
    EXPECT_EQ(game.textOf("notice_center_panel/window_title"), "Team invitations");
    game.picture("notice_center_team");
    // Both invitations start ticked, so unticking one also clears the box for all, and only
    // Torvald is agreed to. Elowen keeps the window open and the counter lit.
    game.tap("Elowen/check");
    EXPECT_FALSE(game.find<engine::CheckBox>("notice_center_panel/check_box")->isChecked());
    game.tap("notice_center_panel/btn_2");
    const auto agreed = server.takeAll(5159);
    ASSERT_EQ(agreed.size(), 1u);
    // The reply names the one who invited and then the player, split by a backslash.
    EXPECT_EQ(agreed[0].body, std::string("Torvald\\") + kHeroName);
    EXPECT_TRUE(game.shows("notice_center_panel") && noticeShown(MessageCenterMgr::kTeam));
    // Refusing answers nothing; the list is empty, and the window goes.
    game.tap("notice_center_panel/check_box");
    game.tap("notice_center_panel/btn_1");
    EXPECT_FALSE(server.sent(5159));
    EXPECT_FALSE(game.shows("notice_center_panel") || noticeShown(MessageCenterMgr::kTeam));

    // A proposal of an alliance comes before an invitation.
    server.send({.id = 944, .body = "Dawnguard/Dawnguard of Hearthmere"});
    // Proposal and invitation share the guild counter. Each tap on it handles one kind, so the
    // counter is still lit after the alliance is confirmed, and the second tap opens the list.
    server.send({.id = 3194, .body = "Red Fang/3/Grimwald/12/40"});
    game.tap("message_ui_bg/btn_1");
    EXPECT_TRUE(game.showsText("Dawnguard" + tr(4732) + "Dawnguard of Hearthmere" + tr(4733)));
    game.tap("btn_confirm");
    EXPECT_EQ(server.next(1093).body, "Dawnguard");
    ASSERT_TRUE(noticeShown(MessageCenterMgr::kGuild));
    game.tap("message_ui_bg/btn_1");
    EXPECT_TRUE(game.showsText("Red Fang", "list_view") && game.showsText("12/40", "list_view"));
    EXPECT_EQ(game.textOf("notice_center_panel/window_title"), "Guild invitations");
    game.tap("notice_center_panel/btn_2");
    EXPECT_EQ(server.next(5265).body, "Red Fang");
    EXPECT_FALSE(game.shows("notice_center_panel") || noticeShown(MessageCenterMgr::kGuild));
}

TEST_F(Friends, TheTeamRequestsFollowThePlayersPlaceInATeam) {
    // One member's entry in the team list. It ends in '/', so entries can be joined as they are.
    // The leader flag decides whether the player later sees invitations or applications.
    const auto teamMember = [](std::string_view name, int leader) {
        return fmt::format("{}/1/0/42/Dawnguard/{}/0/0/C001/0/", name, leader);
    };
    server.send({.id = 913, .body = "Torvald/Dawnguard/34/5120/0"});
    server.send({.id = 913, .body = "Elowen/Dawnguard/41/7400/1"});
    game.tap("message_ui_bg/btn_2");
    game.tap("Elowen/check");
    game.tap("notice_center_panel/btn_2");
    EXPECT_EQ(server.next(5159).body, std::string("Torvald\\") + kHeroName);
    // Joined: the invitation left over goes, and with it the counter and the list.
    server.send({.id = 662});
    // The player is listed without the leader flag. Elowen's invitation was neither accepted nor
    // refused, but it has no use for someone who is in a team.
    server.send({.id = 667, .body = teamMember("Torvald", 1) + teamMember(kHeroName, 0)});
    EXPECT_FALSE(noticeShown(MessageCenterMgr::kTeam) || game.shows("notice_center_panel"));

    // Leading, the player is asked by applicants instead.
    server.send({.id = 666, .recog = 4});
    server.send({.id = 667, .body = teamMember(kHeroName, 1)});
    server.send({.id = 664, .recog = 1, .body = "60/Brenna/1/5100/Ironhold"});
    ASSERT_TRUE(noticeShown(MessageCenterMgr::kTeam));
    game.tap("message_ui_bg/btn_2");
    EXPECT_TRUE(game.showsString(4709) && game.showsText("Brenna", "list_view"));
    EXPECT_EQ(game.textOf("notice_center_panel/window_title"), "Applications to your team");
    // The same button as for invitations, but a leader's consent goes out as 1021 with the
    // applicant's name alone, and not as 5159.
    game.tap("notice_center_panel/btn_2");
    EXPECT_EQ(server.next(1021).body, "Brenna");
    EXPECT_FALSE(server.sent(5159));
    EXPECT_FALSE(noticeShown(MessageCenterMgr::kTeam) || game.shows("notice_center_panel"));
}

}  // namespace
