// A list of rows, cloned from one model or built by the window, of which at most one is selected.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/fwd.h"

// A member of the window whose list view it is given.
class RowList {
public:
    RowList() = default;
    RowList(const RowList&) = delete;
    RowList& operator=(const RowList&) = delete;

    // Takes `model` out of the layout. Its widget `markerName`, if named, shows in the selected row only.
    void bind(engine::ListView& list, engine::Widget& model, std::string_view markerName = {});
    // For a list whose rows the window builds and adds whole.
    void bind(engine::ListView& list, std::string_view markerName);
    // Called after a tap has selected a row.
    void onSelect(std::function<void(int index)> callback) { selectedByTap_ = std::move(callback); }
    // What a tap on a row does, in place of selecting it: for a window that decides whether a tapped row is
    // selected.
    void onTap(std::function<void(int index)> callback) { tapped_ = std::move(callback); }
    // Told of every touch event on a row, before a tap selects it. A drag that the list takes ends the
    // row's touch as cancelled, and the row hears nothing when the finger lifts.
    void onRowTouch(std::function<void(engine::TouchEvent event)> callback) {
        rowTouched_ = std::move(callback);
    }

    // A copy of the model; needs one.
    engine::Widget& addRow();
    // A row made by the window: of another model, or built in code. Its marker, if any, is hidden.
    engine::Widget& addRow(const engine::Ref<engine::Widget>& row);
    void clear();
    int count() const;
    // Null when there is none.
    engine::Widget* row(int index) const;
    // The first row whose tag is `tag`, or -1.
    int rowWithTag(int tag) const;

    // An index without a row selects none. Calls nothing.
    void select(int index);
    // -1 when none is selected.
    int selected() const { return selected_; }

private:
    void showMarker(int index, bool shown) const;

    engine::ListView* list_ = nullptr;
    engine::Ref<engine::Widget> model_;
    std::string markerName_;
    std::function<void(int)> selectedByTap_;
    std::function<void(int)> tapped_;
    std::function<void(engine::TouchEvent)> rowTouched_;
    int selected_ = -1;
};
