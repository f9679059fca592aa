/*
 * Counts overlapping busy periods and keeps one layer as the stage overlay for as long as one is
 * open or a pre-download runs. Each SetLoading needs its DidLoading, unless a reset ends them all.
 */
#include "common/loading/loading_mgr.h"

#include "common/loading/loading_layer.h"
#include "common/util/text_table.h"
#include "engine/scene/stage.h"
#include "engine/time/clock.h"

using namespace engine;

LoadingMgr::LoadingMgr() : layer_(make<LoadingLayer>()) {
    loadConfig();
}

void LoadingMgr::SetLoading(LoadingType type) {
    if (!layer_) return;
    if (!isShown()) stage::setOverlay(layer_);
    // A spinner asked for during the pre-download is counted but does not replace the full-screen
    // view.
    const bool keepsFullScreen = isPreDownloading() && type_ == LoadingType::FullScreen;
    if (!keepsFullScreen) {
        type_ = type;
        layer_->switchTo(type);
    }
    if (type_ == LoadingType::FullScreen) randomShowTips();
    ++count_;
}

void LoadingMgr::DidLoading(bool reset) {
    if (!layer_) return;
    count_ = reset ? 0 : count_ - 1;
    // After two starts, the first end leaves 1 and the overlay stays; the second leaves 0 and
    // takes it down. During a pre-download it stays even at 0, until a later call finds the
    // download over.
    if (count_ >= 1 || isPreDownloading()) return;
    count_ = 0;
    stage::setOverlay(nullptr);
}

bool LoadingMgr::isShown() const {
    return layer_ && stage::overlay() == layer_.get();
}

void LoadingMgr::SetLoadintExp(float percent) {
    if (layer_) layer_->setProgress(percent);
}

void LoadingMgr::SetTips(std::string_view text) {
    if (layer_) layer_->setTip(text);
}

void LoadingMgr::randomShowTips() {
    if (!tips_.empty()) SetTips(tips_[random::between(0, static_cast<int>(tips_.size()) - 1)]);
}

void LoadingMgr::loadConfig() {
    g_loadtxt(dataTablePath("login_tips.txt"), '#',
              [this](const base::Fields& row) { tips_.push_back(row.text(0)); });
}
