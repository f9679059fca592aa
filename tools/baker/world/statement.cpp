#include "baker/world/statement.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "baker/source/sources.h"

namespace baker::world {

Statement::Statement(std::string text, Location where) : text_(std::move(text)), where_(std::move(where)) {
    for (const std::string& piece : split(text_, ' ')) {
        if (const size_t equals = piece.find('='); equals != std::string::npos) {
            options_[piece.substr(0, equals)] = piece.substr(equals + 1);
        } else if (!piece.empty()) {
            words_.push_back(piece);
        }
    }
}

void Statement::fail(const std::string& message) const {
    throw BakeError(where_, message);
}

const std::string& Statement::word(size_t index) const {
    if (index >= words_.size()) fail("the line ends too early");
    return words_[index];
}

std::string Statement::option(const std::string& key, const std::string& fallback) const {
    return has(key) ? options_.at(key) : fallback;
}

double Statement::number(const std::string& key, double fallback) const {
    return has(key) ? toNumber(option(key)) : fallback;
}

Point Statement::point(const std::string& key, Point fallback) const {
    return has(key) ? toPoint(option(key)) : fallback;
}

void Statement::recolor(Picture& picture) const {
    if (has("hue")) picture.rotateHue(number("hue", 0));
    if (number("grey", 0) != 0) picture.grey();
    if (has("bright")) picture.brighten(number("bright", 1));
    if (!has("tint") && !has("opacity")) return;
    Color tint{.a = uint8_t(255 * std::clamp(number("opacity", 1), 0.0, 1.0))};
    if (std::sscanf(option("tint", "#ffffff").c_str(), "#%2hhx%2hhx%2hhx", &tint.r, &tint.g, &tint.b) != 3) {
        fail("a tint is written #rrggbb");
    }
    picture.tint(tint);
}

double Statement::toNumber(const std::string& text) const {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') fail("'" + text + "' is not a number");
    return value;
}

Point Statement::toPoint(const std::string& text) const {
    const auto pair = split(text, ',');
    if (pair.size() != 2) fail("'" + text + "' is not a pair x,y");
    return {toNumber(pair[0]), toNumber(pair[1])};
}

std::vector<Statement> readStatements(const Path& file) {
    std::vector<Statement> statements;
    for (const Line& line : readLines(file)) statements.emplace_back(line.text, line.where);
    return statements;
}

}  // namespace baker::world
