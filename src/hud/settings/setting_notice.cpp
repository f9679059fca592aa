/*
 * Lays out thirty identical sample rows in a scroll view and sets five column captions. makeRow
 * builds each row from four fixed texts and a switch, whose knob position is its only state.
 */
#include "hud/settings/setting_notice.h"

#include <array>

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"

using namespace engine;

namespace {

constexpr int kColumnCount = 5;
constexpr int kFirstColumnText = 345;
constexpr std::array kSampleRow{"Kill Monster", "Sunday", "19:00-21:00", "All"};

constexpr Rect kView{43, 57, 1032, 415};
constexpr int kRowCount = 30;
constexpr float kRowHeight = 41;
constexpr float kKnobOnX = 82;
constexpr float kKnobOffX = 35;

std::string pageImage(std::string_view name) {
    return uiImage(std::string("layers_ui/setting_layer_ui/").append(name));
}

Ref<Image> makeSwitch() {
    auto track = make<Image>(pageImage("setting_switchBG"));
    track->add<Text>("ON      OFF", 18)->setPosition(track->size().center());
    auto* knob = track->add<Image>(pageImage("setting_switch_knob"));
    knob->setPosition({kKnobOnX, track->height() / 2});
    // The exact float comparison works because the knob's x is only ever set to one of the two
    // constants.
    track->onTap([knob] { knob->setX(knob->position().x == kKnobOnX ? kKnobOffX : kKnobOnX); });
    return track;
}

Ref<Image> makeRow() {
    auto row = make<Image>(pageImage("setting_item_bar"));
    // Gives the centre of a column: 0.1 of the row's width for index 0 and 0.9 for index 4.
    const auto column = [&](int index) { return row->size().at((index + 0.5f) / kColumnCount, 0.5f); };
    int index = 0;
    for (const char* text : kSampleRow)
        row->add<Text>(text, 20, kBodyTextColor)->setPosition(column(index++));
    // After the four texts index is 4, the last column, so the sample row must stay one shorter
    // than kColumnCount.
    row->addChild(makeSwitch())->setPosition(column(index));
    return row;
}

}  // namespace

bool SettingNotice::init() {
    for (int index = 0; index < kColumnCount; ++index)
        layout().get<Text>(numbered("text_", index))->setText(tr(kFirstColumnText + index));

    auto* view = layout().add<ScrollView>(kView.size);
    view->setPosition(kView.origin);
    // Thirty rows of 41 make 1230 against a view height of 415, so about ten show at once.
    view->setInnerSize({kView.size.width, kRowCount * kRowHeight});
    for (int row = 0; row < kRowCount; ++row)
        view->addChild(makeRow())->place({0, row * kRowHeight}, kBottomLeft);
    return true;
}
