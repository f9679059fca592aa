// The failure of a bake, with the place in a source file that caused it.
#pragma once

#include <stdexcept>
#include <string>

namespace baker {

struct Location {
    std::string file;
    int line = 0;  // 0 for the file as a whole

    std::string text() const { return line > 0 ? file + ":" + std::to_string(line) : file; }
};

class BakeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    BakeError(const Location& where, const std::string& message)
        : std::runtime_error(where.text() + ": " + message) {}
};

}  // namespace baker
