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
    void showLogo(size_t index);
    void allShowFinnish();
    void unloadRes();

    std::vector<ChannelInfo> logos_;
    engine::Ref<ChannelInfoLayer> layer_;
    std::function<void()> onFinished_;
};
