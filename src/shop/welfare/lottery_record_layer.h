// The turntable's winners list, above the welfare window.
#pragma once

#include "engine/scene/node.h"

class LotteryRecordLayer : public engine::Layer {
public:
    bool init() override;
    void InitInfo();

private:
    static void LookUpInfo(int typeId);

    engine::ListView* list_ = nullptr;
    engine::Widget* model_ = nullptr;
};
