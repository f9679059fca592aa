/*
 * Fills the teleport window from TransferMgr's table. init clones a row model for each area, and
 * fillRow adds a clone of the item model for each destination in it. A destination open to the
 * player gets a button that sends the request, while a locked one is greyed. The player's levels
 * are read while the window is built, so a later change does not alter the items already made.
 */
#include "hud/teleport/transfer_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "hud/main/main_item_mgr.h"
#include "hud/teleport/transfer_mgr.h"
#include "world/auto/robot_operate.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kClosedText = 5200;
constexpr int kLevelNeededText = 5201;

constexpr Size kUntitledRowSize{1000, 186};
constexpr Color kUsableColor{255, 241, 150};
constexpr Color kLockedColor{144, 144, 144};
constexpr Color kVipColor{255, 186, 0};

std::string transferImage(std::string_view name) {
    return uiImage("layers_ui/transfer_layer/" + std::string(name));
}

// Closes the window without waiting for the server. An answer that has a text appears later as a
// hint from TransferMgr.
void TransferFun(int destinationId) {
    TransferMgr::inst()->Send_MSG_CS_TRANSFER_REQUEST(destinationId);
    TransferMgr::inst()->CloseTransferLayer();
    robotOperate::Inst()->EnableRobotRun(false);
    mainItemMgr::Inst()->ShowAutoActionHint(mainItemMgr::kAutoNone);
}

void write(Widget& item, std::string_view label, std::string_view text, Color color) {
    auto* widget = item.get<Text>(label);
    widget->setText(text);
    widget->setColor(color);
}

void showUsable(Widget& item, const transferBaseItem& destination, int index) {
    write(item, "name", destination.name, kUsableColor);
    write(item, "level", destination.text, kUsableColor);
    // Area 2 and index 1 give the pictures transfer210 and transfer211.
    const std::string picture = base::format("transfer%d%d", destination.area, index);
    auto* button = item.get<Button>("button");
    button->setImages(transferImage(picture + "0"), transferImage(picture + "1"));
    button->onTap([id = destination.id] { TransferFun(id); });
}

// The text names the first reason that applies, closed before level, but the picture depends on
// the VIP level alone. For a player of level 30 without VIP, a destination that needs level 50 and
// VIP 2 shows the red level text and a VIP lock with a 2 on it.
void showLocked(Widget& item, const transferBaseItem& destination, const PlayerSample& player) {
    write(item, "name", destination.name, kLockedColor);
    if (!destination.enabled) {
        write(item, "level", tr(kClosedText), kRed);
    } else if (player.level < destination.level) {
        write(item, "level", std::to_string(destination.level) + tr(kLevelNeededText), kRed);
    } else {
        write(item, "level", destination.text, kLockedColor);
    }

    const bool needsVip = player.vipLevel < destination.vipLevel;
    auto* button = item.get<Button>("button");
    button->removeAllChildren();
    button->setImages(transferImage(needsVip ? "transfer_locked_vip" : "transfer_locked_level"));
    if (needsVip)
        button->add<Text>(std::to_string(destination.vipLevel), 20, kVipColor)->setPosition({65, 43});
}

void initItem(Widget& item, const transferBaseItem& destination, int index) {
    const PlayerSample& player = *PlayerPropertyMgr::Inst()->GetSample();
    item.setName(numbered("destination_", destination.id));
    // Items stand 160 apart, so index 0 is at x 15 and index 2 at x 335.
    item.setPosition({160 * index + 15, 50});
    if (destination.isUsableBy(player)) {
        showUsable(item, destination, index);
    } else {
        showLocked(item, destination, player);
    }
}

void fillRow(Widget& row, int area, const Widget& itemModel) {
    const TransferMgr& table = *TransferMgr::inst();
    row.get<Image>("titleBgText")
        ->setImage(transferImage(numbered("titleArea", table.getItemListType(area))));
    const bool continues = table.IsListItemContinue(area);
    row.get("titleBg")->setVisible(!continues);
    if (continues) row.setSize(kUntitledRowSize);
    // getBaseItem returns null past the area's last destination, and that ends the loop.
    for (int index = 0; const auto* destination = table.getBaseItem(area, index); ++index) {
        initItem(*row.addChild(itemModel.clone()), *destination, index);
    }
}

}  // namespace

bool TransferLayer::init() {
    Widget* root = addLayout(*this, "transfer");
    if (!root) return false;
    root->get("close")->onTap([] { TransferMgr::inst()->CloseTransferLayer(); });

    Widget* rowModel = root->get("tempCell");
    Widget* itemModel = root->get("item");
    auto* list = root->get<ListView>("listView");
    // The count is the number of areas in the table, so the loop reaches them all only if they are
    // numbered from 0 without gaps.
    for (int area = 0; area < TransferMgr::inst()->areaCount(); ++area) {
        fillRow(*list->pushItem(rowModel->clone()), area, *itemModel);
    }
    // The models go last, since every row and item is cloned from them.
    rowModel->removeFromParent();
    itemModel->removeFromParent();
    return true;
}
