// The window of an open trade: the bag on three pages, five slots a side, both names and levels, the money
// each side offers, and the button that locks the own side and then confirms. It draws the trade that
// `TradingMrg` holds, whose slots change only on the server's answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/kit/paged_grid.h"
#include "engine/scene/node.h"
#include "engine/ui/edit_box.h"

class GoodsItem;
class OutLineLabel;

class TradingLayer : public engine::Layer {
public:
    // What ChangeMonry changes.
    enum MoneyChange { kResetOwnMoney = 1, kOwnMoney = 2, kPartnerMoney = 3 };

    bool init() override;

    void UpdateTradingNmae(int ownCoins, int tradeCost, std::string_view partnerName);
    // Each draws a change of the manager's cells, given by their indexes there.
    void UpdateTradingThingImage(int ownSlot, int bagCell);
    void RemoveSuccessful(std::optional<int> ownSlot, std::optional<int> bagCell);
    void UpdateTradingOther(int partnerSlot);
    void RemoveOtherSuccessful(int partnerSlot);
    void ChangeMonry(int kind, int value, int value2);
    // A side was locked: the own one or the partner's.
    void UpdateTradingState(bool ownSide);
    // A step was refused: the lock button works again while the own side is open.
    void lockRefused();

private:
    void bindWidgets(engine::Widget& panel);
    void addMoneyBoxes(engine::Widget& panel);
    void addTradeSlots(engine::Widget& panel);
    void addBagPages(engine::PageView& pages);
    GoodsItem* addCell(int index, engine::Node& parent, engine::Vec2 position, int z);
    void bindCell(int index, GoodsItem& cell);
    void Updatebackpack();
    void showSlot(int index);

    void onTapSlot(int index);
    void onHoldSlot();
    void CloseButtonBackcall(int tag);
    void onMoneyBox(engine::EditBox& box, engine::EditBox::Event event);
    void editBoxReturn(engine::EditBox& box);
    void PageEventCallBack(int page);
    void UpdateOtherIsOk();

    engine::Text* partnerLevel_ = nullptr;
    engine::Text* ownLevel_ = nullptr;
    engine::Text* partnerName_ = nullptr;
    engine::Text* ownName_ = nullptr;
    engine::Widget* lockButton_ = nullptr;
    OutLineLabel* lockLabel_ = nullptr;
    engine::Text* isFriend_ = nullptr;
    engine::Text* cost_ = nullptr;
    engine::Text* coins_ = nullptr;
    engine::EditBox* hiddenBox_ = nullptr;
    engine::EditBox* moneyBox_ = nullptr;
    // The own box's text when its editing began, and whether its end already offered what was typed.
    std::string amountBefore_;
    bool offeredOnEnd_ = false;
    std::vector<engine::CheckBox*> pageBoxes_;
    engine::Text* bagCount_ = nullptr;
    engine::PageView* pages_ = nullptr;
    PagedGrid bag_;
    // The cells of the manager's slots, by the same index.
    std::vector<GoodsItem*> cells_;
    engine::Widget* partnerMask_ = nullptr;
    engine::Widget* ownMask_ = nullptr;
    engine::Text* ownMoney_ = nullptr;
    engine::Text* partnerMoney_ = nullptr;
    engine::Text* ownIngots_ = nullptr;
};
