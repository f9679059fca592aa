// A realm of the stand-in with the named modules, added in that order, and a role that speaks to it without a
// socket, through a link that keeps what the realm sends.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "standin/recording_link.h"
#include "standin/server/realm.h"

namespace standin {

// The baked trees beside the test program, for the modules that read maps and tables.
inline Folders bakedFolders() {
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return {(build / "resources").string(), (build / "served").string()};
}

template <class... Modules>
class RealmTest : public testing::Test {
protected:
    explicit RealmTest(Role role = {.id = 7, .name = "Tester", .level = 40}, Folders folders = {})
        : realm(std::move(folders)), player(link, std::make_shared<Role>(std::move(role))) {
        (realm.template add<Modules>(), ...);
    }

    // Hands the realm a request of that player, and gives back what the realm sent in answer.
    const std::vector<Request>& ask(const Request& request, Player& from) {
        link.sent.clear();
        realm.handle(from, request);
        return link.sent;
    }
    const std::vector<Request>& ask(const Request& request) { return ask(request, player); }

    // The messages of that id among those sent since the last request.
    std::vector<Request> sent(int id) const {
        std::vector<Request> found;
        std::ranges::copy_if(link.sent, std::back_inserter(found),
                             [&](const Request& r) { return r.id == id; });
        return found;
    }

    // The last message of that id that the request brought, or an empty one.
    Request answer(const Request& request, int id, Player& from) {
        ask(request, from);
        const auto found = std::ranges::find(link.sent | std::views::reverse, id, &Request::id);
        return found == (link.sent | std::views::reverse).end() ? Request{} : *found;
    }
    Request answer(const Request& request, int id) { return answer(request, id, player); }

    RecordingLink link;
    Realm realm;
    Player player;
};

}  // namespace standin
