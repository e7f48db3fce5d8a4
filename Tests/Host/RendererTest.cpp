/*
 * Builds small scenes, draws them and checks the colours of chosen pixels, often at each quality
 * level in turn. Show and Lamp place meshes, Draw fills the picture, and Toward finds the pixel
 * where a point in the world appears, so expectations can be written in metres. Toward uses the
 * eye's present pose, so the eye must not move between Draw and the checks. Shadow tests compare a
 * spot with lit ground in the same picture rather than with a fixed brightness, and the thin
 * marking tests add up red over several pixels to measure how much paint was drawn.
 */
#include <functional>

#include "Platform/Media/MeshBuilder.h"
#include "Platform/Media/ParticleEmitter.h"
#include "Tests/Host/HostTest.h"

namespace GravenfoldGames::Host {
namespace {

using Shadow = MeshInstance::Shadow;

/// A camera with a right angle from the bottom of the picture to the top, in clear air, the sun 45° up on the left.
class RendererTest : public PictureTest {
protected:
    RendererTest() {
        eye.Add<Camera>({.fieldOfView = 90.0f, .nearDistance = 0.1f, .farDistance = 8000.0f});
        // Haze at such a distance leaves colours untouched even on the farthest walls. A test that
        // wants another sun disables this Sky first.
        eye.Add<Sky>({.hazeDistance = 1e9f, .towardSun = {-1, 1, 0}});
    }

    SceneObject& Show(MeshInstance::Settings look, const Transform& pose) {
        if (!look.mesh) look.mesh = cube;
        SceneObject& object = scene.CreateObject("Thing", pose);
        object.Add<MeshInstance>(look);
        return object;
    }

    // Being unlit, it shows its tint whatever the sun does, so tests can compare against pure
    // colours.
    SceneObject& Lamp(const Color& color, const Vec3& position, const Vec3& size) {
        return Show({.tint = color, .unlit = true}, {.position = position, .scale = size});
    }

    // With a right angle of view, half the picture's height spans as far as the point is deep, and
    // the same scale serves both axes. In a picture 180 pixels high, a point 3 m up and 5 m ahead
    // lies 3 / 5 * 90 = 54 pixels above the middle. The point must be in front of the eye and
    // inside the picture.
    Vec3 Toward(const Vec3& point) const {
        const Vec3 seen = eye.WorldTransform().InverseTransformPoint(point);
        return At(Pixels(Vec2(Size) / 2.0f + Vec2(seen) / seen.z * (Size.y / 2.0f)));
    }

    void SetLevel(int level) { world.Service<QualityLevels>().SetLevel(level); }

    SceneObject& eye = scene.CreateObject("Eye");
    std::shared_ptr<const Mesh> cube = MeshBuilder().Box({}, Vec3(1)).Build();
    std::shared_ptr<const Mesh> tile = MeshBuilder().Patch({}, Vec2(1)).Build();
};

TEST_F(RendererTest, LookingEastNorthIsOnTheLeftAndUpIsUp) {
    eye.SetPose({100, 5, 100}, Euler(0, 90, 0));
    Lamp(Red, {110, 5, 105}, Vec3(1));
    Lamp(Green, {110, 10, 100}, Vec3(1));
    Lamp(Blue, {110, 5, 85}, Vec3(1)).SetActive(false);
    // Its middle lies 12 m below the eye and 10 m ahead, 108 pixels under the centre of a picture
    // that reaches only 90. Its top face still fills the lowest rows, so discarding it by its
    // middle alone would fail the test.
    Lamp(Blue, {110, -7, 100}, Vec3(6));  // its middle is out of view
    Draw();

    EXPECT_THAT(At({160 - 45, 90}), Shows(Red));
    EXPECT_THAT(At({160, 90 + 45}), Shows(Green));
    EXPECT_THAT(At({160 + 135, 90}), testing::Not(Shows(Blue)));
    EXPECT_THAT(At({160, 5}), Shows(Blue));
}

TEST_F(RendererTest, AFaceIsSeenFromItsFrontUnlessItIsDoubleSided) {
    // The tile's front faces up: from the origin, one at y = -1 shows its front and one at y = 1
    // its back.
    Show({.mesh = tile, .tint = Red, .unlit = true}, {{0, -1, 2}});
    Show({.mesh = tile, .tint = Red, .unlit = true}, {{-1, 1, 2}});
    Show({.mesh = tile, .tint = Red, .unlit = true, .doubleSided = true}, {{1, 1, 2}});
    Draw();

    EXPECT_THAT(Toward({0, -1, 2}), Shows(Red));
    EXPECT_THAT(Toward({-1, 1, 2}), testing::Not(Shows(Red)));
    EXPECT_THAT(Toward({1, 1, 2}), Shows(Red));
}

TEST_F(RendererTest, DepthHoldsFromTheCockpitToTheHills) {
    // Each wall is as wide as it is far away, so it covers the same pixels at each distance. The
    // gap grows with distance too: 0.04 mm at 0.2 m, still more than the walls' 0.01 mm thickness,
    // and 0.8 m at 4000 m.
    for (const float distance : {0.2f, 6.99f, 7.01f, 300.0f, 4000.0f}) {
        // The farther wall is drawn last, so it would win a tie.
        const Vec3 size{distance, distance, 1e-5f};
        // A destroyed object is still there for the Draw below; Frames(1) at the end of the loop
        // is what clears it away before the next pair.
        Lamp(Green, {0, 0, distance}, size).Destroy();
        Lamp(Red, {0, 0, distance * 1.0002f}, size).Destroy();
        Draw();
        EXPECT_THAT(At(Size / 2), Shows(Green)) << distance << " m away";
        Frames(1);
    }
}

TEST_F(RendererTest, AHigherLayerCoversItsPlaneAtAnyDistance) {
    eye.SetPose({0, 100, 0}, Euler(20, 13, 4));
    Show({.mesh = tile, .tint = Green, .unlit = true, .layer = 1}, {.scale = Vec3(6000)});
    // It lies in the same plane as the tile and wholly within it, 2900 m against 3000 m to the
    // nearest edge, so any red pixel means the layer lost somewhere.
    Show({.mesh = MeshBuilder().Disc({}, 2900).Build(), .tint = Red, .unlit = true}, {});
    Draw();

    EXPECT_EQ(std::ranges::count_if(picture, [](auto texel) { return texel.r > 200 && texel.g < 100; }), 0);
    EXPECT_THAT(Toward({300, 0, 1500}), Shows(Green));
}

// Sunlight moves one metre right for each metre down. The first vehicle, at x = 500 and 14 m up,
// meets the 4 m high roof 10 m lower, at x = 510. The second, at x = 200 and 290 m up, reaches the
// ground at x = 490.
TEST_F(RendererTest, EachVehicleShadowsGroundAndRoofsAlongTheSunlightAtEveryLevel) {
    eye.SetPose({500, 30, 0}, Euler(90, 0, 0));
    Show({.mesh = tile}, {{500, 0, 0}, IdentityRotation, Vec3(200)});
    Show({}, {{510, 2, 10}, IdentityRotation, {12, 4, 12}});
    Show({.shadow = Shadow::Vehicle}, {{500, 14, 10}, IdentityRotation, Vec3(2)});
    Show({.shadow = Shadow::Vehicle}, {{200, 290, -10}, IdentityRotation, Vec3(2)});  // far behind the eye

    for (int level = 0; level < QualityLevels::Count; ++level) {
        SCOPED_TRACE(level);
        SetLevel(level);
        Draw();
        const float lit = Toward({480, 0, 10}).r;
        EXPECT_LT(Toward({510, 4, 10}).r, 0.7f * lit);
        EXPECT_LT(Toward({490, 0, -10}).r, 0.7f * lit);
        // The vehicles are 2 m wide, so their shadows end 1 m to either side; 3 m along z must be
        // fully lit.
        EXPECT_NEAR(Toward({510, 4, 13}).r, lit, 0.01f);
        EXPECT_NEAR(Toward({490, 0, -13}).r, lit, 0.01f);
        EXPECT_NEAR(Toward({500, 15, 10}).r, lit, 0.01f) << "it shadows its own sunny side";
    }
}

TEST_F(RendererTest, AVehicleShadowFallsWhereverTheSunlightCarriesItAndNowhereElse) {
    eye.SetPose({0, 30, -30}, Euler(45, 0, 0));
    Show({.mesh = tile}, {{0, 0, 0}, IdentityRotation, Vec3(400)});
    // The high vehicle is offset from the eye by (-60, 50, 50), at right angles to the line of
    // sight (0, -1, 1), so it has no depth in front of the eye at all. Its shadow, 80 m down and
    // 80 m to the right, lands in full view.
    const struct {
        const char* name;
        Vec3 vehicle, shadow;  // along the sunlight, 45° from the left
    } cases[] = {
        {"low, beside its shadow", {0, 5, 0}, {5, 0, 0}},
        {"high, level with the eye", {-60, 80, 20}, {20, 0, 20}},
    };
    for (const auto& [name, vehicle, shadow] : cases) {
        SceneObject& caster = Show({.shadow = Shadow::Vehicle}, {vehicle, IdentityRotation, Vec3(4)});
        for (int level = 0; level < QualityLevels::Count; ++level) {
            SetLevel(level);
            Draw();
            const float lit = Toward({-30, 0, 20}).r;
            EXPECT_LT(Toward(shadow).r, 0.7f * lit) << name << " at level " << level;
            // The 4 m cube's shadow reaches 2 m from its middle along z and 4 m along x, where the
            // cube's height is added to its width. Each of these spots is 4 m clear of it.
            for (const Vec3 beside : {Vec3(0, 0, 6), Vec3(0, 0, -6), Vec3(8, 0, 0)}) {
                EXPECT_NEAR(Toward(shadow + beside).r, lit, 0.01f) << name << " at level " << level;
            }
        }
        caster.Destroy();
        Frames(1);
    }
}

TEST_F(RendererTest, SceneryShadowsAreDrawnAgainOnlyForANewSunNewSceneryOrAFarView) {
    Show({.mesh = tile}, {.scale = Vec3(3000)});
    SceneObject& post = Show({.shadow = Shadow::Scenery}, {{0, 5, 20}, IdentityRotation, {2, 10, 2}});
    Show({.shadow = Shadow::Scenery}, {{600, 5, 20}, IdentityRotation, {2, 10, 2}});
    const auto lookDownFrom = [this](const Vec3& position) { eye.SetPose(position, Euler(90, 0, 0)); };
    const auto turnSun = [this] {
        eye.Find<Sky>()->SetEnabled(false);
        scene.CreateObject("Sun").Add<Sky>({.hazeDistance = 1e9f, .towardSun = {1, 1, 0}});
    };

    // A post 10 m tall throws a shadow 10 m long, away from the sun.
    const struct {
        const char* change;
        std::function<void()> make;
        bool redrawn;
        Vec3 foot;
        float away;  ///< along x
    } steps[] = {
        {"none yet",
         [&] {
             lookDownFrom({0, 60, 20});
         },
         true,
         {0, 0, 20},
         1},
        {"the eye moves a little and sinks",
         [&] {
             lookDownFrom({10, 40, 20});
         },
         false,
         {0, 0, 20},
         1},
        {"the post moves",
         [&] {
             post.SetPosition({0, 5, 10});
         },
         true,
         {0, 0, 10},
         1},
        {"the sun turns", turnSun, true, {0, 0, 10}, -1},
        {"the eye goes far",
         [&] {
             lookDownFrom({600, 40, 20});
         },
         true,
         {600, 0, 20},
         -1},
    };
    for (const auto& [change, make, redrawn, foot, away] : steps) {
        SCOPED_TRACE(change);
        make();
        Draw();
        const int calls = renderer.DrawCallsOfLastFrame();
        Draw();
        // Nothing changes between the two draws, so the second can use the shadows kept from the
        // first. Whatever the first spent beyond it was spent on drawing them again.
        EXPECT_EQ(calls - renderer.DrawCallsOfLastFrame(), redrawn ? 1 : 0) << "one call draws every post";

        // The shadow runs 10 m from the foot, so 6 m along is dark and 14 m is past its end. The
        // spot used for comparison is level with the dark one but 6 m to the side.
        const float lit = Toward(foot + Vec3(6 * away, 0, 6)).r;
        EXPECT_LT(Toward(foot + Vec3(6 * away, 0, 0)).r, 0.7f * lit);
        EXPECT_NEAR(Toward(foot + Vec3(14 * away, 0, 0)).r, lit, 0.01f);
    }
}

TEST_F(RendererTest, EachLevelLooksDifferentAndAForestCostsFewCalls) {
    eye.SetPose({0, 8, -10}, Euler(15, 0, 0));
    Show({.mesh = tile, .tint = Color::Hex(0x609040), .grain01 = 1}, {.scale = Vec3(4000)});
    // A grid of 30 by 30 posts, 9 m apart, from x = -135 to 126 and z = 0 to 261.
    for (int i = 0; i < 900; ++i) {
        Show({.shadow = Shadow::Scenery}, {{i % 30 * 9 - 135, 2, i / 30 * 9}, IdentityRotation, {1, 4, 1}});
    }

    std::vector<Bitmap::Texel> before = picture;
    for (int level = 0; level < QualityLevels::Count; ++level) {
        SetLevel(level);
        Draw();
        int changed = 0;
        // Counts pixels whose green moved by more than 8 steps of 255, so that slight differences
        // in rounding do not pass for a new look.
        for (std::size_t i = 0; i < picture.size(); ++i) changed += std::abs(picture[i].g - before[i].g) > 8;
        EXPECT_GT(changed, 100) << "level " << level;
        // Smoothing edges takes two calls: one for what is flat, one for the rest.
        EXPECT_THAT(renderer.DrawCallsOfLastFrame(), testing::AllOf(testing::Ge(3), testing::Le(7)))
            << "level " << level;
        before = picture;
    }
}

TEST_F(RendererTest, TheSkyKeepsTheSunsGlowDownToTheHorizonAndIsWholeBelowItAtAnyAttitude) {
    // Gives a point 1000 m or so away in that direction. The eye stays at the origin throughout,
    // so Toward can treat it as a direction; `elevation` is the rise for each metre along the
    // ground.
    const auto along = [](float degreesRight, float elevation) {
        return 1000.0f * Vec3(std::sin(glm::radians(degreesRight)), elevation, std::cos(glm::radians(degreesRight)));
    };
    // A low sun a little to the left, whose glow reaches down to the horizon, and one behind, which shows none there.
    eye.Find<Sky>()->SetEnabled(false);
    Sky& ahead = scene.CreateObject("Sun").Add<Sky>({.hazeDistance = 1e9f, .towardSun = along(-20, 0.03f)});
    Sky& behind = scene.CreateObject("Sun").Add<Sky>({.hazeDistance = 1e9f, .towardSun = along(160, 0.03f)});
    const Vec3 glowing = along(-14, 0.015f);

    const struct {
        float pitch, roll;  // degrees, down and to the right
    } attitudes[] = {{0, 0}, {0, 35}, {0, -35}, {20, 20}, {-20, -20}, {0, 180}, {20, 170}};
    for (int level = 0; level < QualityLevels::Count; ++level) {
        SetLevel(level);
        for (const auto& [pitch, roll] : attitudes) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", pitch " << pitch << ", roll " << roll);
            ahead.SetEnabled(false);
            behind.SetEnabled(true);
            eye.SetPose({}, Euler(pitch, 0, roll));
            Draw();
            // The same spot of sky with the sun behind, taken as the measure the glow must exceed.
            const Vec3 unlit = Toward(glowing);

            ahead.SetEnabled(true);
            behind.SetEnabled(false);
            eye.SetPose({}, Euler(-90, 0, 0));  // all of it above the horizon, so that a row left unpainted shows
            Draw();
            eye.SetPose({}, Euler(pitch, 0, roll));
            Draw();
            EXPECT_GT(Toward(glowing).r, unlit.r + 0.01f) << "the glow just above the horizon";
            // With the eye level, a slope of -0.02 lies about 2 pixels under the horizon and -0.15
            // about 14. All these spots must match the one straight ahead, so glow spilling below
            // the horizon would show up near the sun, at -14 and -25 degrees.
            const Vec3 horizon = Toward(along(0, -0.02f));
            for (const float degreesRight : {-25.0f, -14.0f, 14.0f, 25.0f}) {
                EXPECT_THAT(Toward(along(degreesRight, -0.02f)), IsNear(horizon, 0.002f)) << degreesRight;
                EXPECT_THAT(Toward(along(degreesRight, -0.15f)), IsNear(horizon, 0.002f)) << degreesRight;
            }
        }
    }
}

TEST_F(RendererTest, EdgesAreSmoothFromHighUpAndFacesStayPure) {
    Lamp(Blue, {0, 0, 40}, {200, 200, 1});
    // 72 pixels a side, so an edge 288 long, turned off the pixels' rows and columns.
    SceneObject& square = Show({.tint = Red, .unlit = true}, {{0, 0, 5}, IdentityRotation, {4, 4, 0.01f}});

    const struct {
        int level;
        bool smooth;
        float turn;  // degrees
    } levels[] = {{0, false, 30}, {1, false, 30}, {2, true, 30}, {2, true, 50}, {3, true, 30}};
    // The first two levels leave edges hard and the next two smooth them. Level 2 is tried at two
    // angles.
    for (const auto& [level, smooth, turn] : levels) {
        SetLevel(level);
        square.SetPose({0, 0, 5}, Euler(0, 0, turn));
        Draw();
        // Only a blend along the square's edge has both red and blue in it, so this counts
        // smoothed pixels. Half of the 288 pixels of edge is enough to pass.
        const auto mixed = std::ranges::count_if(picture, [](auto texel) { return texel.r > 25 && texel.b > 25; });
        if (smooth) {
            EXPECT_GT(mixed, 288 / 2) << "level " << level;
        } else {
            EXPECT_EQ(mixed, 0) << "level " << level;
        }
        EXPECT_THAT(Toward({0, 0, 5}), Shows(Red));
        // This spot is 54 pixels above the middle, while the square's corners reach 51 at most, so
        // it stays blue at any turn.
        EXPECT_THAT(Toward({0, 3, 5}), Shows(Blue));
    }
}

TEST_F(RendererTest, AnOpaqueMeshLooksTheSameAtEveryLevelWhateverTheOpacityOfItsTint) {
    Lamp(Blue, {0, 0, 40}, {200, 200, 1});
    // It is not marked translucent, so the opacity of its tint must have no effect, even at 0.
    MeshInstance& square =
        *Show({.tint = Red, .unlit = true}, {{0, 0, 5}, Euler(0, 0, 30), {4, 4, 0.01f}}).Find<MeshInstance>();
    const auto smoothed = [](const std::vector<Bitmap::Texel>& shown) {
        return std::ranges::count_if(shown, [](auto texel) { return texel.r > 25 && texel.b > 25; });
    };
    for (int level = 0; level < QualityLevels::Count; ++level) {
        SetLevel(level);
        square.SetTint(Red);
        Draw();
        const std::vector<Bitmap::Texel> opaque = picture;
        for (const float opacity : {0.5f, 0.0f}) {
            square.SetTint({1, 0, 0, opacity});
            Draw();
            // Compared before the pixels themselves, so that a failure tells whether the smoothing
            // of the edges was lost.
            EXPECT_EQ(smoothed(picture), smoothed(opaque)) << "opacity " << opacity << " at level " << level;
            int differing = 0;
            for (std::size_t i = 0; i < picture.size(); ++i) differing += Vec3(picture[i]) != Vec3(opaque[i]);
            EXPECT_EQ(differing, 0) << "opacity " << opacity << " at level " << level;
        }
    }
}

/// Ten metres ahead a pixel is 1/9 m across, and a red marking on a blue wall puts as much red into a pixel as it
/// covers.
class ThinMarkingTest : public RendererTest {
protected:
    static constexpr float Distance = 10.0f;       // m
    static constexpr float PixelsPerMetre = 9.0f;  // at that distance
    static constexpr int FirstColumn = 100, LastColumn = 220;

    ThinMarkingTest() { Lamp(Blue, {0, 0, 40}, {200, 200, 1}); }

    /// A marking that faces the eye, `size` pixels across and up before it is turned about the line of sight.
    SceneObject& Marking(Vec2 middle, Vec2 size, float turn = 0.0f, bool mirrored = false) {
        // The patch lies flat, so its height on the picture is its size along z. The right-hand
        // rotation stands it up to face the eye first, and only then is it turned about the line
        // of sight.
        const Vec3 metres = Vec3(size.x, 1.0f, size.y) / PixelsPerMetre;
        return Show(
            {.mesh = mirrored ? mirroredTile : tile, .tint = Red, .unlit = true, .doubleSided = true, .thin = true},
            {Vec3(middle / PixelsPerMetre, Distance), Euler(0, 0, turn) * Euler(-90, 0, 0), metres});
    }

    /// How many pixels' worth of red the picture shows in that rectangle.
    float RedIn(Pixels low, Pixels high) const {
        float red = 0.0f;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) red += At({x, y}).r;
        }
        return red;
    }

    /// Its triangles run the other way round.
    std::shared_ptr<const Mesh> mirroredTile =
        MeshBuilder().Append(MeshBuilder().Patch({}, Vec2(1)), {.scale = {-1, 1, 1}}).Build();
};

TEST_F(ThinMarkingTest, ALineThinnerThanAPixelShowsInEveryColumnWithAsMuchPaintAsItHas) {
    const struct {
        float pixels;  // across
        bool pure;     // whether its middle shows unfaded
    } lines[] = {{0.2f, false}, {0.5f, false}, {0.9f, false}, {4.0f, true}};
    for (const auto& [pixels, pure] : lines) {
        // Turned a little, so that it runs across the rows of pixels as distant lines on the ground do.
        SceneObject& line = Marking({}, {200, pixels}, 2.5f);
        for (int level = 1; level < QualityLevels::Count; ++level) {  // Low spends nothing on them
            SetLevel(level);
            Draw();
            int wrong = 0;
            // The line covers 200 columns, from 60 to 260, so its ends stay well outside the
            // columns checked.
            for (int x = FirstColumn; x <= LastColumn; ++x) {
                const float red = RedIn({x, 0}, {x, Size.y - 1});
                // The red in one column should equal the line's thickness in pixels. For the
                // thinnest line the allowance is 0.35 * 0.2 + 0.1 = 0.17, less than 0.2, so a
                // column where it vanishes still counts as wrong.
                wrong += std::abs(red - pixels) > 0.35f * pixels + 0.1f;
            }
            EXPECT_EQ(wrong, 0) << pixels << " px at level " << level;
            if (pure) {
                EXPECT_THAT(At(Size / 2), Shows(Red)) << "level " << level;
            }
        }
        line.Destroy();
        // Lets the destroyed line go, so that the next thickness is measured alone.
        Frames(1);
    }
}

TEST_F(ThinMarkingTest, ADotSmallerThanAPixelShowsWhereverItFallsWithAsMuchPaintAsItHas) {
    // Dots 0.4 px square, each at its own place among the pixels, every other one mirrored.
    constexpr float Side = 0.4f;  // px
    // The steps of 20.3 and 6.17 pixels are not whole, so each dot sits differently against the
    // pixel grid, and they are far enough apart that no dot enters another's square.
    for (int i = 0; i < 10; ++i) Marking({-100.0f + 20.3f * i, -30.0f + 6.17f * i}, Vec2(Side), 0.0f, i % 2 == 1);
    for (int level = 1; level < QualityLevels::Count; ++level) {
        SetLevel(level);
        Draw();
        for (int i = 0; i < 10; ++i) {
            const Pixels middle = Size / 2 + Pixels(glm::round(Vec2(-100.0f + 20.3f * i, -30.0f + 6.17f * i)));
            // Adds up the 5 by 5 pixels around the dot. Its paint is 0.4 * 0.4 = 0.16 of a pixel,
            // so with this allowance both a missing dot and one drawn as a whole pixel fail.
            EXPECT_NEAR(RedIn(middle - 2, middle + 2), Side * Side, 0.1f) << "dot " << i << " at level " << level;
        }
    }
}

TEST_F(ThinMarkingTest, AStripOnTheGroundShowsAllAlongIt) {
    // Each strip is one quad, 0.3 m wide, a metre below the eye, which looks east. Only beyond the nearest few metres
    // is it drawn widened and faded where it is thinner than a pixel.
    const Quat east = Euler(0, 90, 0);
    eye.SetPose({}, east);
    Lamp(Blue, {100, 0, 0}, {1, 300, 300});
    // At 3 m the strip is 0.3 / 3 * 90 = 9 pixels wide, at 20 m only 1.35. The long strip takes in
    // both distances within one quad.
    const struct {
        float from, to;  // m ahead
    } strips[] = {{1, 5}, {1, 60}, {15, 25}};
    for (const auto& [from, to] : strips) {
        SceneObject& strip = Show({.mesh = tile, .tint = Red, .unlit = true, .doubleSided = true, .thin = true},
                                  {{0.5f * (from + to), -1, 0}, east, {0.3f, 1, to - from}});
        for (int level = 0; level < QualityLevels::Count; ++level) {
            SetLevel(level);
            Draw();
            for (const float ahead : {3.0f, 20.0f}) {
                // Skips places the strip does not reach, so each of the short ones is checked at
                // one distance.
                if (ahead < from || ahead > to) continue;
                const Vec3 seen = Toward({ahead, -1, 0});
                EXPECT_GT(seen.r, 0.5f) << from << " to " << to << " m, at " << ahead << " m, level " << level;
                EXPECT_LT(seen.b, 0.5f) << from << " to " << to << " m, at " << ahead << " m, level " << level;
            }
        }
        strip.Destroy();
        Frames(1);
    }
}

TEST_F(RendererTest, GlassAndSmokeTintWhatIsBehindThemAndHideBehindWalls) {
    Lamp(Blue, {0, 0, 40}, {200, 200, 1});
    Lamp(Green, {0, 0, 3}, Vec3(0.5f));
    // Half red over blue gives (0.5, 0, 0.5) only if one face of the box is blended; drawing its
    // back as well would leave (0.75, 0, 0.25).
    Show({.tint = {1, 0, 0, 0.5f}, .translucent = true, .unlit = true}, {{0, 5, 10}});
    const auto smoke = std::make_shared<ParticleEffect>(ParticleEffect{
        .rate = 0, .burst = 1, .scatter = Vec3(0), .startSize = 4, .endSize = 4, .startColor = Red, .endColor = Red});
    // The second puff stands straight behind the green box and must stay hidden by it.
    for (const float x : {-10.0f, 0.0f}) scene.CreateObject("Smoke", {{x, 0, 20}}).Add<ParticleEmitter>({smoke});
    // Gives the emitters a frame in which to release their single particle.
    Frames(1);

    // One level with hard edges and one that smooths them.
    for (const int level : {0, 2}) {
        SetLevel(level);
        Draw();
        EXPECT_THAT(Toward({0, 5, 10}), Shows({0.5f, 0, 0.5f}));
        EXPECT_GT(Toward({-10, 0, 20}).r, 0.4f);
        // The puff is 4 m across, so 1.7 m from its middle is still inside it but close to the
        // rim.
        EXPECT_LT(Toward({-8.3f, 0, 20}).r, 0.2f) << "its rim is soft";
        EXPECT_THAT(Toward({0, 0, 20}), Shows(Green));
    }
}

}  // namespace
}  // namespace GravenfoldGames::Host
