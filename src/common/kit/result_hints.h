// The hint line that answers each result code of a server's reply.
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

class ResultHints {
public:
    struct Entry {
        int code;
        int string;  // the id of the hint's line in the string table
    };

    ResultHints(std::initializer_list<Entry> entries) : entries_(entries) {}

    // The line of the first entry for `code`, or none.
    std::optional<int> stringOf(int code) const;
    // Shows the line of `code`; false, showing nothing, when the table has none.
    bool show(int code) const;

private:
    std::vector<Entry> entries_;
};
