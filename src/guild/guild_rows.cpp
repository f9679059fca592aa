/*
 * Builds the rows of a guild list from one model widget and lines their cells up with the titles.
 * bind() must run first, since it records the model and the titles' positions; addRow() then makes
 * a row, and column() and showRank() fill it. A row's tag is its index, counted from 0.
 */
#include "guild/guild_rows.h"

#include "base/format.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"

using namespace engine;

namespace {

constexpr int kPositionNameBase = 50010;
constexpr int kMedals = 3;
constexpr float kRankFontSize = 20;

}  // namespace

std::string positionName(int position) {
    return tr(shiftedId(kPositionNameBase, position));
}

void GuildRows::bind(ListView& list, Widget& model, const std::vector<Node*>& titles) {
    columnX_.clear();
    // The titles need not share the list's parent, so their centres go through screen coordinates
    // into the list's own.
    for (const Node* title : titles)
        columnX_.push_back(list.toLocal(title->toScreen(title->size().center())).x);
    model.get<Image>("select")->setImage(uiImage("layers_ui/guild_layer/guild_apply_list_select"));
    rows_.bind(list, model, "select");
}

Widget& GuildRows::addRow(int stripeOffset) {
    const int index = rows_.count();
    Widget& row = rows_.addRow();
    row.setTag(index);
    row.get<Image>("bg")->setImage(
        uiImage(base::format("layers_ui/guild_layer/guild_apply_list_bg_%d", (index + stripeOffset) % 2)));
    return row;
}

Text& GuildRows::column(Widget& row, int column, std::string_view text, Color color) {
    auto* label = row.get<Text>(numbered("col_", column));
    label->setText(text);
    label->setColor(color);
    // A cell without a recorded title keeps its x from the layout.
    if (column < std::ssize(columnX_)) label->setPosition({columnX_[column], label->position().y});
    return *label;
}

void GuildRows::showRank(Widget& row, int column, int rank) {
    Text& number = this->column(row, column, rank > kMedals ? std::to_string(rank) : "", kBodyTextColor);
    number.setFontSize(kRankFontSize);
    // Up to rank 3 a medal takes the place of the number, whose empty label still supplies the
    // position.
    if (rank > kMedals) return;
    auto* medal = row.add<Image>(uiImage(base::format("public_ui/p_rank_%d", rank)));
    medal->setPosition(number.position());
}
