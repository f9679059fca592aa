// Every text that the player reads, by number.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/format.h"

class StringTable {
public:
    static StringTable* Inst();
    StringTable();

    // An unknown id is reported and gives the text of id 1, or "ERROR!" without that.
    const std::string& GetString(int id) const;

private:
    std::map<int, std::string> texts_;
};

const std::string& tr(int id);
// The id `base` moved by a number that the server chose, worked out wide: far outside the ids it names none.
int shiftedId(int base, int64_t offset);

// The text of `id` as the format of the arguments.
template <class First, class... More>
std::string tr(int id, const First& first, const More&... more) {
    return base::format(tr(id), first, more...);
}
