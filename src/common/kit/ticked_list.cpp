/*
 * Keeps the check boxes of the rows and one select-all box in step. A player's tap on a box
 * arrives through its change callback, which updates the other boxes first and then tells the
 * window. The ticks are stored in the boxes alone, so each query walks the rows. bind must come
 * before addRow, which uses the list and the model.
 */
#include "common/kit/ticked_list.h"

#include "engine/ui/controls.h"
#include "engine/ui/list_view.h"

using namespace engine;

void TickedList::bind(ListView& list, Widget& model, std::string_view boxName, CheckBox& all,
                      Reticks reticks) {
    list_ = &list;
    all_ = &all;
    model_ = model.ref<Widget>();
    boxName_ = boxName;
    reticks_ = reticks;
    model.removeFromParent();
    model.setVisible(true);
    all.onChange([this](bool ticked) {
        // The rows are set before the window is told, so its callback already reads the new ticks.
        tickAll(ticked);
        if (changed_) changed_(-1, ticked);
    });
}

Widget& TickedList::addRow(bool ticked) {
    Widget& added = *list_->pushItem(model_->clone());
    auto* box = added.get<CheckBox>(boxName_);
    box->setChecked(ticked);
    // Captures the row and not its index, which rowTurned looks up when the box is turned.
    box->onChange([this, &added](bool now) { rowTurned(added, now); });
    return added;
}

void TickedList::rowTurned(Widget& row, bool ticked) {
    // With three rows, ticking the second leaves the select-all box alone, and ticking the third
    // sets it if reticks_ is Yes. The method is called through `this` because the parameter hides
    // its name.
    if (!ticked)
        all_->setChecked(false);
    else if (reticks_ == Reticks::Yes && std::ssize(this->ticked()) == count())
        all_->setChecked(true);
    if (changed_) changed_(list_->indexOf(&row), ticked);
}

void TickedList::clear() {
    // Neither this nor addRow touches the select-all box, so it keeps its state when the list is
    // refilled.
    if (list_) list_->clearItems();
}

int TickedList::count() const {
    return list_ ? list_->itemCount() : 0;
}

Widget* TickedList::row(int index) const {
    return list_ ? dynamic_cast<Widget*>(list_->item(index)) : nullptr;
}

CheckBox* TickedList::boxOf(int index) const {
    Widget* found = row(index);
    // A row without a box of that name gives null, which reads as unticked and makes setting do
    // nothing.
    return found ? found->find<CheckBox>(boxName_) : nullptr;
}

bool TickedList::isTicked(int index) const {
    const CheckBox* box = boxOf(index);
    return box && box->isChecked();
}

void TickedList::setTicked(int index, bool ticked) {
    if (CheckBox* box = boxOf(index)) box->setChecked(ticked);
}

void TickedList::tickAll(bool ticked) {
    for (int index = 0; index < count(); ++index) setTicked(index, ticked);
    if (all_) all_->setChecked(ticked);
}

bool TickedList::allBoxTicked() const {
    return all_ && all_->isChecked();
}

std::vector<int> TickedList::ticked() const {
    std::vector<int> found;
    for (int index = 0; index < count(); ++index)
        if (isTicked(index)) found.push_back(index);
    return found;
}
