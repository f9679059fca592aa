// The panel that lists the other players in view. The world around it still takes touches.
#pragma once

#include "common/kit/row_list.h"
#include "engine/scene/node.h"

class NearTargetLayer : public engine::Layer {
public:
    bool init() override;

    void updataLayer();

private:
    RowList rows_;
};
