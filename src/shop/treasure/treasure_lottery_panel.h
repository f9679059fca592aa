// The lottery tab of the treasure window: a ring of 18 prizes round the draw buttons, a running light that
// stops on each prize of a draw, the prizes won, and the ticker of what others won.
#pragma once

#include <array>
#include <string>

#include "common/windows/base_panel.h"
#include "shop/treasure/treasure_protocol.h"

class GoodsItem;
class actorSequenceFrameAnim;

class TreasureLotteryPanel : public BasePanel {
public:
    explicit TreasureLotteryPanel(engine::Widget& layout) : BasePanel(layout) {}
    ~TreasureLotteryPanel() override;

    // The "short animation" setting.
    static bool isSpeedUp();

    bool init() override;
    // Each time the tab is selected.
    void UpdatePanelView() override;
    void UpdateWealth();
    void UpdateCost();
    void SetLotteryBtnState(bool on);
    void SetTreasureBagAni(bool on);
    // Plays the manager's last result.
    void PlayAni(bool speedUp);
    void AddPromptItem(const std::string& name, int typeId);
    // Scrolls the ticker to its end a moment later, once however many rows come meanwhile.
    void refreshAddPromptItem();

    int highlightedSlot() const { return highlighted_; }

private:
    void initRing();
    void initItems();
    void LotteryBtnCallBack(int tag);
    void askToRecharge();
    void SpeedUpCallBack();

    void SetItemsBright(int slot, bool forward);
    void dimRing();
    void PlayOnceEffect(int target);
    void scheduleCallBack();
    void StopOnceEffect();
    void PlayTenthEffect();
    void scheduleTenthCallBack();
    void ShowAddReward(int index);
    void PlayFastAni(int index);
    void PlayFastFlyToBag(engine::Node& icon, int index);
    void AddOwnAwardItem(int typeId);
    // Null for an item type that the table lacks.
    engine::Ref<engine::Widget> makeRow(const engine::Widget& model, int typeId) const;
    static void appendAndScroll(engine::ListView& list, const engine::Ref<engine::Widget>& row);

    engine::Widget* func_ = nullptr;
    std::array<GoodsItem*, treasure::kRingSize> cells_{};
    int highlighted_ = 0;
    engine::ListView* awards_ = nullptr;
    engine::ListView* prompts_ = nullptr;
    engine::Widget* awardModel_ = nullptr;
    engine::Widget* promptModel_ = nullptr;
    std::array<engine::Widget*, 3> descriptions_{};
    std::array<engine::Text*, 5> values_{};
    std::array<engine::Widget*, 2> drawButtons_{};
    engine::Widget* bagButton_ = nullptr;
    engine::Widget* speedUpButton_ = nullptr;
    engine::Widget* speedUpIcon_ = nullptr;
    actorSequenceFrameAnim* bagAnimation_ = nullptr;
    int steps_ = 0;
    int target_ = 0;
    int prizeIndex_ = 0;
    bool scrollPending_ = false;
};
