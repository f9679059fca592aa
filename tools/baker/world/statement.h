// One line of a map, scenery or animation list: plain words mixed with `key=value` options.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "baker/core/error.h"
#include "baker/core/files.h"
#include "baker/core/picture.h"

namespace baker::world {

struct Point {
    double x = 0, y = 0;
};

// Whatever is missing or malformed throws a BakeError that names the line.
class Statement {
public:
    Statement(std::string text, Location where);

    const std::string& text() const { return text_; }
    const Location& where() const { return where_; }
    [[noreturn]] void fail(const std::string& message) const;

    size_t size() const { return words_.size(); }
    const std::string& word(size_t index) const;
    double numberAt(size_t index) const { return toNumber(word(index)); }
    Point pointAt(size_t index) const { return toPoint(word(index)); }

    const std::map<std::string, std::string>& options() const { return options_; }
    bool has(const std::string& key) const { return options_.contains(key); }
    std::string option(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
    Point point(const std::string& key, Point fallback = {}) const;
    // Applies the options `hue`, `grey`, `bright`, `tint` and `opacity`, in this order.
    void recolor(Picture& picture) const;

    double toNumber(const std::string& text) const;
    Point toPoint(const std::string& text) const;

private:
    std::string text_;
    Location where_;
    std::vector<std::string> words_;
    std::map<std::string, std::string> options_;
};

std::vector<Statement> readStatements(const Path& file);

}  // namespace baker::world
