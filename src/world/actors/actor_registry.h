// The index of one kind of actor by id. It owns none of them: the controllers enter and remove them.
#pragma once

#include <map>
#include <vector>

template <class Actor>
class ActorRegistry {
public:
    using List = std::vector<Actor*>;

protected:
    static constexpr int kDone = 1;
    static constexpr int kNoActor = -1;

    Actor* find(int id) const {
        const auto found = actors_.find(id);
        return found != actors_.end() ? found->second : nullptr;
    }

    // Those that pass the test, by ascending id.
    template <class Test>
    List select(Test passes) const {
        List found;
        for (const auto& [id, actor] : actors_) {
            if (passes(*actor)) found.push_back(actor);
        }
        return found;
    }

    List all() const {
        return select([](const Actor&) { return true; });
    }

    std::map<int, Actor*> actors_;
};
