#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "shop/money/money_mgr.h"
#include "support/world_test.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Field;

namespace {

TEST(MoneyLimits, ComeFromTheVipLevel) {
    const std::pair<int, int> cases[] = {{0, 50}, {3, 70}, {5, 80}, {15, 100}, {16, 0}, {-1, 0}};
    for (const auto& [level, limit] : cases) EXPECT_EQ(MoneyMgr::getLTBLimiteByVipLV(level), limit) << level;
}

class Money : public WorldTest {
protected:
    // Before the world: entering it reads the table.
    void SetUp() override {
        game.writeFile("android/zhcn/data_config/money_layer_config.txt",
                       "1;Vouchers;For the mall.;1;1;1;2;1015;1018\n"
                       "3;Guild contribution;For the guild store.;1;30;1;0\n"
                       "4;Battle blood;The first row.;1;40;1;0\n"
                       "4;Battle blood;The second row.;1;1;1;0\n"
                       "10;Circulation coins;Never shown.;0;0;1;0\n"
                       "12;Levels;Not listed.;0;0;0;3;1013;1014;2000\n");
        WorldTest::SetUp();
    }
    void openOverview() {
        game.tap("func_touch_rect");
        game.tap("tools_btn_1");
        game.tapString(412, "bag_panel");
    }
    std::vector<std::string> textsOf(const std::string& name) const {
        std::vector<std::string> texts;
        for (engine::Node* text : game.findAll("listview/" + name)) texts.push_back(game.textOf(text));
        return texts;
    }
    engine::Widget* useButton(MoneyType type) const {
        for (engine::Node* button : game.findAll("listview/btn"))
            if (button->tag() == static_cast<int>(type)) return static_cast<engine::Widget*>(button);
        return nullptr;
    }

    // Not a member: the table is read on first use.
    static MoneyMgr& money() { return *MoneyMgr::Inst(); }
};

TEST_F(Money, TheOverviewListsWhatIsHeldAndWhatCanBeUsed) {
    server.send({.id = 864, .param2 = 75, .body = "0/0"});
    server.send({.id = 951, .param3 = 33});
    server.send({.id = 6089, .param1 = 5});
    setLevel(30);
    openOverview();
    EXPECT_THAT(textsOf("name"),
                ElementsAre("Vouchers:", "Guild contribution:", "Battle blood:", "Circulation coins:"));
    EXPECT_THAT(textsOf("number"), ElementsAre("75", "0", "33", "0"));
    EXPECT_TRUE(game.showsText("The first row."));
    EXPECT_FALSE(game.showsText("The second row.") || game.showsText("Never shown."));
    EXPECT_TRUE(game.showsText(tr(40100, 5, 80)));
    EXPECT_FALSE(useButton(MoneyType::CirculationCoins));
    game.picture("money_overview");

    engine::Widget* blood = useButton(MoneyType::BattleBlood);
    EXPECT_FALSE(blood->isTouchable() || blood->isBright());
    game.tap(useButton(MoneyType::GuildContribution));  // from level 30, the hero's
    EXPECT_TRUE(game.showsString(3114));
    EXPECT_TRUE(game.shows("money_layer"));

    for (engine::Node* icon : game.findAll("listview/icon"))
        if (icon->tag() == static_cast<int>(MoneyType::Vouchers)) game.tap(icon);
    EXPECT_EQ(game.textOf("money_explain_layer/name"), "Vouchers");
    game.tapAt({20, 620});
    EXPECT_FALSE(game.shows("money_explain_layer"));

    game.tap(useButton(MoneyType::Vouchers));
    EXPECT_FALSE(game.shows("money_layer"));
    EXPECT_THAT(server.takeAll(9000), Contains(Field(&standin::Request::param2, 12)));
    EXPECT_TRUE(game.shows("store_layer/panel_1"));
}

TEST_F(Money, AnExplanationLinksTwoALineAndJumps) {
    const auto lines = [this] { return game.find<engine::ListView>("listView")->itemCount(); };
    const auto link = [this](std::string_view name) -> engine::Node* {
        for (engine::Node* text : game.findAll("listView/text"))
            if (game.textOf(text) == name) return text;
        return nullptr;
    };
    money().createMoneyExplainLayer(MoneyType::Vouchers);
    EXPECT_EQ(lines(), 2);  // the second one empty
    EXPECT_TRUE(link("Store specials") && link("Welfare"));
    money().closeMoneyExplainLayer();

    // Not in the overview, but explained all the same. An open popup keeps its type.
    openOverview();
    money().createMoneyExplainLayer(static_cast<MoneyType>(12));
    money().createMoneyExplainLayer(MoneyType::Vouchers);
    EXPECT_EQ(game.textOf("money_explain_layer/name"), "Levels");
    EXPECT_EQ(lines(), 2);
    EXPECT_TRUE(link("Treasure Hunt")->isTouchable());
    EXPECT_FALSE(link("Defeat monsters in the wild")->isTouchable());
    EXPECT_GT(link("Store")->parent()->position().x, link("Treasure Hunt")->parent()->position().x);
    game.picture("money_explanation");

    game.tapText("Treasure Hunt");
    EXPECT_FALSE(game.shows("money_explain_layer") || game.shows("money_layer"));
    EXPECT_TRUE(game.shows("treasure_layer/panel_0"));
    EXPECT_EQ(server.next(5269).recog, 3);
}

TEST_F(Money, ATypeWithoutARowOpensAnEmptyPopupThatATapOutsideCloses) {
    money().createMoneyExplainLayer(static_cast<MoneyType>(17));
    EXPECT_EQ(game.find<engine::ListView>("listView")->itemCount(), 0);
    game.tapAt({20, 620});
    EXPECT_FALSE(game.shows("money_explain_layer"));
}

}  // namespace
