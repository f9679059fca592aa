/*
 * Passes a module's request handlers and console commands on to its realm, which stores and runs
 * them.
 */
#include "standin/server/module.h"

#include "standin/server/realm.h"

namespace standin {

void Module::on(int id, Handler handler) {
    realm_.addHandler(id, std::move(handler));
}

void Module::command(std::string name, std::string help, Command action) {
    realm_.addCommand(std::move(name), std::move(help), std::move(action));
}

}  // namespace standin
