// Shows the start-up logos of the logo table one after another.
#pragma once

#include <functional>
#include <vector>

#include "login/update/channel_info_layer.h"

class ChannelInfoLayerMgr {
public:
    static ChannelInfoLayerMgr* inst();
    ChannelInfoLayerMgr();

    void setAttachParent(engine::Node* parent);
    // `onFinished` runs after the last logo, or at once when there is none.
    void showAction(std::function<void()> onFinished);

private:
    // Null past the last.
    const ChannelInfo* getChannelInfoByIdx(size_t index) const;
    void showCurrent();
    void curShowFinnish();
    void allShowFinnish();
    void unloadRes();

    std::vector<ChannelInfo> logos_;
    size_t current_ = 0;
    engine::Ref<ChannelInfoLayer> layer_;
    std::function<void()> onFinished_;
};
