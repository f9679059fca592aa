/*
 * Plays a user's gestures on widgets through the driver and checks what the widgets report, where
 * they scroll to and what they draw. The fixture builds widgets at fixed places and records their
 * touches and page turns; takeEvents empties the record, so the next gesture is judged alone.
 * Coordinates start at the bottom left, so dragging upwards scrolls a list towards its later rows.
 * Views can go on moving after a release, so tests run some frames before they read a resting
 * place.
 */
#include "engine/ui/widgets.h"

#include <gmock/gmock.h>

#include "support/driver.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum TouchEvent;

class Widgets : public testing::Test {
protected:
    template <class T>
    T* put(Node& parent, std::string_view name, Rect box) {
        T* widget = parent.add<T>();
        widget->setName(name);
        widget->setSize(box.size);
        widget->place(box.origin, kBottomLeft);
        return widget;
    }
    template <class T>
    T* put(std::string_view name, Rect box) {
        return put<T>(driver.scene(), name, box);
    }
    void record(Widget* widget) {
        widget->onTouch([this](Widget&, TouchEvent event) {
            if (event != Moved) events.push_back(event);
        });
    }
    std::vector<TouchEvent> takeEvents() { return std::exchange(events, {}); }

    // Shows four of its rows, "row0" and so on, from (100, 300) down.
    ListView* putList(Node& parent, int rows) {
        auto* list = put<ListView>(parent, "list", {100, 100, 200, 200});
        // The list places its rows itself, one below another, so these boxes matter for their size
        // and not for their position.
        for (int i = 0; i < rows; ++i) record(put<Button>(*list, "row" + std::to_string(i), {0, 0, 200, 50}));
        return list;
    }
    PageView* putPages(int count) {
        auto* pages = put<PageView>("pages", {0, 0, 400, 400});
        for (int i = 0; i < count; ++i) pages->addPage()->setName("page" + std::to_string(i));
        pages->onPageTurn([this](int index) { turns.push_back(index); });
        return pages;
    }

    std::vector<TouchEvent> events;
    std::vector<int> turns;
    // Declared last and so destroyed first: the records still exist while the driver goes.
    harness::Driver driver;
};

TEST_F(Widgets, OnlyAReleaseInsideEndsATouch) {
    auto* button = put<Button>("button", {100, 100, 100, 50});
    record(button);

    driver.press("button");
    EXPECT_TRUE(button->isPressed());
    driver.moveTo({400, 400});
    EXPECT_FALSE(button->isPressed());
    driver.release();
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Cancelled));

    driver.press("button");
    // The second finger adds no Began, and lifting it does not end the press of the first.
    driver.press("button", 1);
    driver.release(1);
    EXPECT_TRUE(button->isPressed()) << "a second finger changes nothing";
    driver.release();
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Ended));
}

TEST_F(Widgets, EnabledTouchableAndBrightAreSeparate) {
    auto* panel = put<Panel>("panel", {0, 0, 300, 300});
    auto* button = put<Button>(*panel, "button", {100, 100, 100, 50});
    record(button);
    const auto reacts = [&] {
        driver.tapAt({150, 125});
        return !takeEvents().empty();
    };

    button->setBright(false);
    EXPECT_TRUE(reacts());
    panel->setEnabled(false);
    EXPECT_FALSE(reacts());
    panel->setEnabled(true);
    button->setTouchable(false);
    EXPECT_FALSE(reacts());
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(Widgets, AButtonMayRemoveItsOwnWindow) {
    const base::Weak<Layer> window = driver.scene().add<Layer>();
    auto* list = putList(*window.get(), 2);
    std::string afterwards;
    // The callback removes its own window and clears a handler, then reads both the sender and its
    // capture, so both have to live until it returns. A string of 100 characters does not fit a
    // string's inner buffer, so its text is on the heap and would be gone if the callback were
    // destroyed early.
    list->get("row1")->onTap([&, farewell = std::string(100, 'x')](Widget& sender) {
        window->removeFromParent();
        sender.onTouch(nullptr);
        afterwards = sender.name() + farewell;
    });

    driver.tap("row1");

    EXPECT_EQ(afterwards, "row1" + std::string(100, 'x'));
    EXPECT_FALSE(window);
}

TEST_F(Widgets, OnlyTheUserFiresChanges) {
    auto* box = put<CheckBox>("box", {100, 100, 40, 40});
    auto* slider = put<Slider>("slider", {200, 100, 200, 20});
    std::vector<int> changes;
    box->onChange([&](bool checked) { changes.push_back(checked); });
    slider->onChange([&](int percent) { changes.push_back(percent); });

    box->setChecked(true);
    // The value is clamped to 100. Neither this setter nor the one above reports a change, so the
    // first entry is the 0 from the tap that unchecks the box.
    slider->setPercent(250);
    EXPECT_EQ(slider->percent(), 100);
    driver.tap("box");
    // The press is at (250 - 200) / 200 of the slider, which gives 25; dragging past its end gives
    // 100.
    driver.pressAt({250, 110});
    driver.moveTo({900, 300});
    driver.release();

    EXPECT_THAT(changes, ElementsAre(0, 25, 100));
}

TEST_F(Widgets, TextsAreSizedAtOnce) {
    Text text("one two three");
    const Size line = text.size();
    ASSERT_GT(line.width, 0);
    // A width just short of the line forces one break, and a height of 0 leaves the height open,
    // so two lines are measured before a frame is run.
    text.setArea({line.width - 5, 0});
    EXPECT_EQ(text.size(), Size(line.width - 5, line.height * 2));

    const auto rich = make<RichText>();
    const Text* first = rich->addText("one", 20);
    const Text* second = rich->addText("two", 30);
    EXPECT_NEAR(second->bounds().left(), first->width(), 0.01);
    EXPECT_NEAR(rich->width(), first->width() + second->width(), 0.01);
    EXPECT_EQ(rich->clone<RichText>()->text(), "onetwo");
}

TEST_F(Widgets, ACloneHasItsOwnItemsAndTheSameCallbacks) {
    auto* list = putList(driver.scene(), 2);
    list->insertItem(make<Text>("first"), 0);
    const auto copy = list->clone<ListView>();
    // With the original gone, the path "list/row1" can mean the copy alone.
    list->removeFromParent();
    driver.scene().addChild(copy);

    ASSERT_EQ(copy->itemCount(), 3);
    EXPECT_EQ(driver.textOf(copy->item(0)), "first");
    EXPECT_EQ(copy->indexOf(copy->findChild("row1")), 2);
    driver.tap("list/row1");
    EXPECT_THAT(events, ElementsAre(Began, Ended));

    copy->find("row0")->removeFromParent();
    EXPECT_EQ(copy->itemCount(), 2);
}

TEST_F(Widgets, ADragCancelsTheChildButATremblingTapDoesNot) {
    auto* list = putList(driver.scene(), 10);
    std::vector<int> tapped;
    list->onItemTap([&](int index) { tapped.push_back(index); });

    // A move of 4 is too short to count as a drag, so the row still gets its tap.
    driver.drag("row1", {0, 4});
    EXPECT_THAT(takeEvents(), ElementsAre(Began, Ended));
    EXPECT_EQ(list->offset().y, 0);

    for (const bool swallows : {true, false}) {
        list->scrollToTop();
        list->get("row3")->setSwallowTouches(swallows);
        driver.drag("row3", {0, 80});
        EXPECT_THAT(takeEvents(), ElementsAre(Began, Cancelled)) << swallows;
        EXPECT_NEAR(list->offset().y, 80, 0.1) << swallows;
    }

    // Scrolled by 80, row6 reaches from y = 30 to 80 and so lies at this point, but below the
    // list's lower edge at 100.
    driver.tapAt({150, 60});
    EXPECT_THAT(takeEvents(), IsEmpty()) << "what is clipped away takes no touch";
    // row9 is out of view here, so the driver has to bring it in before it can tap it.
    driver.tap("row9");
    EXPECT_THAT(tapped, ElementsAre(1, 9));
}

TEST_F(Widgets, AListCoastsBouncesAndWheels) {
    auto* list = putList(driver.scene(), 20);
    int bottoms = 0;
    list->onScroll([&](ScrollView::Event event) { bottoms += event == ScrollView::Event::ReachedBottom; });

    driver.flick({150, 120}, {150, 220});
    driver.run(3);
    EXPECT_GT(list->offset().y, 200);

    list->scrollToBottom();
    list->scrollToTop();
    list->setBounce(true);
    driver.pressAt({150, 280});
    // Pulling down from the top gives a negative offset, which springs back to exactly 0 after the
    // release.
    driver.moveTo({150, 180});
    EXPECT_LT(list->offset().y, 0);
    driver.release();
    driver.run(2);
    EXPECT_EQ(list->offset().y, 0);

    // Twenty rows of 50, less the 200 in view, leave 800 to scroll. The wheel goes on turning at
    // the end, yet the event is counted once.
    for (int i = 0; i < 20; ++i) driver.wheel("list", -1);
    driver.run(1);
    EXPECT_EQ(list->offset().y, 800);
    EXPECT_EQ(bottoms, 1);
}

TEST_F(Widgets, ALongListDrawsOnlyTheRowsNearItsWindow) {
    struct CountingRow : Panel {
        explicit CountingRow(int& counter) : Panel({200, 50}), draws(counter) {}
        void draw(Canvas& canvas) override {
            ++draws;
            Panel::draw(canvas);
        }
        int& draws;
    };
    int draws = 0;
    auto* list = putList(driver.scene(), 0);
    for (int i = 0; i < 500; ++i) list->add<CountingRow>(draws)->setFill(i == 200 ? kRed : kBlue);
    // Row 200 begins at 10,000, so scrolling 40 further leaves its last 10 units at the top of the
    // list, from y = 290 to 300.
    list->scrollTo({0, 200 * 50 + 40});

    EXPECT_EQ(driver.colorAt({200, 295}), kRed);
    EXPECT_LT(draws, 12);
    EXPECT_EQ(driver.colorAt({200, 305}), kBlack);
}

TEST_F(Widgets, PagesTurnOnALongDragAFlickOrTheWheel) {
    auto* pages = putPages(3);
    const auto settled = [&] {
        driver.run(0.5f);
        return pages->currentPage();
    };

    // On a page 400 wide, a slow drag of 40 falls back and one of 150 turns the page, while a
    // flick needs no more than 90.
    driver.drag({300, 200}, {260, 200});
    EXPECT_EQ(settled(), 0);
    driver.drag({300, 200}, {150, 200});
    EXPECT_EQ(settled(), 1);
    EXPECT_TRUE(driver.shows("page1"));
    EXPECT_FALSE(driver.shows("page0") || driver.shows("page2"));
    driver.flick({300, 200}, {210, 200});
    EXPECT_EQ(settled(), 2);
    driver.flick({300, 200}, {100, 200});
    EXPECT_EQ(settled(), 2);
    driver.wheel("pages", 1);
    EXPECT_EQ(settled(), 1);
    // Jumping to a page and removing one change the current page without a call to onPageTurn, so
    // they leave no entry in turns.
    pages->jumpTo(2);
    pages->removePage(2);
    EXPECT_EQ(settled(), 1);
    EXPECT_THAT(turns, ElementsAre(1, 2, 1));
}

TEST_F(Widgets, NestedViewsShareDragsByDirection) {
    auto* pages = putPages(2);
    auto* list = putList(*pages->page(0), 10);
    put<Slider>(*pages->page(0), "slider", {50, 350, 300, 20});

    for (const bool rowsTakeTouches : {true, false}) {
        for (const auto& row : list->children()) row->setTouchable(rowsTakeTouches);
        list->scrollToTop();
        pages->jumpTo(0);
        driver.pressAt({280, 150});
        // Five sideways and 50 up makes it the list's drag, and the list keeps it through the long
        // sideways move. The wait before the release leaves no speed to coast on.
        driver.moveTo({275, 200});
        driver.moveTo({20, 200});
        driver.run(0.5f);
        driver.release();
        EXPECT_NEAR(list->offset().y, 50, 0.1);
        EXPECT_EQ(pages->currentPage(), 0) << "the list keeps a drag that turns sideways";

        driver.drag({280, 150}, {100, 170});
        EXPECT_NEAR(list->offset().y, 50, 0.1);
        EXPECT_EQ(pages->currentPage(), 1);
    }

    pages->jumpTo(0);
    driver.drag("slider", {-150, 0});
    EXPECT_EQ(pages->currentPage(), 0);
}

TEST_F(Widgets, AViewOutlivesRowsThatGoWhileTouched) {
    auto* list = putList(driver.scene(), 10);
    driver.press("row0");
    // The row goes while the finger is on it, and the frames that follow let it be destroyed. The
    // release must not reach it, and the list must not believe that it is still held.
    list->removeItem(0);
    driver.step(2);
    driver.release();

    driver.wheel("list", -1);
    driver.run(0.5f);
    EXPECT_GT(list->offset().y, 0);
}

TEST_F(Widgets, EditingEndsBeforeATapElsewhereActs) {
    auto* box = put<EditBox>("box", {100, 100, 200, 40});
    box->setOpacity(0);
    std::string order;
    // The event's value picks the letter, so the letters have to follow the order of the enum.
    box->onEdit([&](EditBox::Event event) { order += "BCER"[static_cast<int>(event)]; });
    put<Button>("ok", {400, 100, 80, 40})->onTouch([&](Widget&, TouchEvent) { order += '.'; });

    box->setText("x");
    driver.tap("box");
    driver.type("y");
    driver.tap("ok");
    driver.tap("box");
    driver.pressEnter();
    driver.tap("box");
    box->setVisible(false);
    driver.step();

    // Editing ends (E) before the button hears its two touches (..), and Enter ends it before its
    // own event (R). Hiding the box ends it as well, by the next frame.
    EXPECT_EQ(order, "BCE..BERBE");
    EXPECT_EQ(box->text(), "xy");
}

TEST_F(Widgets, EditingWorksOnCharacters) {
    auto* box = put<EditBox>("box", {100, 100, 200, 40});
    box->setMaxLength(4);
    // The newline is dropped and takes up no room; four characters then fit, and the z is refused.
    driver.fill("box", "a\n山水éz");
    EXPECT_EQ(box->text(), "a山水é");

    // Left and Backspace remove 水, then Home, Right and Delete remove 山, which leaves the caret
    // between a and é. Each key works on a whole character, not on a byte.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Right, Key::Delete})
        driver.pressKey(key);
    input::compose("ni");
    driver.pressKey(Key::Backspace);
    EXPECT_EQ(box->text(), "aé") << "a composition is not text yet";
    driver.type("你");
    // This is close to the left edge of the box, so the caret goes before the a.
    driver.tapAt({102, 120});
    driver.type(">");
    EXPECT_EQ(box->text(), ">a你é");

    box->setMode(EditBox::Mode::Numeric);
    driver.fill("box", "-1e2 3");
    EXPECT_EQ(box->text(), "123");
}

TEST_F(Widgets, AFullBoxSaysSoOnceUntilItHasRoomAgain) {
    auto* box = put<EditBox>("box", {100, 100, 200, 40});
    box->setMaxLength(3);
    int told = 0;
    box->onEdit([&](EditBox::Event event) { told += event == EditBox::Event::Full ? 1 : 0; });
    // The literal is split because \x01c would be read as one escape. The control character is
    // dropped and abc fits exactly; the event waits until a character is refused.
    driver.fill("box",
                "ab\x01"
                "c");
    EXPECT_EQ(told, 0) << "a character that is never taken does not fill the box";
    driver.type("d");
    driver.type("ef");
    EXPECT_EQ(box->text(), "abc");
    EXPECT_EQ(told, 1);
    driver.pressKey(Key::Backspace);
    // The x takes the place that Backspace freed and the y is refused, which counts as a new
    // filling.
    driver.type("xy");
    EXPECT_EQ(box->text(), "abx");
    EXPECT_EQ(told, 2);
}

TEST_F(Widgets, ABoxStopsAtItsBytesAndTellsTheGameItIsFull) {
    auto* box = put<EditBox>("box", {100, 100, 200, 40});
    box->setMaxLength(5);
    box->setMaxBytes(6);
    std::vector<std::optional<std::string>> told;
    EditBox::onFull([&](const std::optional<std::string>& hint) { told.push_back(hint); });
    // Two single bytes and the dragon's four make 6, so the byte limit refuses the c although 3 of
    // 5 characters are used.
    driver.fill("box", "ab\U0001F409c");
    EXPECT_EQ(box->text(), "ab\U0001F409") << "the dragon takes four bytes";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::nullopt) << "a box without a hint of its own";

    box->setFullHint("no more");
    driver.pressKey(Key::Backspace);
    // A euro sign takes three bytes: 2 + 3 = 5 fits, and a second one would make 8.
    driver.type("\u20ac\u20ac");
    EXPECT_EQ(box->text(), "ab\u20ac");
    EXPECT_THAT(told, ElementsAre(std::nullopt, "no more"));
}

}  // namespace
}  // namespace engine
