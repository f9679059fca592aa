// The server's side of one feature. Each lives in modules/ and has a line in modules/all_modules.cpp.
//
//     class PetModule : public Module {
//     public:
//         explicit PetModule(Realm& realm) : Module(realm) {
//             on(kFeedPet, &PetModule::feed);
//             command("pet", "KIND: gives a pet", [](Player& player, const base::Fields& words) { ... });
//         }
//         void onEnter(Player& player) override { player.send({.id = kPetList, .records = ...}); }
//
//     private:
//         void feed(Player& player, const Request& request);
//     };
#pragma once

#include <functional>
#include <string>

#include "base/text.h"
#include "standin/server/player.h"

namespace standin {

class Realm;

using Handler = std::function<void(Player&, const Request&)>;
// The words are those after the command's name.
using Command = std::function<void(Player&, const base::Fields& words)>;

class Module {
public:
    explicit Module(Realm& realm) : realm_(realm) {}
    virtual ~Module() = default;

    // The hooks run module by module, in the order of the list.
    // Once for a role, before any module's first onEnter: the place to stock its state.
    virtual void onFirstEnter(Role&) {}
    virtual void onEnter(Player&) {}
    virtual void onLeave(Player&) {}
    virtual void tick(Player&, float /*seconds*/) {}

protected:
    Realm& realm() const { return realm_; }

    // Several modules may serve one id, such as the NPC commands; each of them sees every request.
    void on(int id, Handler handler);
    template <class Derived>
    void on(int id, void (Derived::*handler)(Player&, const Request&)) {
        on(id, std::bind_front(handler, static_cast<Derived*>(this)));
    }

    // A console command, which runs once for each player in the world.
    void command(std::string name, std::string help, Command action);

private:
    Realm& realm_;
};

}  // namespace standin
