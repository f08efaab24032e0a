/*
 * Runs the effects that accompany pieces and samples them at set moments: pictures pushed aside by
 * a blast, the frame of a splash, the flight of a win trail, and what is left in the scene after a
 * combination. The times given to RunSeconds are tied to the lengths of the animations, so a
 * change to one of those can move a sample out of its phase.
 */
#include "engine/animation/animator.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/scene.h"
#include "game/screens/effects/splash_particles.h"
#include "game/screens/effects/trail_effect.h"
#include "piece_test.h"

namespace qb {
namespace {

class EffectsTest : public PieceTest {
protected:
    // Measured from the piece itself, so zero means that the picture rests in its place.
    static Vec2 PictureOffset(Vec2i cell) { return Piece(cell)->itemAnimTransform->LocalPosition(); }
};

TEST_F(EffectsTest, APackagePushesTheSecondAndThirdRingOutAndBack) {
    StartPinned({.rows = {"r+ b g y p"}});
    Piece({0, 0})->DestroyItem();
    // Caught in mid-push: with the package in column 0, column 2 is further out than column 3, and
    // column 4 stays put.
    RunSeconds(0.72);
    EXPECT_GT(PictureOffset({2, 0}).x, PictureOffset({3, 0}).x);
    EXPECT_GT(PictureOffset({3, 0}).x, 0);
    EXPECT_EQ(PictureOffset({4, 0}), kZero);

    RunSeconds(0.7);
    for (const Vec2i cell : {Vec2i(2, 0), Vec2i(3, 0)}) {
        EXPECT_EQ(PictureOffset(cell), kZero);
        // It is not enough for the picture to be back; the piece's animator must be running again
        // too.
        EXPECT_TRUE(Piece(cell)->anim->ActiveAndEnabled());
    }
}

// The sheet's start frame is (colour + 1) / 6 of the way along it.
TEST_F(EffectsTest, ASplashStartsAtItsColoursShareOfTheSheet) {
    StartPinned({.rows = {"g b"}});
    Piece({0, 0})->DestroyItem();
    const Ref<SplashParticles> splash = Scene::FindFirst<SplashParticles>();
    const Ref<ParticleSystem> bits = splash->GetComponent<ParticleSystem>();
    ASSERT_EQ(bits->sprites.size(), 6);
    // Of six frames, colour 2 takes (2 + 1) / 6, which is frame 3, and colour 0 takes frame 1.
    for (const auto& [color, frame] : {std::pair{2, 3}, {0, 1}}) {
        splash->SetColor(color);
        EXPECT_EQ(bits->frame, frame) << color;
    }
}

TEST_F(EffectsTest, AWinTrailCallsBackAtItsPieceUnlessTheWinIsSkipped) {
    for (const bool skip : {false, true}) {
        StartPinned({.rows = {"r b r r"}});
        const auto trail =
            Template::Load("Prefabs/Effects/WinTrail").Instantiate()->GetComponent<TrailEffect>();
        Ref<Item> reached;
        trail->target = Piece({3, 0});
        trail->StartAnim([&](Ref<Item> piece) { reached = piece; });
        RunSeconds(0.3);
        // Set while the trail is still in flight. When skipped, it must neither call back nor
        // reach the piece.
        Manager().skipWin = skip;
        RunSeconds(0.3);
        EXPECT_EQ(reached, skip ? nullptr : trail->target);
        EXPECT_EQ(Distance(trail->Object().Position(), trail->target->Object().Position()) < 0.01f, !skip);
    }
}

TEST_F(EffectsTest, NoEffectOutlastsItsCombination) {
    const auto particlesPlaying = [] {
        return std::ranges::count_if(Scene::FindAll<ParticleSystem>(),
                                     [](const auto& each) { return each->IsPlaying(); });
    };
    for (const std::string pair : {"r- b+", "r+ b+", "r^ b^", "* r"}) {
        SCOPED_TRACE(pair);
        StartPinned({.rows = {pair + " g! r @ y X", "y p o g y p o", "g y p o g y p", "p o g y p o g",
                              "g o g g y p o"}});
        // Both counts are taken with the board already up, so what belongs to the level cancels
        // out and only leftovers of the swap show.
        const size_t topObjects = Scene::TopObjects().size();
        const auto playing = particlesPlaying();
        ASSERT_TRUE(Play({0, 0}, {1, 0}));
        RunSeconds(5);
        EXPECT_EQ(Scene::TopObjects().size(), topObjects);
        EXPECT_EQ(particlesPlaying(), playing);
    }
}

}  // namespace
}  // namespace qb
