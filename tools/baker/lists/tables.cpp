#include <fmt/format.h>

#include "baker/lists/lists.h"
#include "baker/source/palette.h"
#include "baker/source/sources.h"

namespace baker {
namespace {

// The client's table loader takes no longer line.
constexpr size_t kLongestLine = 999;

// Gathers baked records by id.
class MergedTable {
public:
    void add(int id, const Location& where, const std::string& record) {
        for (const std::string& line : split(record, '\n')) {
            if (line.size() > kLongestLine) throw BakeError("the line is too long for a table");
        }
        const Line& first = records_.try_emplace(id, Line{where, record}).first->second;
        if (first.text != record) {
            throw BakeError(fmt::format("{} clashes with {} ({})", id, first.where.text(), first.text));
        }
    }

    void bake(Bakery& bakery, const std::string& name) const {
        std::string text;
        for (const auto& [id, record] : records_) text += record.text + "\n";
        const std::string resource = fmt::format("{}data_config/{}", kResourceRoot, name);
        bakery.add("table " + name, text, [=](Job& job) { job.write(Tree::Packaged, resource, text); });
    }

private:
    std::map<int, Line> records_;
};

int parseId(const std::string& text) {
    const auto id = toNumber(text);
    if (!id || text.size() > 9 || *id != int(*id)) throw BakeError("'" + text + "' is not an id");
    return int(*id);
}

// For lists of "ID VALUE" lines.
void mergeLines(Bakery& bakery, std::string_view suffix, const std::string& name,
                const std::function<std::string(int, const std::string&)>& makeRecord) {
    MergedTable table;
    for (const Path& file : sourceFiles(bakery.assets(), suffix)) {
        for (const Line& line : readLines(file)) {
            attempt(bakery, line.where, [&] {
                const std::string first = line.text.substr(0, line.text.find(' '));
                const int id = parseId(first);
                table.add(id, line.where, makeRecord(id, trim(line.text.substr(first.size()))));
            });
        }
    }
    table.bake(bakery, name);
}

std::string stringRecord(int id, const std::string& text) {
    if (text.find('#') != std::string::npos)
        throw BakeError("a string cannot hold '#', the table's separator");
    const bool isQuoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return fmt::format("{}#{}", id, isQuoted ? text.substr(1, text.size() - 2) : text);
}

std::string ruleLine(const std::string& text) {
    if (text.find("end") != std::string::npos) {
        throw BakeError("the letters 'end', even inside a word, would close the rule here");
    }
    return text + "\n";
}

void mergeRules(Bakery& bakery) {
    const auto isHeading = [](const Line& line) {
        return line.text.starts_with('[') && line.text.ends_with(']');
    };
    MergedTable table;
    for (const Path& file : sourceFiles(bakery.assets(), "rules.txt")) {
        const std::vector<Line> lines = readLines(file);
        for (auto next = lines.begin(); next != lines.end();) {
            const Line& heading = *next++;
            std::string text;
            for (; next != lines.end() && !isHeading(*next); ++next) {
                attempt(bakery, next->where, [&] { text += ruleLine(next->text); });
            }
            attempt(bakery, heading.where, [&] {
                if (!isHeading(heading)) throw BakeError("expected [ID]");
                const int id = parseId(heading.text.substr(1, heading.text.size() - 2));
                table.add(id, heading.where, fmt::format("begin-{}\n{}end", id, text));
            });
        }
    }
    table.bake(bakery, "rule_table.txt");
}

}  // namespace

void addTableJobs(Bakery& bakery) {
    const Palette palette(bakery.assets());
    mergeLines(bakery, "strings.txt", "string_table.txt", stringRecord);
    mergeLines(bakery, "colors.txt", "color.txt", [&](int id, const std::string& text) {
        const Color color = palette.color(text);
        return fmt::format("{},{},{},{}", id, color.r, color.g, color.b);
    });
    mergeRules(bakery);
}

}  // namespace baker
