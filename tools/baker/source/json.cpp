/*
 * Reads relaxed JSON into a tree of Json nodes and writes such a tree back as compact text. The
 * parser is a recursive descent over a shrinking view of the source: value() looks at the next
 * sign, and readItems() and member() call value() again for what is nested. Text is consumed
 * through skip() alone, which keeps the line number that nodes and errors carry. Bools and numbers
 * hold their source text, so dump() returns them as they were spelled.
 */
#include "baker/source/json.h"

#include <fmt/format.h>

#include <algorithm>

#include "baker/source/expression.h"

namespace baker {
namespace {

using Kind = Json::Kind;

class Parser {
public:
    Parser(std::string_view source, const std::string& file) : rest_(source), where_{file, 1} {}

    Json document() {
        Json result = value();
        skipSpace();
        if (!rest_.empty()) throw BakeError(where_, "unexpected text after the end");
        return result;
    }

private:
    // `count` may be npos, as a failed find() gives it: substr() clamps it, and the rest of the
    // source is consumed. Removing text in another way would lose line breaks from the count.
    void skip(size_t count) {
        const std::string_view skipped = rest_.substr(0, count);
        where_.line += int(std::ranges::count(skipped, '\n'));
        rest_.remove_prefix(skipped.size());
    }

    void skipSpace() {
        // A comment is skipped up to its line break, not past it, so the next skip takes the break
        // along with the spaces. The loop repeats for comments on successive lines.
        for (skip(rest_.find_first_not_of(" \t\r\n")); rest_.starts_with("//");) {
            skip(rest_.find('\n'));
            skip(rest_.find_first_not_of(" \t\r\n"));
        }
    }

    bool take(char sign) {
        skipSpace();
        if (!rest_.starts_with(sign)) return false;
        skip(1);
        return true;
    }

    std::string word() {
        // The slash ends a word so that a comment may follow directly: 12//note reads as 12. A
        // bare word therefore can't contain a slash; such text needs quotes.
        std::string text(rest_.substr(0, rest_.find_first_of(" \t\r\n,:[]{}\"/")));
        if (text.empty()) throw BakeError(where_, "expected a key or a value");
        skip(text.size());
        return text;
    }

    // After the opening quote. Only \n, \" and \\ are escapes, so that the colour escape \a passes through.
    std::string quoted() {
        std::string text;
        for (; !rest_.starts_with('"'); skip(1)) {
            if (rest_.empty() || rest_[0] == '\n') throw BakeError(where_, "a quote is not closed");
            const bool isEscape =
                rest_.starts_with("\\n") || rest_.starts_with("\\\"") || rest_.starts_with("\\\\");
            // Drops the backslash of an escape, so that rest_[0] below is the sign it stands for.
            // Before any other sign the backslash is kept as text.
            if (isEscape) skip(1);
            text += isEscape && rest_[0] == 'n' ? '\n' : rest_[0];
        }
        skip(1);
        return text;
    }

    Json member(const Json& object) {
        std::string key = take('"') ? quoted() : word();
        // `object` holds the members read so far, which is enough to notice a repeated key.
        if (object.find(key)) throw BakeError(where_, "the key '" + key + "' is given twice");
        if (!take(':')) throw BakeError(where_, "expected ':' after '" + key + "'");
        Json result = value();
        result.key = std::move(key);
        return result;
    }

    void readItems(Json& into, Kind kind, char close) {
        into.kind = kind;
        // Checking for the closing sign here accepts both an empty list and a trailing comma: [1,]
        // has one item. [,] fails in word(), which finds no value before the comma.
        while (!take(close)) {
            into.items.push_back(kind == Kind::Object ? member(into) : value());
            if (take(close)) return;
            if (!take(',')) throw BakeError(where_, fmt::format("expected ',' or '{}'", close));
        }
    }

    Kind kindOfWord(const std::string& text) const {
        if (text == "null") return Kind::Null;
        if (text == "true" || text == "false") return Kind::Bool;
        // Tests whether there is a number, not its value, so 0 passes.
        if (!toNumber(text)) throw BakeError(where_, "'" + text + "' needs quotes");
        return Kind::Number;
    }

    Json value() {
        skipSpace();
        // The location is taken after the spaces, so it names the line on which the value itself
        // starts.
        Json result{.where = where_};
        if (take('{')) {
            readItems(result, Kind::Object, '}');
        } else if (take('[')) {
            readItems(result, Kind::Array, ']');
        } else if (take('"')) {
            result.kind = Kind::String;
            result.text = quoted();
        } else {
            result.text = word();
            result.kind = kindOfWord(result.text);
        }
        return result;
    }

    std::string_view rest_;
    Location where_;
};

std::string quote(const std::string& text) {
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') result += '\\';
        result += uint8_t(c) < ' ' ? fmt::format("\\u{:04x}", int(c)) : std::string(1, c);
    }
    return result + '"';
}

}  // namespace

Json Json::parse(std::string_view source, const std::string& file) {
    return Parser(source, file).document();
}

Json Json::number(double value) {
    return {.kind = Kind::Number, .text = numberText(value)};
}

Json Json::string(std::string value) {
    return {.kind = Kind::String, .text = std::move(value)};
}

Json Json::array(std::vector<Json> items) {
    return {.kind = Kind::Array, .items = std::move(items)};
}

// Gives null when nothing matches. The pointer leads into `items`, so adding or erasing members
// can invalidate it.
const Json* Json::find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &Json::key);
    return found == items.end() ? nullptr : &*found;
}

// A replaced member keeps its position, a new one goes to the end. The name is moved into the
// value only after the search has used it.
void Json::set(std::string name, Json value) {
    const auto found = std::ranges::find(items, name, &Json::key);
    value.key = std::move(name);
    (found == items.end() ? items.emplace_back() : *found) = std::move(value);
}

void Json::erase(std::string_view name) {
    std::erase_if(items, [&](const Json& item) { return item.key == name; });
}

std::string Json::dump() const {
    if (is(Kind::Null)) return "null";
    if (is(Kind::String)) return quote(text);
    if (is(Kind::Bool) || is(Kind::Number)) return text;
    std::string body;
    for (const Json& item : items) {
        if (!body.empty()) body += ',';
        if (is(Kind::Object)) body += quote(item.key) + ':';
        body += item.dump();
    }
    return is(Kind::Object) ? '{' + body + '}' : '[' + body + ']';
}

}  // namespace baker
