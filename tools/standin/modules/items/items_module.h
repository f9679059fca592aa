// Stocks a role's bag and answers wearing, using, discarding, arranging, selling and picking up.
#pragma once

#include "standin/modules/items/inventory.h"
#include "standin/server/module.h"

namespace standin {

class ItemsModule : public Module {
public:
    // Answers whether it took effect, which uses one of the stack up. `body` is that of the request.
    using Effect = std::function<bool(Player&, std::string_view body)>;

    explicit ItemsModule(Realm& realm);

    void onFirstEnter(Role& role) override;
    void onEnter(Player& player) override;

    const ItemTypes& types() const { return types_; }
    // Replaces what using an item of that type does. Without an effect, using it is refused. An effect that
    // does not use the item up leaves the stack as it is, for a later request to take it.
    void onUse(int type, Effect effect, bool usesUp = true) { effects_[type] = {std::move(effect), usesUp}; }
    // Uses one of a bag stack, or answers false.
    bool use(Player& player, int itemId, std::string_view body = {});

private:
    void addEffects();
    void addCommands();

    struct Use {
        Effect effect;
        bool usesUp = true;
    };

    ItemTypes types_;
    std::map<int, Use> effects_;
};

}  // namespace standin
