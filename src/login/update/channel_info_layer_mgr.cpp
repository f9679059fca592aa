/*
 * Loads the logo table and its textures when the singleton is created, then plays the logos
 * through one shared layer. The end of each fade sequence advances the index and starts the next
 * logo; an index past the end releases the textures and calls back the caller. The layer needs a
 * parent before the logos can be seen.
 */
#include "login/update/channel_info_layer_mgr.h"

#include "base/log.h"
#include "common/util/text_table.h"
#include "engine/render/texture.h"

namespace {

constexpr int kLayerZ = 99;

std::string spliceTextureKey(const std::string& fileName) {
    return "android/zhcn/ui/ui/layers_ui/channel_info_layer/" + fileName;
}

}  // namespace

ChannelInfoLayerMgr* ChannelInfoLayerMgr::inst() {
    return base::singleton<ChannelInfoLayerMgr>();
}

ChannelInfoLayerMgr::ChannelInfoLayerMgr() : layer_(engine::make<ChannelInfoLayer>()) {
    g_loadtxt(dataTablePath("channel_info.txt"), '#', [this](const base::Fields& row) {
        auto texture = engine::textures::load(spliceTextureKey(row.text(0)));
        // A logo without a picture is listed all the same and keeps its time in the sequence.
        if (!texture) base::logInfo(row.text(0) + " addimage faild!!!");
        logos_.push_back({row.text(0), row.real(1), row.real(2), row.real(3), std::move(texture)});
    });
}

void ChannelInfoLayerMgr::setAttachParent(engine::Node* parent) {
    if (parent) parent->addChild(layer_, kLayerZ);
}

void ChannelInfoLayerMgr::showAction(std::function<void()> onFinished) {
    onFinished_ = std::move(onFinished);
    // This only logs; showCurrent then finds no logo at index 0 and goes straight to the end.
    if (logos_.empty()) base::logInfo("no logo show -->skip");
    current_ = 0;
    showCurrent();
}

const ChannelInfo* ChannelInfoLayerMgr::getChannelInfoByIdx(size_t index) const {
    return index < logos_.size() ? &logos_[index] : nullptr;
}

void ChannelInfoLayerMgr::showCurrent() {
    const ChannelInfo* logo = getChannelInfoByIdx(current_);
    if (!logo) return allShowFinnish();
    layer_->doAction(*logo, [this] { curShowFinnish(); });
}

void ChannelInfoLayerMgr::curShowFinnish() {
    ++current_;
    showCurrent();
}

void ChannelInfoLayerMgr::allShowFinnish() {
    // Empties the list before the callback, so a later showAction finishes at once.
    unloadRes();
    onFinished_();
}

void ChannelInfoLayerMgr::unloadRes() {
    // The key must be built as it was for loading, or it would name another texture.
    for (const auto& logo : logos_) engine::textures::forget(spliceTextureKey(logo.fileName));
    logos_.clear();
}
