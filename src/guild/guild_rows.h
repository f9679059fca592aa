// The striped rows of the guild's lists: members, guilds and relations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/kit/row_list.h"
#include "engine/ui/widgets.h"

// The name of a position in the guild: 1 master, and the higher the lower.
std::string positionName(int position);

// A member of the window whose list it fills.
class GuildRows {
public:
    // `model` holds the picture "bg", the hidden highlight "select" and one text for each column title, named
    // "col_0" and so on, which goes under the middle of its title.
    void bind(engine::ListView& list, engine::Widget& model, const std::vector<engine::Node*>& titles);
    void onSelect(std::function<void(int index)> callback) { rows_.onSelect(std::move(callback)); }

    // Row `index` is striped by `(index + stripeOffset) % 2`.
    engine::Widget& addRow(int stripeOffset = 0);
    engine::Text& column(engine::Widget& row, int column, std::string_view text, engine::Color color);
    // Rows 1 to 3 show a medal in the column, the others their number.
    void showRank(engine::Widget& row, int column, int rank);

    void clear() { rows_.clear(); }
    int count() const { return rows_.count(); }
    engine::Widget* row(int index) const { return rows_.row(index); }
    void select(int index) { rows_.select(index); }
    int selected() const { return rows_.selected(); }

private:
    RowList rows_;
    std::vector<float> columnX_;
};
