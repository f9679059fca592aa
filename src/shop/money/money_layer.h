// The overview of the player's currencies: a row for each listed one, with its amount and a button that
// leads to where it is spent.
#pragma once

#include "engine/scene/node.h"

struct MoneyData;

class MoneyLayer : public engine::Layer {
public:
    bool init() override;
    // Rebuilds the rows from the amounts that the manager last read.
    void UpdataLayer();

private:
    void addRow(const MoneyData& data);
    static void OnClickedUseBtnCallback(int type);

    engine::ListView* list_ = nullptr;
    engine::Widget* rowModel_ = nullptr;
};
