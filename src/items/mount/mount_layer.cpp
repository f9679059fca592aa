/*
 * Shows the mount's current grade beside the next one, with its stars, its experience bar and the
 * experience item. init() loads the layout, swaps some of its placeholders for labels and stars
 * made here and keeps pointers to them. UpdateLayer() later writes the figures from MountMgr
 * through those pointers, so it needs a finished init(). The feed button only sends a request and
 * changes nothing on the window itself.
 */
#include "items/mount/mount_layer.h"

#include <fmt/format.h>

#include "base/log.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "items/mount/mount_mgr.h"
#include "items/records/player_item_controller.h"

using namespace engine;

namespace {

// Its own, since the settings tabs hold 300 to 302.
constexpr int kFirstDescriptionString = 1200;
constexpr int kFirstButtonString = 1210;
constexpr int kFirstUseString = 1220;
constexpr int kFirstRowString = 1230;
constexpr Color kRowColor{239, 175, 85};
constexpr float kRowFontSize = 22;
constexpr int kStatRows = 5;
// What a full bar is set to: 100 percent becomes 99.99, and 50 percent 49.995.
constexpr float kFullBar = 99.99f;
enum ButtonTag { kFeed = 0, kOther = 1 };
// What a feed asks for: the fodder's kind and one of it.
constexpr int kFodderKind = 31;
constexpr int kOneFodder = 1;

std::string picture(std::string_view name) {
    return uiImage(std::string("layers_ui/mount_layer/").append(name));
}

// Anchored at its top left corner, so addColumn() can place rows by their upper edge and put a
// value right after its title.
Text* rowLabel(Node& parent, std::string_view text) {
    auto* label = parent.add<OutLineLabel>(text, kRowFontSize, kRowColor, 0.1f);
    label->setAnchor({0, 1});
    return label;
}

}  // namespace

bool MountLayer::init() {
    Widget* root = addLayout(*this, "mount_layer");
    if (!root) return false;
    Widget* window = root->get("mount_layer");
    window->get("button_close")->onTap([] { MountMgr::Inst()->CloseMountLayer(); });
    replaceDescriptions(*window);
    for (int tag : {kFeed, kOther}) {
        Widget* button = window->get(numbered("btn_", tag));
        button->setTag(tag);
        setPlainCaption(*button, tr(kFirstButtonString + tag));
        button->onTap([this, tag] { FuncBtnCallBack(tag); });
    }
    addUseLines(*window);
    for (int column = 0; column < 2; ++column)
        addColumn(column, *window->get<ScrollView>(numbered("property_", column)));
    addStars(*window, window->get("property_0")->width() * 0.15f);
    expBar_ = window->get<Bar>("exp_bar");
    expBar_->setPercent(0);
    Widget* itemHolder = window->get("item_bg");
    expItem_ = itemHolder->add<Image>(uiImage("public_ui/p_alpha"));
    expItem_->setPosition({itemHolder->width() / 2, itemHolder->height() / 2});
    // Writes through stars_, so it has to follow addStars(); the window starts with no stars
    // showing.
    SetStarNum(0, 0);
    return true;
}

void MountLayer::replaceDescriptions(Widget& root) {
    for (int i = 0; i < 3; ++i) {
        auto* marker = root.get<Text>(numbered("desc_", i));
        auto* label = marker->parent()->add<OutLineLabel>(tr(kFirstDescriptionString + i), marker->fontSize(),
                                                          marker->color());
        label->place(marker->position(), marker->anchor());
        label->setZ(2);
        // Removed last, because the new label takes its parent, size, colour, position and anchor
        // from it.
        marker->removeFromParent();
    }
}

void MountLayer::addUseLines(Widget& root) {
    for (int i = 0; i < 2; ++i) {
        auto* line = root.get<Text>(numbered("use_desc_", i));
        line->setText(tr(kFirstUseString + i));
        line->setAnchor({0, 0.5f});
        auto* value = line->parent()->add<OutLineLabel>("0", line->fontSize(), line->color());
        value->setName(numbered("use_value_", i));
        // The line's width depends on its text, which is therefore set first. With the anchor at
        // the left edge, position plus width is where the value begins.
        value->place(line->position() + Vec2(line->width(), 0), {0, 0.5f});
        useValues_[i] = value;
    }
}

void MountLayer::addColumn(int column, ScrollView& view) {
    const float rowHeight = Text("0", kRowFontSize).height();
    // At least as high as the view, so that a few rows still begin at its top. Rows count down
    // from the upper edge: with height 300 and rows of 30, row 2 lies at 240.
    const float height = std::max(rowHeight * kRows, view.height());
    view.setInnerSize({view.width(), height});
    for (int row = 0; row < kRows; ++row) {
        Text* title = rowLabel(view, tr(kFirstRowString + row));
        title->setPosition({view.width() * 0.05f, height - row * rowHeight});
        Text* value = rowLabel(view, "");
        value->setPosition(title->position() + Vec2(title->width(), 0));
        values_[column][row] = value;
    }
}

void MountLayer::addStars(Widget& root, float step) {
    Widget* first = root.get("star_bg_0");
    for (int i = 0; i < kStarSlots; ++i) {
        auto* background = first->parent()->add<Image>(picture("mount_star_bg"));
        background->setPosition(first->position() + Vec2(i * step, 0));
        auto* star = background->add<Image>(picture("mount_star"));
        star->setPosition({background->width() / 2, background->height() / 2});
        stars_[i] = {background, star};
    }
    // It gives each slot its parent and position, so it goes only once the loop is done.
    first->removeFromParent();
}

// Counts turn into indexes below them: 3 slots with 2 lit show backgrounds 0 to 2 and stars 0 and
// 1. A count above kStarSlots just shows them all.
void MountLayer::SetStarNum(int slots, int lit) {
    for (int i = 0; i < kStarSlots; ++i) {
        stars_[i].background->setVisible(i < slots);
        stars_[i].star->setVisible(i < lit);
    }
}

void MountLayer::FuncBtnCallBack(int tag) {
    if (tag == kFeed) MountMgr::Inst()->Send_MSG_CS_MOUNT_USE_EXP(kFodderKind, kOneFodder);
}

void MountLayer::UpdateLayer() {
    using Data = MountMgr::MountData;
    const MountMgr* mount = MountMgr::Inst();
    for (int column = 0; column < 2; ++column) {
        // Column 0 is the current grade and column 1 the one after it. Without a record the column
        // keeps the text it had.
        const Data* data = mount->record(mount->grade() + column);
        if (!data) continue;
        for (int row = 0; row < kStatRows; ++row) {
            // A stat takes two words, low and high: row 1 reads kFirstStat + 2 and + 3. From row 5
            // on a row takes one word, so row 6 reads kFirstPercent + 1.
            const int low = data->word(Data::kFirstStat + 2 * row),
                      high = data->word(Data::kFirstStat + 2 * row + 1);
            values_[column][row]->setText(fmt::format("{} -- {}", low, high));
        }
        for (int row = kStatRows; row < kRows; ++row)
            values_[column][row]->setText(
                fmt::format("{}%", data->word(Data::kFirstPercent + row - kStatRows)));
    }

    const Data* current = mount->record(mount->grade());
    if (!current) return;
    SetStarNum(current->word(Data::kStarSlots), mount->starsLit());
    // The goal of the grade lies in word grade + 1; one outside the record reads as 0, which fills nothing.
    expBar_->setPercent(percentOf(mount->experience(), current->word(mount->grade() + 1)) / 100 * kFullBar);

    // The record holds the item's id plus one: 201 stands for item 200.
    const int expItem = current->word(Data::kExpItem) - 1;
    useValues_[0]->setText(std::to_string(playerItemController::Inst()->GetBagItemCountByTypeID(expItem)));
    useValues_[1]->setText(std::to_string(current->word(Data::kExpItemNumber)));
    if (const auto* type = ItemDataMgr::Inst()->FindItemDataByID(expItem)) {
        expItem_->setImage(itemIconPath(type->icon));
        expItem_->useImageSize();
    } else {
        base::logInfo("mount exp item cannot find!");
    }
}
