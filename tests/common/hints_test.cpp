/*
 * Drives the hint boxes, the busy indicator and the floating messages as a player meets them: a
 * test opens something through a manager or a helper, taps nodes or lets game time run, then reads
 * back nodes, texts and listener calls. Time moves through game.run and game.step, so the seconds
 * within a test add up from call to call. Decisions that belong to the rest of the game, such as
 * which item is worth wearing, come in through hooks that the tests fill with lambdas. The fixture
 * puts the window host into the running scene before a test body starts.
 */
#include <optional>

#include "common/hints/hint_mgr.h"
#include "common/kit/result_hints.h"
#include "common/loading/loading_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

using testing::ElementsAre;

namespace {

class Services : public GameTest {
protected:
    // The world state with nothing on the screen but the window host.
    Services() {
        enterWorldState();
        engine::stage::runScene(engine::make<engine::Scene>());
        game.scene().addChild(UINode::Inst()->ref());
    }

    // The numbers that the digit labels on the message layer show.
    std::vector<std::string> digits(const char* panel) {
        // Looks two levels down, panel, message, part, and keeps the parts that are digit labels,
        // in child order. A panel that is not shown gives an empty list, so callers need no check
        // of their own.
        std::vector<std::string> numbers;
        if (!game.shows(panel)) return numbers;
        for (const auto& node : game.find(panel)->children()) {
            for (const auto& part : node->children()) {
                if (auto* label = dynamic_cast<engine::Digits*>(part.get())) numbers.push_back(label->text());
            }
        }
        return numbers;
    }

    HintMgr& hints = *HintMgr::Inst();
    MessageMgr& messages = *MessageMgr::Inst();
    LoadingMgr& busy = *LoadingMgr::Inst();
};

TEST_F(Services, ABoxIsAnsweredByTheListenerThatIsSet) {
    using Answer = std::tuple<HintEventType, int, int>;
    std::vector<Answer> answers;
    hints.addHintEventListener([&](HintEventType event, int a, int b) { answers.emplace_back(event, a, b); });

    // This box is replaced before it is answered and reports nothing: four boxes are opened in
    // this test, but only three answers are expected.
    hints.ShowHint(HintKind::Box, "Never answered");
    hints.ShowHint(HintKind::Box, "Sell all of these for 1200 gold? They cannot be bought back afterwards.",
                   "Sell");
    EXPECT_FALSE(game.showsText("Never answered"));
    game.picture("hint_box");
    game.tapText("Sell", "btn_confirm");

    // Three taps on each plus are expected to end at 2 and 4, so the maximum set here stops the
    // first number but does not hold for the second.
    hints.setSliderMaximum(2);
    hints.ShowHint(HintKind::TwoNumbers, "");
    for (engine::Node* plus : game.findAll("count_plus")) {
        for (int i = 0; i < 3; ++i) game.tap(plus);
    }
    game.picture("hint_numbers");
    game.tap("btn_confirm");

    hints.ShowHint(HintKind::TwoNumbers, "");
    game.tap("btn_ret");
    EXPECT_FALSE(game.shows("hint_box"));
    EXPECT_THAT(answers,
                ElementsAre(Answer(HintEventType::Confirm, 0, 0), Answer(HintEventType::Confirm, 2, 4),
                            Answer(HintEventType::Cancel, 0, 0)));
}

TEST_F(Services, ABoxOpenedByAListenerStaysAndADeadListenerIsNotCalled) {
    auto target = std::make_unique<base::Watchable>();
    int calls = 0;
    // The callback runs while the first box is still being answered. The box and the listener it
    // sets must therefore survive the closing of the first box.
    askToConfirm("First", [&] {
        hints.ShowHint(HintKind::Box, "Second");
        hints.addHintEventListener(*target, [&](HintEventType, int, int) { ++calls; });
    });
    game.tap("btn_confirm");
    EXPECT_TRUE(game.showsText("Second"));

    // The listener is tied to the target's lifetime. With the target gone the button still closes
    // the box, but the lambda is not run.
    target.reset();
    game.tap("btn_confirm");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(game.shows("hint_box"));
}

TEST_F(Services, ACountDownBoxConfirmsOnceAfterEightSecondsUnlessItShowsAScriptText) {
    std::vector<CountDownKind> confirmed;
    hints.hooks.countDownConfirmed = [&](CountDownKind kind) { confirmed.push_back(kind); };
    hints.hooks.scriptText = [] { return "The warden calls you."; };

    // The second box takes the place of the first, whose count-down ends with it: QuickMission is
    // missing from the confirmed kinds below.
    hints.CreateCountDownMsgBoxLayer(CountDownKind::QuickMission);
    hints.CreateCountDownMsgBoxLayer(CountDownKind::EnterInstance);
    // After 7.5 of 8 seconds half a second is left, and the label still reads 1.
    game.run(7.5f);
    EXPECT_TRUE(game.showsText("in 1 s", "countdownPanel"));
    game.picture("hint_count_down");
    // This brings the total to 10.5 s, well past the end, to show that the box confirms once and
    // not again.
    game.run(3);

    // Ten seconds pass without a confirmation for this kind; it comes from the tap on the button.
    hints.CreateCountDownMsgBoxLayer(CountDownKind::ScriptText);
    game.run(10);
    EXPECT_TRUE(game.showsText("The warden calls you."));
    game.tap("ok_btn");
    EXPECT_THAT(confirmed, ElementsAre(CountDownKind::EnterInstance, CountDownKind::ScriptText));
    EXPECT_FALSE(game.shows("countdownPanel"));
}

TEST_F(Services, ASecondRulePopupReplacesTheFirst) {
    hints.CreateRuleHintLayer(1);
    hints.CreateRuleHintLayer(2);
    EXPECT_EQ(game.findAll("hint_layer_rule_panel").size(), 1u);
    game.picture("hint_rules");
    // The tap goes to a screen position and not to a named button, and that is enough to close the
    // popup.
    game.tapAt({60, 60});
    EXPECT_FALSE(game.shows("hint_layer_rule_panel"));
}

TEST_F(Services, EquipmentHintsWaitTheirTurnAndSkipWhatIsNotWorthWearing) {
    bool offering = true;
    std::vector<int> offeredSlots;
    // Item 1 has no type and item 2 has no better slot, so both drop out. Items 3 and 4 pass, each
    // with its own id as the slot, which lets the slots below tell which item was offered.
    hints.hooks.bagItemType = [](int itemId) { return itemId == 1 ? std::nullopt : std::optional(2000); };
    hints.hooks.betterEquipSlot = [](int itemId) {
        return itemId == 2 ? std::nullopt : std::optional(itemId);
    };
    hints.hooks.isOfferingEquip = [&] { return offering; };
    hints.hooks.offerEquip = [&](const std::string&, int, int slot) { offeredSlots.push_back(slot); };

    for (const int itemId : {1, 2, 3, 4}) hints.CreateAutoHintLayer(itemId);
    EXPECT_TRUE(offeredSlots.empty());
    // Closing moves the queue on, but only to an item that passes both hooks: the first close goes
    // past 1 and 2 to offer 3, the second offers 4.
    offering = false;
    hints.CloseAutoHintLayer();
    EXPECT_THAT(offeredSlots, ElementsAre(3));
    hints.CloseAutoHintLayer();
    EXPECT_THAT(offeredSlots, ElementsAre(3, 4));
}

TEST_F(Services, TheBusyIndicatorCountsAndEatsTouches) {
    bool confirmed = false;
    askToConfirm("Below", [&] { confirmed = true; });
    // The position is kept so that the taps go through whatever lies on top at that point.
    const engine::Vec2 button = game.find("btn_confirm")->screenBounds().center();

    // If the count fell to -1 here, two starts and one end would bring it to 0 and the tap would
    // confirm. Held at 0, it stands at 1 and the tap is eaten.
    busy.DidLoading();  // one too many is forgotten
    busy.SetLoading();
    busy.SetLoading();
    busy.DidLoading();
    game.tapAt(button);
    EXPECT_FALSE(confirmed);
    game.picture("busy_spinner");

    busy.DidLoading();
    game.tapAt(button);
    EXPECT_TRUE(confirmed);
}

TEST_F(Services, APreDownloadKeepsTheFullScreenViewUp) {
    bool downloading = true;
    busy.isPreDownloading = [&] { return downloading; };
    busy.SetLoading(LoadingType::FullScreen);
    busy.SetLoading(LoadingType::Spinner);
    // Even this forced end leaves the full-screen view up while the hook reports a download.
    busy.DidLoading(true);
    busy.SetLoadintExp(40);
    EXPECT_TRUE(game.shows("loadingbarPanel"));
    EXPECT_FALSE(game.textOf("tips").empty());
    game.picture("busy_full_screen");

    downloading = false;
    busy.DidLoading();
    EXPECT_FALSE(game.isBusy());
}

TEST_F(Services, TheThirdOfThreeHintsWaitsForTheFirstToMakeWay) {
    for (const char* hint : {"Hint one", "Hint two", "Hint three"}) showHint(hint);
    game.run(0.5f);
    // Two hints fit at once. At 0.7 s the first has made way for the third; with nobody waiting
    // any more, the second goes later, before 3.1 s, and the third is gone by 3.3 s.
    EXPECT_THAT(game.texts("panel_0"), ElementsAre("Hint one", "Hint two"));
    game.run(0.2f);
    EXPECT_THAT(game.texts("panel_0"), ElementsAre("Hint two", "Hint three"));
    game.run(2.4f);
    EXPECT_THAT(game.texts("panel_0"), ElementsAre("Hint three"));
    game.run(0.2f);
    EXPECT_FALSE(game.showsText("Hint"));
}

// A code shows the line of its first entry; a code that the table lacks shows nothing.
TEST_F(Services, AResultCodeShowsTheLineItsTableGivesIt) {
    // Code 0 appears twice, and 751 must win over 760. The case 760 below checks that a string
    // number is not taken for a code.
    const ResultHints hints{{-1, 755}, {0, 751}, {2, 2607}, {0, 760}};
    const struct {
        int code;
        std::optional<int> string;
    } cases[] = {{-1, 755}, {0, 751}, {2, 2607}, {1, std::nullopt}, {-2, std::nullopt}, {760, std::nullopt}};
    for (const auto& [code, string] : cases) EXPECT_EQ(hints.stringOf(code), string) << code;

    // The refused code must also leave the panel alone: the last check finds the line of code 0
    // and nothing else.
    EXPECT_FALSE(hints.show(1));
    EXPECT_TRUE(hints.show(0));
    game.run(0.5f);
    ASSERT_FALSE(tr(751).empty());
    EXPECT_THAT(game.texts("panel_0"), ElementsAre(tr(751)));
}

TEST_F(Services, ABurstOfHintsKeepsTheNewestTwentyWaiting) {
    // Hints 0 and 1 are on screen, so 98 would have to wait. Keeping the newest twenty leaves 80
    // to 99, and 80 follows 1.
    for (int i = 0; i < 100; ++i) showHint("Hint " + std::to_string(i));
    game.run(0.5f);
    EXPECT_THAT(game.texts("panel_0"), ElementsAre("Hint 0", "Hint 1"));
    game.run(0.2f);
    EXPECT_THAT(game.texts("panel_0"), ElementsAre("Hint 1", "Hint 80"));
}

// Gains of one moment set out 0.2 s apart; the later one never closes on the earlier, also while that fades.
TEST_F(Services, GainsOfOneMomentNeverMeet) {
    // The first value of these kinds is only a starting point and shows nothing, so the two calls
    // after the loop give the only two gains on screen.
    for (const GainKind kind : {GainKind::Experience, GainKind::SkillPoints})
        messages.ShowPersonalMsg(kind, 1);
    messages.ShowPersonalMsg(GainKind::Experience, 50);
    messages.ShowPersonalMsg(GainKind::SkillPoints, 3);
    std::optional<float> firstGap;
    int framesWithTwo = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.step();
        if (!game.shows("panel_1")) break;
        std::vector<float> heights;
        for (const auto& gain : game.find("panel_1")->children()) {
            // Leaves out gains that are still or already invisible and nodes without any content,
            // which have no height worth comparing.
            if (gain->opacity() > 0 && !gain->children().empty())
                heights.push_back(gain->screenBounds().bottom());
        }
        if (heights.size() < 2) continue;
        ASSERT_EQ(heights.size(), 2u);
        ++framesWithTwo;
        const float gap = heights[0] - heights[1];
        if (!firstGap) firstGap = gap;
        // The first gap measured is the yardstick, with one unit of tolerance for uneven steps.
        ASSERT_GE(gap, *firstGap - 1) << "frame " << frame;
    }
    EXPECT_GT(*firstGap, 20);
    // Makes sure that the loop compared the two over a good stretch and not just for a few frames.
    EXPECT_GT(framesWithTwo, 60);
}

TEST_F(Services, GainsSkipTheirStartingValueAndPowerCountsUp) {
    // Only 120 shows: 500 is the starting value, and 0 and -5 are no gains. Power has no such
    // start, so its first 7 appears.
    for (const int gold : {500, 0, -5, 120}) messages.ShowPersonalMsg(GainKind::Gold, gold);
    messages.ShowPersonalMsg(GainKind::Power, 7);
    messages.ShowFightChange(1000, 1400);
    messages.ShowGetBagItem(2100, 0);
    messages.ShowGetBagItem(2100, 3);
    showHint("Your bag is nearly full.");
    game.step(2);
    // The 7 sets out after the 120 and is not there yet, while the power number has climbed from
    // 1000 to 1022 on its way to 1400.
    EXPECT_THAT(digits("panel_1"), ElementsAre(":120"));
    EXPECT_THAT(digits("panel_2"), ElementsAre("1022"));

    game.run(0.9f);
    EXPECT_THAT(digits("panel_1"), ElementsAre(":120", ":7"));
    EXPECT_THAT(digits("panel_2"), ElementsAre("1400"));
    EXPECT_TRUE(game.showsText(ItemDataMgr::Inst()->FindItemDataByID(2100)->name));
    EXPECT_FALSE(game.showsText(" x 0"));
    game.picture("messages");
    game.run(2);
    EXPECT_FALSE(game.shows("panel_1") || game.shows("panel_2"));
}

}  // namespace
