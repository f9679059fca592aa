// Internal: a list of things to call that the calls themselves may add to and take from.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/stage.h"

namespace engine {

// An entry leaves by setting its `ended`. It stays valid until the frame in which it is swept out ends, so
// its callback can end it while running.
template <class Entry>
class Roster {
public:
    Entry* add(Entry entry) { return entries_.emplace_back(std::make_shared<Entry>(std::move(entry))).get(); }

    // In the order of adding. Entries added meanwhile wait for the next round.
    template <class Visit>
    void forEach(Visit visit) {
        ++depth_;
        for (size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (Entry& entry = *entries_[i]; !entry.ended) visit(entry);
        }
        if (--depth_ == 0) sweep();
    }

private:
    // Destroying a callback can run any destructor, so that is left to the end of the frame.
    void sweep() {
        for (auto& entry : entries_) {
            if (entry->ended) stage::keepUntilFrameEnd(std::move(entry));
        }
        std::erase(entries_, nullptr);
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int depth_ = 0;
};

}  // namespace engine
