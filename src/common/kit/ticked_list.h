// A list of rows cloned from one model, each with a check box, under a select-all box that follows them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"

// A member of the window whose list view it is given. Unticking a row unticks the select-all box; ticking
// the select-all box ticks or unticks every row.
class TickedList {
public:
    // Whether the select-all box is ticked again when the player has ticked every row by hand.
    enum class Reticks { No, Yes };

    TickedList() = default;
    TickedList(const TickedList&) = delete;
    TickedList& operator=(const TickedList&) = delete;

    // Takes `model` out of the layout. `boxName` names the check box inside each row.
    void bind(engine::ListView& list, engine::Widget& model, std::string_view boxName, engine::CheckBox& all,
              Reticks reticks = Reticks::Yes);
    // Called after a tap has turned a row's box (index, ticked), or the select-all box (-1, ticked).
    void onChange(std::function<void(int index, bool ticked)> callback) { changed_ = std::move(callback); }

    engine::Widget& addRow(bool ticked = true);
    void clear();
    int count() const;
    // Null when there is none.
    engine::Widget* row(int index) const;

    // An index without a row is never ticked. Setting calls nothing.
    bool isTicked(int index) const;
    void setTicked(int index, bool ticked);
    // Every row and the select-all box. Calls nothing.
    void tickAll(bool ticked);
    bool allBoxTicked() const;
    // The indices of the ticked rows, in order.
    std::vector<int> ticked() const;

private:
    engine::CheckBox* boxOf(int index) const;
    void rowTurned(engine::Widget& row, bool ticked);

    engine::ListView* list_ = nullptr;
    engine::CheckBox* all_ = nullptr;
    engine::Ref<engine::Widget> model_;
    std::string boxName_;
    Reticks reticks_ = Reticks::Yes;
    std::function<void(int, bool)> changed_;
};
