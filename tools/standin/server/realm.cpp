/*
 * Keeps the world's modules and players and carries requests, ticks and console lines to the code
 * the modules registered. Modules are owned here, but players are borrowed: each must be taken out
 * with leave() before it is destroyed. Everything runs directly in the caller's call, and hooks
 * run in the order the modules were added.
 */
#include "standin/server/realm.h"

#include <fmt/format.h>

#include "base/files.h"
#include "base/log.h"
#include "engine/time/clock.h"

namespace standin {

Realm::Realm(Folders folders) : folders_(std::move(folders)), start_(engine::clock::seconds()) {}

std::tm Realm::today() const {
    const auto seconds = static_cast<std::time_t>(now());
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string stamp(long long seconds) {
    const auto moment = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&moment, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 11 print as 2026-12.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                       local.tm_hour, local.tm_min);
}

std::optional<std::string> Realm::readResource(const std::string& path) const {
    // The resources tree wins when both have the file; the served tree is read only if the first
    // read fails.
    auto content = base::readFile(folders_.resources + "/" + path);
    return content ? content : base::readFile(folders_.served + "/" + path);
}

void Realm::addHandler(int id, Handler handler) {
    // A multimap keeps equal keys in the order of insertion, so handlers of one id run in the
    // order they were registered.
    handlers_.emplace(id, std::move(handler));
}

void Realm::addCommand(std::string name, std::string help, Command action) {
    if (commands_.contains(name)) throw std::logic_error("two console commands are named " + name);
    commands_[std::move(name)] = {std::move(help), std::move(action)};
}

void Realm::enter(Player& player) {
    players_.push_back(&player);
    // exchange() returns the old flag while setting it, so the first-entry hooks run once per
    // role, however often it comes back.
    if (!std::exchange(player.role().hasPlayed, true)) {
        for (const auto& module : modules_) module->onFirstEnter(player.role());
    }
    for (const auto& module : modules_) module->onEnter(player);
}

void Realm::leave(Player& player) {
    // Removed before the hooks run, so onLeave() sees a player list without the one leaving.
    std::erase(players_, &player);
    for (const auto& module : modules_) module->onLeave(player);
}

void Realm::handle(Player& player, const Request& request) {
    const auto [first, last] = handlers_.equal_range(request.id);
    if (first == last) base::logDebug(fmt::format("stand-in: request {} ignored", request.id));
    for (auto entry = first; entry != last; ++entry) entry->second(player, request);
}

void Realm::tick(float seconds) {
    // The clock moves first, so modules read a now() that includes this step. It also moves while
    // nobody is in the world.
    time_ += seconds;
    // A hook must not call enter() or leave(), which would change the vector being walked.
    for (auto* player : players_) {
        for (const auto& module : modules_) module->tick(*player, seconds);
    }
}

std::string Realm::runCommand(std::string_view line) {
    const auto words = base::tokens(line, " \t\r");
    if (words.empty()) return {};
    const auto command = commands_.find(words.text(0));
    // Checked before the empty world, so the help can be had with no player present.
    if (command == commands_.end()) return help();
    if (players_.empty()) return "Nobody is in the world.\n";
    // Drops the command's name: "pet wolf 2" passes on "wolf" and "2".
    const base::Fields arguments({words.begin() + 1, words.end()});
    for (auto* player : players_) command->second.action(*player, arguments);
    return {};
}

std::string Realm::help() const {
    std::string text = "Commands:\n";
    for (const auto& [name, command] : commands_) text += fmt::format("  {:<10} {}\n", name, command.help);
    return text;
}

}  // namespace standin
