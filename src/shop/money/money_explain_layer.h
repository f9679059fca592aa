// Where one currency is earned: its icon and name above links to the windows that give it.
#pragma once

#include "engine/scene/node.h"

enum class MoneyType;

class MoneyExplainLayer : public engine::Layer {
public:
    explicit MoneyExplainLayer(MoneyType type) : type_(type) {}
    bool init() override;

private:
    MoneyType type_;
};

// The picture of a currency in both windows.
std::string moneyIconImage(MoneyType type);
