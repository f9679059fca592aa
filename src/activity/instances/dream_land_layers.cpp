/*
 * Two windows that draw the manager's stored figures: the running panel and the result. init looks
 * up the widgets and wires the buttons, and updataLayer fills in the texts, so the manager has to
 * store new figures before it calls updataLayer.
 */
#include "activity/instances/dream_land_layers.h"

#include "activity/instances/dream_land_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"

using namespace engine;

namespace {

constexpr int kMapText = 40400;
constexpr int kFirstFigureText = 40401;
constexpr int kTimeText = 40402;
constexpr int kThirdFigureText = 40403;

}  // namespace

bool DreamLandLeftLayer::init() {
    Widget* root = addLayout(*this, "magic_land_activity_left_panel");
    if (!root) return false;
    setSize(root->size());
    Widget* action = root->get("image_bg")->get("action");
    kills_ = action->get<Text>("killNum");
    total_ = action->get<Text>("totalNum");
    info_ = action->get<Text>("info");
    // This just opens the leave box; the player leaves once that is confirmed.
    action->get("close")->onTap([] { DreamLandMgr::inst()->CreateDreamLandExitLayer(); });
    return true;
}

void DreamLandLeftLayer::updataLayer() {
    const auto& info = DreamLandMgr::inst()->leftInfo();
    kills_->setText(std::to_string(info.kills));
    // The slash belongs to this text: 3 kills of 12 show as "3" and "/12" in two widgets.
    total_->setText("/" + std::to_string(info.total));
    info_->setText(tr(kMapText, info.map));
}

bool DreamLandResultLayer::init() {
    Widget* root = addLayout(*this, "magic_land_activity_result_panel");
    if (!root) return false;
    texts_ = root->get("hlsy_text_panel");
    // Closing dismisses the result alone: no leave message goes out and the panel of kills stays.
    root->get("close")->onTap([] { DreamLandMgr::inst()->CloseDreamLandResultLayer(); });
    // Leaves for good, so the panel of kills closes too. The handler's own window closes last, and
    // the handler captures nothing of the layer.
    root->get("btn")->onTap([] {
        auto* dreamLand = DreamLandMgr::inst();
        dreamLand->sendLeave();
        dreamLand->CloseDreamLandLeftLayer();
        dreamLand->CloseDreamLandResultLayer();
    });
    return true;
}

void DreamLandResultLayer::updataLayer() {
    const auto& result = DreamLandMgr::inst()->resultInfo();
    texts_->setVisible(true);
    texts_->get<Text>("hlsy_text1")->setText(tr(kFirstFigureText, result.first));
    texts_->get<Text>("hlsy_text2")->setText(tr(kTimeText, dream_land::clockText(result.seconds)));
    texts_->get<Text>("hlsy_text3")->setText(tr(kThirdFigureText, result.third));
}
