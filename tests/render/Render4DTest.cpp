// The 4D view: each state's look read back from the frame, the legend, and the proof that a
// frame with every object in its own look is the frame without the mode.

#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

#include "Frame.h"
#include "GlTestSupport.h"
#include "TextFormats.h"
#include "Textures.h"
#include "Tint4D.h"
#include "UglContext.h"

namespace {

const TDateTime kReference = EncodeDate(2015, 5, 1);
const TDateTime kPosition = EncodeDate(2016, 6, 15);

// Five boxes in a row, all the same blue-grey, lit by the scene state.
class Render4DTest : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        camera_.EyeZ = 60;
        camera_.TargetDiffZ = 60;
        InitSceneState(camera_, kWidth, kHeight);
        for (int i = 0; i < 5; ++i) {
            T3DObject* box = AddBox(model_, "1C" + std::to_string(i), -16.0f + 8.0f * i, 0, 0, 2.5f);
            SetDiffuse(*box, 0.2f, 0.35f, 0.5f, 1.0f);
            box->PlannedStart = EncodeDate(2016, 1, 1);
            box->PlannedEnd = EncodeDate(2016, 12, 31);
            box->Status = '0';
        }
    }

    // The window pixel under the front face of box i after the last frame.
    Rgba boxPixel(int i) {
        const std::array<GLdouble, 2> window = WindowPoint(-16.0 + 8.0 * i, 0.0, 2.5);
        return pixel(static_cast<int>(window[0]), static_cast<int>(window[1]));
    }

    std::vector<std::uint8_t> readBack() {
        glFinish();
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        return bytes;
    }

    T3DModel model_{kReference};
    TViewCamera camera_;
};

TEST_F(Render4DTest, EachStateHasItsLook) {
    // Box 0 finished, 1 in execution, 2 late, 3 not started, 4 without a schedule line.
    model_.Objects[0]->ActualEnd = EncodeDate(2016, 5, 1);
    model_.Objects[1]->ActualStart = EncodeDate(2016, 3, 1);
    model_.Objects[2]->PlannedEnd = EncodeDate(2016, 6, 1);
    model_.Objects[2]->ActualStart = EncodeDate(2016, 2, 1);
    model_.Objects[2]->Status = 'A'; // under way by its line: no actual end means not finished
    model_.Objects[3]->PlannedStart = EncodeDate(2016, 9, 1);
    model_.Objects[4]->PlannedStart = kReference;
    std::vector<TState4D> states;
    ObjectStates4D(model_.Objects, kPosition, kReference, 0, states);
    ASSERT_EQ(states, (std::vector<TState4D>{TState4D::Finished, TState4D::InExecution, TState4D::Late,
                                             TState4D::NotStarted, TState4D::AsToday}));

    RenderFrame(camera_, &model_);
    const Rgba own = boxPixel(0);
    ASSERT_GT(own[2], 60) << "the boxes are lit";

    TView4D view;
    view.States = &states;
    view.Ghosts = true;
    RenderFrame(camera_, &model_, &view);
    EXPECT_EQ(boxPixel(0), own) << "finished: its own material";
    EXPECT_EQ(boxPixel(4), own) << "no schedule line: as today";
    // The tints lean the blue-grey toward their own hues; how far, on a textured object, the
    // Tint4DTest cases measure.
    const Rgba highlight = boxPixel(1);
    EXPECT_GT(highlight[0], own[0] + 30) << "in execution: toward orange";
    EXPECT_LT(highlight[2], own[2] - 60);
    const Rgba late = boxPixel(2);
    EXPECT_LT(late[1], own[1] - 30) << "late: toward violet, on a stripe or off";
    EXPECT_GT(late[2], late[0] + 60) << "blue above red: never the vegetation's red";
    const Rgba ghost = boxPixel(3);
    EXPECT_GT(ghost[0] + ghost[1] + ghost[2], 0) << "a faint ghost";
    EXPECT_LT(ghost[0] + ghost[1] + ghost[2], own[0] + own[1] + own[2]);

    view.Ghosts = false;
    RenderFrame(camera_, &model_, &view);
    ExpectColourNear(boxPixel(3), 0, 0, 0, 0); // not drawn: the clear colour
    EXPECT_EQ(boxPixel(1), highlight);
}

TEST_F(Render4DTest, AGhostHidesNothingBehindIt) {
    // Box 1 (not started) stands in front of a finished box drawn after it.
    model_.Objects[1]->PlannedStart = EncodeDate(2017, 1, 1);
    T3DObject* behind = AddBox(model_, "1Cbehind", -8.0f, 0, -10.0f, 2.5f);
    SetDiffuse(*behind, 0.2f, 0.35f, 0.5f, 1.0f);
    behind->PlannedStart = EncodeDate(2016, 1, 1);
    behind->PlannedEnd = EncodeDate(2016, 2, 1);
    behind->Status = '0';
    std::vector<TState4D> states;
    ObjectStates4D(model_.Objects, kPosition, kReference, 0, states);
    ASSERT_EQ(states[1], TState4D::NotStarted);
    ASSERT_EQ(states[5], TState4D::Finished);
    TView4D view;
    view.States = &states;
    RenderFrame(camera_, &model_, &view);
    const Rgba throughGhost = boxPixel(1);
    EXPECT_GT(throughGhost[2], 40) << "the box behind shows through the ghost";
}

TEST_F(Render4DTest, OwnLooksGiveExactlyTheFrameWithoutTheMode) {
    // Textured-free but with the name overrides and a selection box: every path of the plain draw.
    model_.Objects[1]->Name = "1CRio";
    model_.Objects[2]->Name = "gVeg";
    model_.Objects[3]->Selected = true;
    RenderFrame(camera_, &model_);
    const auto without = readBack();
    std::vector<TState4D> states(model_.Objects.size(), TState4D::Finished);
    states[4] = TState4D::AsToday;
    TView4D view;
    view.States = &states;
    RenderFrame(camera_, &model_, &view);
    EXPECT_EQ(readBack(), without);

    // And a 4D frame leaves nothing behind: the next plain frame is today's again.
    std::vector<TState4D> mixed = {TState4D::InExecution, TState4D::Late, TState4D::NotStarted,
                                   TState4D::Finished, TState4D::AsToday};
    const std::vector<std::uint8_t> legend(40 * 20 * 4, 200);
    TView4D busy{&mixed, true, legend.data(), 40, 20};
    RenderFrame(camera_, &model_, &busy);
    EXPECT_NE(readBack(), without);
    RenderFrame(camera_, &model_);
    EXPECT_EQ(readBack(), without);
}

TEST_F(Render4DTest, TheLegendSitsInTheTopRightCorner) {
    std::vector<TState4D> states(model_.Objects.size(), TState4D::AsToday);
    std::vector<std::uint8_t> legend(30 * 12 * 4);
    for (std::size_t i = 0; i < legend.size(); i += 4) {
        legend[i] = 255;
        legend[i + 1] = 255;
        legend[i + 2] = 0;
        legend[i + 3] = 255;
    }
    TView4D view{&states, true, legend.data(), 30, 12};
    RenderFrame(camera_, &model_, &view);
    ExpectColourNear(pixel(kWidth - 8 - 15, kHeight - 8 - 6), 255, 255, 0, 0);
    ExpectColourNear(pixel(kWidth - 8 - 31, kHeight - 8 - 6), 0, 0, 0, 0);
    ExpectColourNear(pixel(kWidth - 4, kHeight - 4), 0, 0, 0, 0);
}

// The tints on a textured object, measured over all of its pixels: a ridge of two quads that meet
// nearest the eye, the upper one turned up toward the lights, the lower one turned away, under a
// texture of two earthy tones in a checker with noise, like the site's terrain maps. Copies of the
// ridge just in front of it carry the vegetation's and the river's name overrides, translucent
// over it as they are over the site's terrain.
class Tint4DTest : public GlTest {
  protected:
    static constexpr float kHalfWidth = 14;
    static constexpr float kSlope = 14;
    static constexpr float kTilt = 0.7f; // radians from facing the eye

    void SetUp() override {
        GlTest::SetUp();
        camera_.EyeZ = 60;
        camera_.TargetDiffZ = 60;
        InitSceneState(camera_, kWidth, kHeight);
        texture_ = makeGroundTexture();
        addRidge("1Xcrista", 0);
        // Untextured, as the site's vegetation and river are: a textured object keeps its texture
        // under a name override.
        for (const char* name : {"gVegcrista", "gRiocrista"}) {
            T3DObject* overlay = addRidge(name, 0.1f);
            overlay->Material.HasTexture = false;
            overlay->Visible = false;
        }
        states_.assign(model_.Objects.size(), TState4D::AsToday);
    }

    void TearDown() override {
        const GLuint name = texture_;
        glDeleteTextures(1, &name);
        GlTest::TearDown();
    }

    static std::uint32_t makeGroundTexture() {
        constexpr int kSide = 64;
        std::vector<std::uint8_t> pixels(kSide * kSide * 3);
        std::uint32_t seed = 12345;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const bool light = ((x / 8) + (y / 8)) % 2 == 0;
                seed = seed * 1664525u + 1013904223u;
                const int noise = static_cast<int>(seed >> 24) % 41 - 20;
                const int tone[3] = {light ? 150 : 92, light ? 128 : 112, light ? 88 : 62};
                for (int c = 0; c < 3; ++c)
                    pixels[static_cast<std::size_t>((y * kSide + x) * 3 + c)] =
                        static_cast<std::uint8_t>(tone[c] + noise);
            }
        return MakeGLTexture(kSide, kSide, GL_RGB, pixels.data());
    }

    T3DObject* addRidge(const std::string& name, float z) {
        T3DObject* ridge = model_.AddObject();
        ridge->Name = name;
        const float up = kSlope * std::cos(kTilt), back = -kSlope * std::sin(kTilt);
        const float w = kHalfWidth;
        ridge->Vertices = {
            {-w, 0, z},          {w, 0, z},          {w, up, z + back}, {-w, up, z + back}, // upper
            {-w, -up, z + back}, {w, -up, z + back}, {w, 0, z},         {-w, 0, z}};        // lower
        const Vector3 upper{0, std::sin(kTilt), std::cos(kTilt)}, lower{0, -std::sin(kTilt), std::cos(kTilt)};
        ridge->Normals = {upper, upper, upper, upper, lower, lower, lower, lower};
        ridge->TexCoords = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}, {2, 0}, {2, 2}, {0, 2}};
        ridge->Faces = {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}};
        ridge->VertexCount = 8;
        ridge->TexCoordCount = 8;
        ridge->FaceCount = 4;
        ridge->Material.HasTexture = true;
        ridge->Material.TextureId = texture_;
        ridge->Material.Ambient.Color = {0.24f, 0.24f, 0.24f, 1};
        ridge->Material.Diffuse.Color = {0.6f, 0.6f, 0.6f, 1};
        ridge->Material.Specular.Color = {0.1f, 0.1f, 0.1f, 1};
        return ridge;
    }

    // The frame with the ridge in the given state (and the overlay copy, when named, over it).
    TFrameRead draw(TState4D state, int overlay = -1) {
        states_[0] = state;
        for (std::size_t i = 1; i < model_.Objects.size(); ++i)
            model_.Objects[i]->Visible = static_cast<int>(i) == overlay;
        TView4D view;
        view.States = &states_;
        RenderFrame(camera_, &model_, &view);
        return ReadFrame(kWidth, kHeight);
    }

    // The window row of the ridge line.
    int ridgeRow() const { return static_cast<int>(WindowPoint(0, 0, 0)[1]); }

    T3DModel model_{kReference};
    TViewCamera camera_;
    std::uint32_t texture_ = 0;
    std::vector<TState4D> states_;
};

constexpr int kVegOverlay = 1;
constexpr int kRioOverlay = 2;

// The luma spread of the selected pixels: the texture's grain, which a flat colour would lose.
double lumaSpread(const TFrameRead& frame, const std::function<bool(int, int)>& keep) {
    const double mean = MeanColour(frame, keep).Luma();
    double squares = 0;
    int count = 0;
    for (int y = 0; y < frame.Height; ++y)
        for (int x = 0; x < frame.Width; ++x) {
            if (!keep(x, y)) continue;
            const Rgba p = frame.At(x, y);
            const double d = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2] - mean;
            squares += d * d;
            ++count;
        }
    return count > 0 ? std::sqrt(squares / count) : 0;
}

// How closely the mean moved toward the tint's colour: the cosine between the move and the
// straight line from the own mean to the tint (1: straight at it).
double towardTint(const TMeanColour& own, const TMeanColour& tinted, const TTint4D& tint) {
    const double target[3] = {255.0 * tint.R, 255.0 * tint.G, 255.0 * tint.B};
    double dot = 0, moved = 0, wanted = 0;
    for (int c = 0; c < 3; ++c) {
        const double m = tinted.Rgb[c] - own.Rgb[c], w = target[c] - own.Rgb[c];
        dot += m * w;
        moved += m * m;
        wanted += w * w;
    }
    return moved > 0 && wanted > 0 ? dot / std::sqrt(moved * wanted) : 0;
}

struct TintCase {
    const char* Name;
    TState4D State;
    TTint4D Tint;
};
void PrintTo(const TintCase& row, std::ostream* out) {
    *out << row.Name;
}

class TintCases : public Tint4DTest, public testing::WithParamInterface<TintCase> {};

TEST_P(TintCases, MovesTheMeanColourAndKeepsTextureAndShading) {
    const TintCase& row = GetParam();
    const TFrameRead own = draw(TState4D::AsToday);
    const TFrameRead tinted = draw(row.State);
    const int ridge = ridgeRow();
    auto onRidge = [&](int x, int y) { return own.DepthAt(x, y) < 1.0f; };
    // Away from the ridge line and off the late stripes: one face's lit texture.
    auto upperFace = [&](int x, int y) { return onRidge(x, y) && y > ridge + 2 && !OnLateStripe(x, y); };
    auto lowerFace = [&](int x, int y) { return onRidge(x, y) && y < ridge - 2 && !OnLateStripe(x, y); };

    const TMeanColour ownMean = MeanColour(own, onRidge);
    const TMeanColour tintMean = MeanColour(tinted, onRidge);
    ASSERT_GT(ownMean.Pixels, 2000) << "the ridge fills a good part of the view";
    std::printf("%s on the textured ridge: mean (%.0f, %.0f, %.0f) -> (%.0f, %.0f, %.0f), distance %.1f, "
                "largest channel %.1f\n",
                row.Name, ownMean.Rgb[0], ownMean.Rgb[1], ownMean.Rgb[2], tintMean.Rgb[0], tintMean.Rgb[1],
                tintMean.Rgb[2], ColourDistance(ownMean, tintMean),
                LargestChannelDifference(ownMean, tintMean));
    EXPECT_GE(ColourDistance(ownMean, tintMean), 40);
    EXPECT_GE(LargestChannelDifference(ownMean, tintMean), 40);
    EXPECT_GT(towardTint(ownMean, tintMean, row.Tint), 0.85) << "toward the tint's colour";

    // Lit: the face turned to the lights stays the brighter one by two thirds of its lead or more.
    // An unlit tint keeps only about the texture's share of it, half or less.
    const double ownLead = MeanColour(own, upperFace).Luma() - MeanColour(own, lowerFace).Luma();
    const double tintLead = MeanColour(tinted, upperFace).Luma() - MeanColour(tinted, lowerFace).Luma();
    ASSERT_GT(ownLead, 20) << "the fixture's faces differ in light";
    EXPECT_GT(tintLead, 0.67 * ownLead);
    // Textured: the grain still shows through the tint.
    const double ownGrain = lumaSpread(own, upperFace);
    ASSERT_GT(ownGrain, 8) << "the fixture's texture has grain";
    EXPECT_GT(lumaSpread(tinted, upperFace), 0.3 * ownGrain);
}

INSTANTIATE_TEST_SUITE_P(States, TintCases,
                         testing::Values(TintCase{"InExecution", TState4D::InExecution, kInExecutionTint},
                                         TintCase{"Late", TState4D::Late, kLateTint}),
                         [](const testing::TestParamInfo<TintCase>& row) { return row.param.Name; });

TEST_F(Tint4DTest, LateWorkIsStripedAndStandsApartFromTheOtherLooks) {
    const TFrameRead own = draw(TState4D::AsToday);
    const TFrameRead late = draw(TState4D::Late);
    const TFrameRead running = draw(TState4D::InExecution);
    const TFrameRead vegetation = draw(TState4D::AsToday, kVegOverlay);
    const TFrameRead river = draw(TState4D::AsToday, kRioOverlay);
    auto onRidge = [&](int x, int y) { return own.DepthAt(x, y) < 1.0f; };
    auto onStripe = [&](int x, int y) { return onRidge(x, y) && OnLateStripe(x, y); };
    auto offStripe = [&](int x, int y) { return onRidge(x, y) && !OnLateStripe(x, y); };

    EXPECT_GT(MeanColour(late, offStripe).Luma() - MeanColour(late, onStripe).Luma(), 25)
        << "dark stripes on late work";
    EXPECT_LT(std::abs(MeanColour(running, offStripe).Luma() - MeanColour(running, onStripe).Luma()), 6)
        << "none on work in execution";

    const TMeanColour lateMean = MeanColour(late, onRidge);
    const TMeanColour runningMean = MeanColour(running, onRidge);
    const TMeanColour vegetationMean = MeanColour(vegetation, onRidge);
    const TMeanColour riverMean = MeanColour(river, onRidge);
    std::printf("late (%.0f, %.0f, %.0f), vegetation (%.0f, %.0f, %.0f) %.1f apart, river (%.0f, %.0f, %.0f) "
                "%.1f apart, in execution %.1f apart\n",
                lateMean.Rgb[0], lateMean.Rgb[1], lateMean.Rgb[2], vegetationMean.Rgb[0],
                vegetationMean.Rgb[1], vegetationMean.Rgb[2], ColourDistance(lateMean, vegetationMean),
                riverMean.Rgb[0], riverMean.Rgb[1], riverMean.Rgb[2], ColourDistance(lateMean, riverMean),
                ColourDistance(lateMean, runningMean));
    EXPECT_GE(ColourDistance(lateMean, runningMean), 40);
    EXPECT_GE(ColourDistance(lateMean, vegetationMean), 60);
    EXPECT_GE(ColourDistance(lateMean, riverMean), 60);
    EXPECT_GT(vegetationMean.Rgb[0], vegetationMean.Rgb[2]) << "the vegetation reads red";
    EXPECT_GT(lateMean.Rgb[2], lateMean.Rgb[0]) << "late reads violet, blue above red";
}

} // namespace
