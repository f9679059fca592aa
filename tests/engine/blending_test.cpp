// The painter's own blending must give the very pixels that the software renderer gives for the same box.
#include <gtest/gtest.h>

#include <random>

#include "engine/render/blend.h"
#include "engine/render/pixels.h"

namespace {

using namespace engine;

constexpr int kWidth = 96;
constexpr int kHeight = 64;
// Masks off the top byte: the alpha in a picture, the unused byte in a surface.
constexpr uint32_t kColour = 0x00FFFFFF;

// The defaults describe a plain picture: a full white tint changes nothing. The box may reach
// beyond the surface, which makes both sides clip.
struct Case {
    const char* name;
    SDL_Rect to;
    SDL_Color tint{255, 255, 255, 255};
    bool opaque = false;
};

// GoogleTest finds this by its name and prints the case with it, instead of dumping the bytes of
// the struct.
void PrintTo(const Case& box, std::ostream* out) {
    *out << box.name;
}

// Two surfaces that start with the same random pixels: blend draws on ours_, SDL on theirs_, and
// any difference afterwards comes from the blending. It is not a test itself, so that both
// fixtures below can share it.
class Surfaces {
protected:
    Surfaces()
        : ours_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_XRGB8888)),
          theirs_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_XRGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(theirs_.get())) {
        for (int y = 0; y < kHeight; ++y) {
            std::generate_n(rowOf(*ours_, y), kWidth, [&] { return random_(); });
            std::copy_n(rowOf(*ours_, y), kWidth, rowOf(*theirs_, y));
        }
    }
    // The renderer draws into theirs_, so it goes here, before the members free their surfaces.
    ~Surfaces() { SDL_DestroyRenderer(renderer_); }

    // Alphas of 0 and 255 are frequent, as at the edges of glyphs and panels, and are rules of their own.
    std::vector<uint32_t> picture(int width, int height, bool opaque) {
        std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
        for (uint32_t& pixel : pixels) {
            // About a quarter of the pixels get alpha 255, a quarter 0 and the rest a random
            // value. An opaque picture gets 255 throughout.
            const uint32_t choice = random_() % 4;
            const uint32_t alpha = opaque || choice == 0 ? 255 : choice == 1 ? 0 : random_() % 256;
            // A pixel of alpha 0 still has a random colour, so a blend that lets it leak through
            // is caught.
            pixel = alpha << 24 | (random_() & kColour);
        }
        return pixels;
    }

    void drawByRenderer(const std::vector<uint32_t>& pixels, int width, int height, const Case& box) {
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                                 SDL_TEXTUREACCESS_STREAMING, width, height);
        // This leaves only the helper, not the test, which goes on to compare the surfaces.
        ASSERT_NE(texture, nullptr);
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, box.tint.r, box.tint.g, box.tint.b);
        SDL_SetTextureAlphaMod(texture, box.tint.a);
        SDL_RenderCopy(renderer_, texture, nullptr, &box.to);
        // SDL may queue drawing commands, and no present follows here. The flush puts the pixels
        // into theirs_ before they are compared.
        SDL_RenderFlush(renderer_);
        SDL_DestroyTexture(texture);
    }

    // The colour channels, of every pixel; the unused byte does not show.
    void expectSamePixels() {
        int different = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint32_t mine = rowOf(*ours_, y)[x] & kColour;
                const uint32_t wanted = rowOf(*theirs_, y)[x] & kColour;
                // The counter grows for each differing pixel, but only the first three are
                // printed. The check at the end gives the total.
                if (mine != wanted && different++ < 3)
                    ADD_FAILURE() << x << ", " << y << ": " << std::hex << mine << " instead of " << wanted;
            }
        }
        EXPECT_EQ(different, 0);
    }

    // The fixed seed gives the same pixels on each run. The order of the members matters too,
    // since renderer_ is made from theirs_.
    std::mt19937 random_{2024};
    SurfacePtr ours_;
    SurfacePtr theirs_;
    SDL_Renderer* renderer_;
};

class Blending : public Surfaces, public testing::TestWithParam<Case> {};
struct Veils : Surfaces, testing::Test {};

// Boxes that lie partly outside the surface, of widths that are not multiples of four, in all three rules.
const Case kCases[] = {
    {"Whole", {0, 0, kWidth, kHeight}},
    {"OverTheLeftAndTop", {-5, -3, 47, 31}},
    {"OverTheRightAndBottom", {60, 40, 45, 33}},
    {"Opaque", {7, 9, 53, 21}, {}, true},
    {"Tinted", {3, 2, 61, 45}, {250, 128, 7, 255}},
    {"TintedAndTranslucent", {-2, 11, 43, 60}, {90, 200, 255, 140}},
    {"Black", {5, 5, 31, 17}, {0, 0, 0, 255}},
};

TEST_P(Blending, APictureComesOutAsTheRendererDrawsIt) {
    const Case& box = GetParam();
    const std::vector<uint32_t> pixels = picture(box.to.w, box.to.h, box.opaque);
    drawByRenderer(pixels, box.to.w, box.to.h, box);
    // The row length is given in pixels here, whereas SDL_UpdateTexture takes it in bytes, width *
    // 4.
    const blend::Source source{pixels.data(), box.to.w};
    // Alpha counts as well: a white tint with a lower alpha still has to go through tinted.
    const bool untinted = box.tint.r == 255 && box.tint.g == 255 && box.tint.b == 255 && box.tint.a == 255;
    if (untinted) {
        blend::picture(*ours_, box.to, source, box.opaque);
    } else {
        blend::tinted(*ours_, box.to, source, box.tint);
    }
    expectSamePixels();
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Boxes, Blending, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Over a large box a veil was blended as a picture of its colour, and must look the same.
TEST_F(Veils, AVeilComesOutAsAPictureOfItsColourWould) {
    // Runs from -4 to 86 across and from 6 to 76 down, so it is cut on the left and at the bottom.
    const SDL_Rect box{-4, 6, 90, 70};
    for (const SDL_Color colour :
         {SDL_Color{0, 0, 0, 160}, SDL_Color{255, 255, 255, 1}, SDL_Color{12, 200, 99, 254},
          SDL_Color{40, 50, 60, 255}, SDL_Color{1, 2, 3, 0}, SDL_Color{255, 128, 0, 77}}) {
        const uint32_t packed =
            uint32_t{colour.a} << 24 | uint32_t{colour.r} << 16 | uint32_t{colour.g} << 8 | colour.b;
        drawByRenderer(std::vector<uint32_t>(static_cast<size_t>(box.w) * box.h, packed), box.w, box.h,
                       {"", box});
        // The veils pile up on the same surfaces, so a difference left by one colour can show
        // again under the next.
        blend::fill(*ours_, box, colour);
        expectSamePixels();
    }
}

}  // namespace
