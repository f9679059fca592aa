/*
 * Fills a list view with rows and keeps the index of the selected one, whose marker widget it
 * shows. A tap goes either to the window's own handler or through select and then the selection
 * callback. One of the bind calls has to come before rows are added, and the one with a model
 * before the addRow that clones it.
 */
#include "common/kit/row_list.h"

#include "engine/ui/list_view.h"

using namespace engine;

void RowList::bind(ListView& list, Widget& model, std::string_view markerName) {
    list_ = &list;
    // Taken before the model leaves its parent, which may hold the only other reference.
    model_ = model.ref<Widget>();
    markerName_ = markerName;
    model.removeFromParent();
    model.setVisible(true);
}

void RowList::bind(ListView& list, std::string_view markerName) {
    list_ = &list;
    markerName_ = markerName;
}

Widget& RowList::addRow() {
    return addRow(model_->clone());
}

Widget& RowList::addRow(const Ref<Widget>& row) {
    Widget& added = *list_->pushItem(row);
    // A row is no view of its own, so every touch of it that ends on it is a tap.
    added.onTouch([this](Widget& sender, TouchEvent event) {
        if (rowTouched_) rowTouched_(event);
        if (event != TouchEvent::Ended) return;
        // Looked up at the tap, not captured when the row is added, so it follows changes to the
        // list.
        const int index = list_->indexOf(&sender);
        if (tapped_) return tapped_(index);
        select(index);
        if (selectedByTap_) selectedByTap_(selected_);
    });
    // The new row is the last one. A model whose marker is visible would otherwise give a row that
    // looks selected.
    showMarker(count() - 1, false);
    return added;
}

void RowList::clear() {
    if (list_) list_->clearItems();
    selected_ = -1;
}

int RowList::count() const {
    return list_ ? list_->itemCount() : 0;
}

Widget* RowList::row(int index) const {
    return list_ ? dynamic_cast<Widget*>(list_->item(index)) : nullptr;
}

int RowList::rowWithTag(int tag) const {
    for (int index = 0; index < count(); ++index) {
        if (row(index)->tag() == tag) return index;
    }
    return -1;
}

void RowList::select(int index) {
    // Hiding the old marker first leaves it shown when the same row is selected again.
    showMarker(selected_, false);
    selected_ = row(index) ? index : -1;
    showMarker(selected_, true);
}

void RowList::showMarker(int index, bool shown) const {
    Widget* widget = row(index);
    if (widget && !markerName_.empty()) widget->get<Node>(markerName_)->setVisible(shown);
}
