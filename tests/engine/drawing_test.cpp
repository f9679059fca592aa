// Pixel checks of the canvas, and the loading of pictures. With TILEREALM_TEST_WINDOW set they run in a
// window, and so on the accelerated renderer.
#include <SDL2/SDL_image.h>
#include <gmock/gmock.h>

#include "engine/application.h"
#include "engine/io/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/shapes.h"
#include "engine/scene/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/font.h"
#include "engine/text/typeface.h"
#include "support/driver.h"

namespace {

using namespace engine;
using testing::ElementsAre;

// Compares red, green and blue within 4 steps each, which absorbs rounding in blending and losses
// in JPEG. Alpha is not compared.
MATCHER_P(Is, wanted, testing::PrintToString(wanted)) {
    constexpr int kRounding = 4;
    return std::abs(arg.r - wanted.r) <= kRounding && std::abs(arg.g - wanted.g) <= kRounding &&
           std::abs(arg.b - wanted.b) <= kRounding;
}

// Hands its drawing to a function that runs anew at each draw. What the function captures by
// reference must therefore outlive the last draw, and a change to it shows in the next one.
struct Custom : Node {
    explicit Custom(std::function<void(Canvas&)> content) : paint(std::move(content)) {}
    void draw(Canvas& canvas) override { paint(canvas); }

    std::function<void(Canvas&)> paint;
};

// Supplies a driver and a 40 by 40 picture whose quarters are red, green, blue and transparent.
// Flips, turns, clips and tints can then be read from four sample points.
struct Drawing : testing::Test {
    Drawing() {
        if (std::getenv("TILEREALM_TEST_WINDOW")) application::start({.title = "Drawing"});
        writePicture("quarters.png", {"rg", "b."}, 20);
    }

    // One letter for each square of `side` pixels: r, g, b, w, or a dot for a transparent one.
    void writePicture(const std::string& name, std::vector<std::string_view> rows, int side) {
        // Packed as alpha, red, green, blue to match the surface format. A letter that is not
        // listed makes at() throw.
        const std::map<char, uint32_t> colors{
            {'r', 0xFFFF0000}, {'g', 0xFF00FF00}, {'b', 0xFF0000FF}, {'w', 0xFFFFFFFF}, {'.', 0}};
        // The first row sets the width, so the other rows must be at least as long.
        const int columns = static_cast<int>(rows[0].size());
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
            0, columns * side, static_cast<int>(rows.size()) * side, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int i = 0; i < columns * static_cast<int>(rows.size()); ++i) {
            // Counts squares row by row from the top: in quarters.png square 3 starts at 3 % 2 *
            // 20 = 20 across and 3 / 2 * 20 = 20 down.
            const SDL_Rect square{i % columns * side, i / columns * side, side, side};
            SDL_FillRect(surface, &square, colors.at(rows[i / columns][i % columns]));
        }
        const std::string path = game.writableFolder() + name;
        // The extension picks the format. JPEG has no transparency and is lossy, so it suits only
        // full squares.
        name.ends_with(".jpg") ? IMG_SaveJPG(surface, path.c_str(), 95) : IMG_SavePNG(surface, path.c_str());
        SDL_FreeSurface(surface);
    }

    template <class T = Sprite, class... Arguments>
    T* addQuarters(Arguments... arguments) {
        T* node = game.scene().add<T>("quarters.png", arguments...);
        node->setPosition({100, 100});
        return node;
    }

    // Top left, top right, bottom left, bottom right.
    std::vector<Color> quarters() {
        // The picture is centred on (100, 100), so each point lies in the middle of a 20 pixel
        // quarter. Scene y grows upwards, which puts y = 110 in the top row.
        return {game.colorAt({90, 110}), game.colorAt({110, 110}), game.colorAt({90, 90}),
                game.colorAt({110, 90})};
    }

    static auto are(Color first, Color second, Color third, Color fourth) {
        return ElementsAre(Is(first), Is(second), Is(third), Is(fourth));
    }

    harness::Driver game;
};

TEST_F(Drawing, NegativeZLiesBehindTheParentAndEqualZKeepsItsOrder) {
    auto* parent = game.scene().add<ColorRect>(Size(10, 10), kWhite);
    // The red child is twice as wide as its parent, so it shows at x = 15 but is hidden by white
    // at x = 5.
    parent->addChild(make<ColorRect>(Size(20, 10), kRed), -1);
    EXPECT_EQ(game.colorAt({5, 5}), kWhite);
    EXPECT_EQ(game.colorAt({15, 5}), kRed);

    auto* first = parent->addChild(make<ColorRect>(Size(10, 10), kGreen), 1);
    parent->add<ColorRect>(Size(10, 10), kBlue);
    EXPECT_EQ(game.colorAt({5, 5}), kGreen);
    // With equal z the order of adding decides. Green was added before blue, so it now falls
    // behind it.
    first->setZ(0);
    EXPECT_EQ(game.colorAt({5, 5}), kBlue);
    stage::setOverlay(make<ColorRect>(Size(10, 10), kYellow));
    EXPECT_EQ(game.colorAt({5, 5}), kYellow);
}

TEST_F(Drawing, ALargePictureHidesOnlyWhatItCovers) {
    writePicture("solid.png", {"gg", "gg"}, 320);
    writePicture("holed.png", {"gg", ".g"}, 320);
    game.scene().add<ColorRect>(Size(10, 10), kRed);
    // The 700 wide bar sticks out past the cover, which ends at x = 640, so it must still be drawn
    // at x = 680.
    game.scene().add<ColorRect>(Size(700, 10), kBlue)->setPosition({0, 20});
    auto* cover = game.scene().add<Sprite>("solid.png");
    cover->setPosition({320, 320});
    EXPECT_EQ(game.colorAt({5, 5}), kGreen);
    EXPECT_EQ(game.colorAt({680, 25}), kBlue);

    // A cover may stand in for what lies behind it only while it is opaque. At half opacity the
    // red has to come through again.
    cover->setOpacity(128);
    EXPECT_GT(game.colorAt({5, 5}).r, 100);
    cover->removeFromParent();
    // The hole is at the bottom left, over the red square, so the size of a picture alone does not
    // prove that it covers.
    game.scene().add<Sprite>("holed.png")->setPosition({320, 320});
    EXPECT_EQ(game.colorAt({5, 5}), kRed);
}

TEST_F(Drawing, SpritesFlipTurnAndGoGrey) {
    Sprite* sprite = addQuarters();
    EXPECT_THAT(quarters(), are(kRed, kGreen, kBlue, kBlack));
    sprite->setFlip(true);
    EXPECT_THAT(quarters(), are(kGreen, kRed, kBlack, kBlue));
    // A negative scale mirrors both axes. With the flip still on, the two mirrorings across cancel
    // out and only the vertical one shows.
    sprite->setScale(-1.5f);
    EXPECT_THAT(quarters(), are(kBlue, kBlack, kRed, kGreen));
    sprite->setFlip(false);
    sprite->setScale(1);
    // A positive angle turns clockwise: blue moves from the bottom left to the top left.
    sprite->setRotation(90);
    EXPECT_THAT(quarters(), are(kBlue, kRed, kBlack, kGreen));
    sprite->setRotation(0);
    sprite->setGrey(true);
    // Grey weighs the channels by brightness, about 0.30, 0.59 and 0.11 of 255, so the three
    // colours end up as different greys.
    EXPECT_THAT(quarters(), are({76, 76, 76}, {149, 149, 149}, {28, 28, 28}, kBlack));
    sprite->setGrey(false);
    EXPECT_THAT(quarters(), are(kRed, kGreen, kBlue, kBlack));
}

TEST_F(Drawing, ColourAndOpacityCascadeOnlyWhenAsked) {
    game.scene().add<ColorRect>(Size(200, 200), kBlue);
    Node* group = game.scene().add<Node>();
    // addQuarters has put the sprite directly into the scene; from here on it belongs to the group
    // and follows its settings.
    Sprite* sprite = group->addChild(addQuarters()->ref<Sprite>());
    group->setOpacity(128);
    group->setColor(kRed);
    // The group's opacity and colour do not reach the sprite yet. The last quarter is transparent
    // and shows the blue ground.
    EXPECT_THAT(quarters(), are(kRed, kGreen, kBlue, kBlue));
    group->setCascadeOpacity(true);
    // Half of red over blue gives 255 * 128 / 255 = 128 red and leaves 127 blue.
    EXPECT_THAT(quarters(), are({128, 0, 127}, {0, 128, 127}, kBlue, kBlue));
    group->setCascadeColor(true);
    sprite->setAdditive(true);
    sprite->setFlip(true);
    // The red tint turns the green and blue quarters black, which adds nothing. Half of red is
    // added to the full blue, and the flip has moved it to the top right.
    EXPECT_THAT(quarters(), are(kBlue, {128, 0, 255}, kBlue, kBlue));
}

TEST_F(Drawing, NestedClipsCutStretchedAndFlippedPictures) {
    Node* outer = game.scene().add<Node>();
    Node* inner = outer->add<Node>();
    outer->setSize({100, 500});
    inner->setSize({500, 100});
    outer->setClipping(true);
    Sprite* sprite = inner->addChild(addQuarters()->ref<Sprite>());
    sprite->setScale(-3, 3);
    // Only the outer node clips, so everything from x = 100 on is cut. The inner node's size has
    // no effect until its own clipping is on.
    EXPECT_THAT(quarters(), are(kGreen, kBlack, kBlack, kBlack));
    sprite->setScale(3);
    inner->setClipping(true);
    // Both clips now apply, and only the point below 100 on both axes is left.
    EXPECT_THAT(quarters(), are(kBlack, kBlack, kBlue, kBlack));
    // The white rectangle covers all four points except the one inside its hole, where the picture
    // below still shows.
    game.scene().add<ColorRect>(Size(200, 200))->setHole(Rect(0, 0, 100, 100));
    EXPECT_THAT(quarters(), are(kWhite, kWhite, kBlue, kWhite));
}

TEST_F(Drawing, NineSlicesKeepTheirBorder) {
    writePicture("frame.png", {"rgr", "gbg", "wgr"}, 4);
    const auto texture = textures::load("frame.png");
    game.scene().add<Custom>([&](Canvas& canvas) {
        canvas.drawNineSlice(*texture, {4, 4, 4, 4}, {10, 10, 200, 100});
    });
    // The panel runs from 10 to 210 and from 10 to 110 with borders of 4, so the left corner ends
    // at x = 14 and the right one starts at 206. The points lie on both sides of these edges.
    const std::pair<Vec2, Color> expected[] = {{{9, 10}, kBlack},   {{13, 13}, kWhite},  {{14, 13}, kGreen},
                                               {{14, 14}, kBlue},   {{205, 105}, kBlue}, {{206, 106}, kRed},
                                               {{210, 109}, kBlack}};
    for (const auto& [point, color] : expected) EXPECT_THAT(game.colorAt(point), Is(color)) << point.x;
}

TEST_F(Drawing, NeighboursLeaveNoSeamAtAFractionalScale) {
    writePicture("tile.jpg", {"w"}, 67);
    // 18 by 10 tiles of 67 pixels make 1206 by 670, enough to cover the scene in spite of the
    // shift.
    Node* map = game.scene().add<Node>();
    map->setPosition({-3.3f, -7.5f});
    for (int i = 0; i < 18 * 10; ++i) {
        Sprite* tile = map->add<Sprite>("tile.jpg");
        tile->place({i % 18 * 67, i / 18 * 67}, kBottomLeft);
        tile->setOpacity(128);  // so that an overlap shows as well as a gap
    }
    stage::setFitPolicy(FitPolicy::NoBorder);
    for (const int width : {777, 1278}) {
        game.resize(width, 600);
        const Picture shot = application::capture();
        // White at half opacity over black gives 128. A gap would be darker and a double layer
        // brighter, so any pixel off by more than 4 betrays a seam.
        EXPECT_EQ(std::ranges::count_if(shot.pixels, [](Color c) { return std::abs(c.r - 128) > 4; }), 0);
    }
}

TEST_F(Drawing, SweepsUncoverTheirShare) {
    using Kind = Sweep::Kind;
    // At 75 percent clockwise from the top, only the top left quarter is still missing. The bottom
    // right is black in any case, being transparent.
    const std::tuple<Kind, float, std::vector<Color>> cases[] = {
        {Kind::Clockwise, 75, {kBlack, kGreen, kBlue, kBlack}},
        {Kind::CounterClockwise, 25, {kRed, kBlack, kBlack, kBlack}},
        {Kind::FromLeft, 50, {kRed, kBlack, kBlue, kBlack}},
        {Kind::FromTop, 50, {kRed, kGreen, kBlack, kBlack}},
    };
    for (const auto& [kind, percent, colors] : cases) {
        // A sweep from the case before would show through the uncovered part of the next.
        game.scene().removeAllChildren();
        addQuarters<Sweep>(kind)->setPercent(percent);
        EXPECT_THAT(quarters(), are(colors[0], colors[1], colors[2], colors[3])) << static_cast<int>(kind);
    }
}

TEST_F(Drawing, ATrimmedFrameKeepsItsPlaceAlsoWhenFlipped) {
    // The green square is cut from the top right of the picture and placed 20 pixels down in a 40
    // by 40 frame, that is, at its bottom left.
    game.writeFile("sheet.plist", R"({"image": "quarters.png", "frames":
        {"green": {"rect": [20, 0, 20, 20], "size": [40, 40], "trim": [0, 20]}}})");
    ASSERT_TRUE(frames::addList("sheet.plist"));
    Sprite* sprite = addQuarters();
    sprite->setFrame(frames::find("green"));
    // Removing the list only forgets the name. The sprite keeps its frame, so the checks below
    // still work.
    frames::removeList("sheet.plist");
    EXPECT_EQ(frames::find("green"), nullptr);
    // The centre of the piece is at (10, 10) from the bottom left and that of the frame at (20,
    // 20), so the offset is -10 on both axes.
    EXPECT_EQ(sprite->frame()->offset(), Vec2(-10, -10));
    EXPECT_THAT(quarters(), are(kBlack, kBlack, kGreen, kBlack));
    // The offset must be mirrored along with the pixels, or the green would stay at the bottom
    // left.
    sprite->setFlip(true, true);
    EXPECT_THAT(quarters(), are(kBlack, kGreen, kBlack, kBlack));
}

TEST_F(Drawing, PicturesOutOfSightForAWhileComeBackWhole) {
    Sprite* colour = addQuarters();
    Sprite* grey = addQuarters();
    grey->setGrey(true);
    grey->setPosition({300, 100});
    // Samples the top left quarter of the second sprite, where red becomes grey 76.
    const auto greyQuarter = [&] { return game.colorAt({290, 110}); };
    EXPECT_THAT(quarters(), are(kRed, kGreen, kBlue, kBlack));
    EXPECT_THAT(greyQuarter(), Is(Color{76, 76, 76}));

    // Long enough for the renderer's copies to be given back, and then for a second time with one sprite
    // drawn meanwhile.
    colour->setVisible(false);
    grey->setVisible(false);
    game.run(60);
    grey->setVisible(true);
    EXPECT_THAT(greyQuarter(), Is(Color{76, 76, 76}));
    game.run(60);
    colour->setVisible(true);
    EXPECT_THAT(quarters(), are(kRed, kGreen, kBlue, kBlack));
    EXPECT_THAT(greyQuarter(), Is(Color{76, 76, 76}));
}

// The large middle of a panel is stretched once for its size and kept. What is kept follows its size, its
// opacity and the picture's own life.
TEST_F(Drawing, AStretchedPanelKeptForItsSizeStaysTrue) {
    game.scene().add<ColorRect>(Size(1136, 640));
    const auto texture = textures::load("quarters.png");
    float side = 200;
    Paint paint{.opacity = 128};
    Node* panel = game.scene().add<Custom>([&](Canvas& canvas) {
        canvas.drawNineSlice(*texture, {}, {100 - side / 2, 100 - side / 2, side, side}, paint);
    });
    const Color halfRed{255, 127, 127}, halfGreen{127, 255, 127}, halfBlue{127, 127, 255};
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_THAT(quarters(), are(halfRed, halfGreen, halfBlue, kWhite)) << frame;
    // Size and mirroring change together, so a copy kept for the earlier size and flip must not be
    // used again.
    paint.flipX = true;
    side = 240;
    EXPECT_THAT(quarters(), are(halfGreen, halfRed, kWhite, halfBlue));
    // Back to full opacity and no flip, while the side stays 240. What was kept at half opacity
    // must not show through.
    paint = {};
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_THAT(quarters(), are(kRed, kGreen, kBlue, kWhite)) << frame;

    // The picture gives back its renderer's copy, and what was stretched from it goes too.
    panel->setVisible(false);
    game.run(60);
    panel->setVisible(true);
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_THAT(quarters(), are(kRed, kGreen, kBlue, kWhite)) << frame;
}

TEST_F(Drawing, BadFilesAreReportedAndGiveNothing) {
    // Half of a real PNG has a valid header but lacks data, unlike text.png, which is no picture
    // at all.
    const std::string whole = *resources::read("quarters.png");
    game.writeFile("cut.png", whole.substr(0, whole.size() / 2));
    game.writeFile("text.png", "no picture");
    game.writeFile("list.plist", R"({"image": "quarters.png", "frames": {"a": {"rect": [0, 0]}}})");
    // The expected problems are announced before the loads that cause them.
    for (const char* name : {"cut.png", "text.png", "list.plist"})
        game.expectProblem(base::Problem::BadFile, name);
    game.expectProblem(base::Problem::MissingFile, "absent.png");
    for (const char* name : {"cut.png", "text.png", "absent.png"}) EXPECT_EQ(textures::load(name), nullptr);
    EXPECT_FALSE(frames::addList("list.plist"));
}

TEST_F(Drawing, BackgroundLoadsAnswerInOrderAndShareTheCache) {
    writePicture("slice.jpg", {"ww"}, 8);
    // Loaded by its full path, yet found below under its bare name, so both spellings must lead to
    // one cache entry.
    const auto cached = textures::load(game.writableFolder() + "quarters.png");
    game.expectProblem(base::Problem::MissingFile, "absent.png");
    std::vector<Ref<Texture>> answers;
    const auto collect = [&](Ref<Texture> texture) { answers.push_back(std::move(texture)); };
    // The temporary owner dies at the end of this statement, so its callback must not run. That is
    // why four answers come and not five.
    textures::loadAsync("slice.jpg", base::Watchable(), collect);
    for (const char* name : {"slice.jpg", "absent.png", "quarters.png", "slice.jpg"}) {
        textures::loadAsync(name, game.scene(), collect);
    }
    // Even a picture already in the cache is not answered within the call, only in the next step.
    EXPECT_TRUE(answers.empty());
    game.step();
    // Watches the texture without keeping it alive, so it can tell later whether the cache has let
    // go.
    const base::Watchable::Token slice = textures::cached("slice.jpg");
    EXPECT_THAT(answers,
                ElementsAre(textures::cached("slice.jpg"), nullptr, cached, textures::cached("slice.jpg")));
    EXPECT_EQ(answers.at(0)->size(), Size(16, 8));

    answers.clear();
    // Clearing the answers dropped the last outside references to slice.jpg. The other texture is
    // still held by `cached` and stays.
    textures::forgetUnused();
    EXPECT_TRUE(slice.expired());
    EXPECT_EQ(textures::cached("quarters.png"), cached);
}

TEST_F(Drawing, TextWrapsBetweenWordsAndCjkCharacters) {
    // Just wide enough for one "three". The longer word is broken inside, and the empty line is
    // kept.
    const float word = font::lineWidth("three", 20) + 1;
    EXPECT_THAT(font::wrap("one three\n\nthreethree", 20, word),
                ElementsAre("one", "three", "", "three", "three"));
    // At 20 a character, two would fit into 45, but the full stop may not begin a line and takes
    // the character before it along.
    EXPECT_THAT(font::wrap("你好。再见", 20, 45), ElementsAre("你", "好。", "再见"));
    // A width smaller than any letter still puts one letter on each line, so wrapping always moves
    // forward.
    EXPECT_THAT(font::wrap("ab", 20, 1), ElementsAre("a", "b"));
    EXPECT_EQ(font::measure("你好\nab", 20), Size(40, 46));
}

TEST_F(Drawing, EmojiAndSymbolsHaveGlyphs) {
    // The first of these lies beyond 16 bits, so the characters are held as char32_t.
    for (const char32_t character : {U'😀', U'☃', U'♥', U'你', U'A'}) EXPECT_TRUE(typeface::has(character));
}

TEST_F(Drawing, TextStaysInItsBoxAndSharpInALargeWindow) {
    constexpr std::string_view kLine = "Hjgq 你好";
    game.scene().add<Custom>([&](Canvas& canvas) { font::drawLine(canvas, kLine, 20, {10, 600}); });
    // Exactly twice 1136 by 640, so one scene unit is two pixels.
    game.resize(2272, 1280);
    const Picture shot = application::capture();
    // The line ends (640 - 600) * 2 = 80 pixels from the top and is 2 * 23 high, so it starts at
    // 34. The left edge allows one pixel before 10 * 2.
    const Rect box({19, 34}, font::measure(kLine, 20) * 2);
    int inked = 0;
    int solid = 0;
    for (int i = 0; i < 400 * 120; ++i) {
        const int light = shot.at(i % 400, i / 400).r;
        // Stops at the first stray pixel rather than reporting thousands.
        ASSERT_TRUE(light == 0 || box.contains({i % 400, i / 400})) << i % 400 << ", " << i / 400;
        inked += light > 0;
        solid += light > 240;
    }
    // Without this an empty picture would pass the check of the box.
    EXPECT_GT(inked, 1000);
    // Sharp glyphs are mostly full white inside, whereas glyphs stretched from a smaller size
    // would have many more half-lit pixels.
    EXPECT_GT(solid, inked * 2 / 5);
}

// Each glyph's outline is one halo, which looks as the outline drawn eight times moved round it did.
TEST_F(Drawing, AnOutlineIsTheGlyphMovedToEightSides) {
    constexpr std::string_view kLine = "Outlined 12";
    constexpr float kWidth = 2;
    const auto shot = [&](const std::function<void(Canvas&)>& draw) {
        // Both shots must start from the same empty scene, or the second would contain the first.
        game.scene().removeAllChildren();
        game.scene().add<ColorRect>(Size(1136, 640), Color{90, 140, 200});
        game.scene().add<Custom>(draw);
        return application::capture();
    };
    const Picture halo = shot([&](Canvas& canvas) {
        font::drawOutline(canvas, kLine, 24, {40, 500}, kWidth, {.color = kBlack});
        font::drawLine(canvas, kLine, 24, {40, 500});
    });
    const Picture eightTimes = shot([&](Canvas& canvas) {
        // The diagonals use 0.7071, about one over the root of two, so all eight copies move by
        // the same distance.
        const Vec2 sides[] = {{1, 0},
                              {-1, 0},
                              {0, 1},
                              {0, -1},
                              {0.7071f, 0.7071f},
                              {0.7071f, -0.7071f},
                              {-0.7071f, 0.7071f},
                              {-0.7071f, -0.7071f}};
        for (const Vec2 side : sides)
            font::drawLine(canvas, kLine, 24, Vec2(40, 500) + side * kWidth, {.color = kBlack});
        font::drawLine(canvas, kLine, 24, {40, 500});
    });
    int outlined = 0;
    int apart = 0;
    for (size_t i = 0; i < halo.pixels.size(); ++i) {
        // The ground has blue 200 and the text 255, so a value below 100 can only come from the
        // black outline.
        outlined += eightTimes.pixels[i].b < 100;
        apart += std::abs(halo.pixels[i].b - eightTimes.pixels[i].b) > 60;
    }
    // Makes sure that there is an outline at all, since the limit below is a share of it.
    EXPECT_GT(outlined, 500);
    EXPECT_LT(apart, outlined / 10);  // the diagonals round to whole pixels once, not for each glyph
}

}  // namespace
