// A character as the stand-in keeps it while it runs. Modules hang their own state on it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace standin {

struct Role {
    int id = 0;  // Its actor id in the world.
    std::string name;
    int job = 0;  // 0 warrior, 1 wizard, 2 taoist.
    int sex = 0;  // 0 male, 1 female.
    int level = 1;
    int created = 0;  // Seconds since the epoch.
    // The ready-made role of an account, which modules stock so that every window has something to show.
    bool veteran = false;
    bool hasPlayed = false;

    // A module's data for this role, default-constructed on first use: role.state<Bag>().items
    template <class T>
    T& state() {
        auto& slot = states[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    std::map<std::type_index, std::shared_ptr<void>> states;
};

}  // namespace standin
