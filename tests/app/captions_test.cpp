// The captions of tabs and buttons, window by window: the colour of each look and whether the letters are
// outlined.
#include <optional>

#include "common/kit/widget_kit.h"
#include "common/tables/color_mgr.h"
#include "support/window_tour.h"

namespace {

struct Caption {
    std::string widget;
    std::optional<int> color;  // from the colour table; white when none
    // A row that gives only a widget therefore expects white, outlined letters. To expect letters
    // without an outline, a row must also fill the colour, with {} for white.
    bool outlined = true;
};

struct CaptionCase {
    std::string window;  // a row of the window table
    std::vector<Caption> captions;
};

// The list is a function-local static, so it is built on first use, whenever the test registration
// asks for it, and its rows keep their addresses until the program ends. The test parameters are
// pointers to these rows.
const std::vector<CaptionCase>& cases() {
    // In the first row the tab layer_tag_0_1 must have colour 1024 and layer_tag_1_0 colour 1025,
    // both outlined. The settings row writes its colours in hexadecimal: 0x404 is 1028 and 0x405
    // is 1029, the same two as in the chat row.
    static const std::vector<CaptionCase> all = {
        {"rankings_might",
         {{"rank_layer_layout/layer_tag_0_1", 1024}, {"rank_layer_layout/layer_tag_1_0", 1025}}},
        {"friends", {{"friend_main_layer/type_0_1", 1024}, {"friend_main_layer/type_1_0", 1025}}},
        {"forging",
         {{"forging_layer/tag_0_1", 1024}, {"forging_layer/tag_1_0", 1025}, {"forging_layer/button_compos"}}},
        {"market", {{"market_layer/layer_tag_0_1", 1024}, {"market_layer/layer_tag_1_0", 1025}}},
        {"mall", {{"store_layer/tag_0_1", 1024}, {"store_layer/tag_1_0", 1025}}},
        {"treasure_hunt", {{"treasure_layer/tag_0_1", 1024}, {"treasure_layer/tag_1_0", 1025}}},
        {"battle_shop", {{"battle_shop_layer/tag_0_1", 1024}}},
        {"guild_info", {{"guild_layer_info/layer_tag_0_1"}, {"guild_layer_info/layer_tag_1_0", 1025}}},
        {"bag", {{"bag_layer_layout/tag_btn_0_1"}, {"bag_layer_layout/tag_btn_1_0", 1025}}},
        {"character", {{"role_layer/tag_btn_0_1"}, {"role_layer/tag_btn_1_0", 1025}}},
        {"chat", {{"state_1_1", 1028}, {"state_0_0", 1029}}},
        {"settings", {{"setting_layer/btn_0_1", 0x404}, {"setting_layer/btn_1_0", 0x405}}},
        {"reinforce",
         {{"reinforce_layer/view_tag_0_1"},
          {"reinforce_layer/view_tag_1_0", 1025},
          {"reinforce_layer/item_tag_0_1", {}, false},
          {"reinforce_layer/item_tag_1_0", 1025, false},
          {"panel_0/btn_reinforce", {}, false}}},
        {"inherit", {{"panel_1/btn_inherit", {}, false}}},
        {"refine", {{"panel_2/up_btn", {}, false}}},
        {"evolve", {{"panel_3/btn_evolution", {}, false}}},
        {"synthesis", {{"synthesis_layer_ui/item_tag_0_1"}, {"synthesis_layer_ui/btn_synthesis", {}, false}}},
        {"mount", {{"mount_layer/btn_0", {}, false}, {"mount_layer/btn_1", {}, false}}},
        {"divine_artifact", {{"super_equip_layer/upgrade_btn", {}, false}}},
        {"guild_log", {{"panel_4/btn_0"}}},
    };
    return all;
}

// A name that the window table lacks throws with that name in the message, so a renamed window
// shows up as a failure and is not passed over.
const harness::WindowCase& windowNamed(const std::string& name) {
    for (const harness::WindowCase& window : harness::allWindows()) {
        if (window.name == name) return window;
    }
    throw std::invalid_argument("no window " + name);
}

class Captions : public WindowTour, public testing::WithParamInterface<const CaptionCase*> {};

TEST_P(Captions, FollowTheirWindow) {
    const harness::WindowCase& window = windowNamed(GetParam()->window);
    reach(window.place);
    ASSERT_TRUE(open(window));
    // The two ASSERTs end the test before a null pointer is used, while a wrong colour or outline
    // only notes a failure, so the remaining captions of the window are still checked.
    for (const Caption& expected : GetParam()->captions) {
        engine::Node* look = game.find(expected.widget);
        ASSERT_TRUE(look) << expected.widget;
        const engine::Text* caption = captionOf(*look);
        ASSERT_TRUE(caption) << expected.widget;
        const engine::Color color =
            expected.color ? ColorMgr::Inst()->GetColor(*expected.color) : engine::kWhite;
        EXPECT_EQ(caption->color(), color) << expected.widget;
        // Only the presence of an outline is compared: a width of 1 and one of 3 both count as
        // outlined.
        EXPECT_EQ(caption->outlineWidth() > 0, expected.outlined) << expected.widget;
    }
}

std::vector<const CaptionCase*> rows() {
    std::vector<const CaptionCase*> all;
    // The loop variable must stay a reference. The address of a copy would dangle as soon as the
    // loop moved on.
    for (const CaptionCase& row : cases()) all.push_back(&row);
    return all;
}

// The window's name becomes the name of the test, so it may appear in one row only and must
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, Captions, testing::ValuesIn(rows()),
                         [](const auto& info) { return info.param->window; });

}  // namespace
