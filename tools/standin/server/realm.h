// The game world of the stand-in: its modules, the players in it, and the routing between the two.
#pragma once

#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "standin/server/module.h"

namespace standin {

// The two baked trees.
struct Folders {
    std::string resources;
    std::string served;
};

class Realm {
public:
    explicit Realm(Folders folders);

    template <class T>
    void add() {
        modules_.push_back(std::make_unique<T>(*this));
    }

    // Another module. In a constructor, only those earlier in the list exist.
    template <class T>
    T& module() const {
        for (const auto& candidate : modules_) {
            if (auto* found = dynamic_cast<T*>(candidate.get())) return *found;
        }
        throw std::logic_error(std::string("no module ") + typeid(T).name());
    }

    // A file of either tree, such as "android/zhcn/data_config/stditems.txt".
    std::optional<std::string> readResource(const std::string& path) const;
    const std::vector<Player*>& players() const { return players_; }
    // Seconds that the stand-in has been advanced by.
    double time() const { return time_; }
    // The realm's one calendar, in seconds since 1970: the client's clock when the realm began, moved on
    // with time(). Mails, log lines and the hours of activities all read it, so they agree with each other
    // and with the client.
    long long now() const { return start_ + static_cast<long long>(time_); }
    // The calendar's local date and hour.
    std::tm today() const;

    void addHandler(int id, Handler handler);
    void addCommand(std::string name, std::string help, Command action);

    void enter(Player& player);
    void leave(Player& player);
    // A request that no module serves is ignored.
    void handle(Player& player, const Request& request);
    void tick(float seconds);
    // Runs one console line and returns what to print.
    std::string runCommand(std::string_view line);

private:
    struct ConsoleCommand {
        std::string help;
        Command action;
    };

    std::string help() const;

    Folders folders_;
    std::vector<std::unique_ptr<Module>> modules_;
    std::multimap<int, Handler> handlers_;
    std::map<std::string, ConsoleCommand> commands_;
    std::vector<Player*> players_;
    double time_ = 0;
    long long start_;
};

// "2026-12-29 09:05", the local time of a moment of the calendar.
std::string stamp(long long seconds);

}  // namespace standin
