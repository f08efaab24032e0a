/*
 * Loads a small scene with the shipped sound and music templates and checks what reaches the
 * world's audio. Effects are asked for through SoundBase and show up in the list of one-shots.
 * Music is steered by raising the events of LevelManager, and is read as the current track and the
 * number of starts.
 */
#include "engine/animation/animator.h"
#include "game/flow/level_manager.h"
#include "game/screens/sound/button_click_sound.h"
#include "game/screens/sound/music_base.h"
#include "game/screens/sound/sound_base.h"
#include "support/engine_test.h"

namespace qb {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kMapTrack = "Sound/Music/orchard_waltz";
// A matcher and not a name, since a level may get either track.
const auto kLevelTrack = AnyOf("Sound/Music/berry_bounce", "Sound/Music/honey_lanterns");

class SoundTest : public EngineTest {
protected:
    SoundTest() {
        // The templates refer to components by name, so the types have to be registered before a
        // scene is loaded.
        resources.components.Add<ButtonClickSound>();
        resources.components.Add<MusicBase>();
        resources.components.Add<SoundBase>();
        resources.AddFile("Scenes/sound.json", R"({ "children": [
            { "name": "Main Camera", "components": { "Camera": {} } },
            { "include": "Sound/Sound" }, { "include": "Sound/Music" } ] })");
    }

    void LoadScene() { engine->LoadScene("sound"); }

    // Refers to the world's own list, so clearing it starts a new count.
    std::vector<std::string>& played = world.audio.oneShots;
};

TEST_F(SoundTest, ALimitedClipIsBlockedForAFifthOfASecondOfGameTime) {
    LoadScene();
    SoundBase::PlayLimited(&SoundBase::explosion);
    // The block is kept for each clip. The explosion is refused after 0.1 seconds, but the other
    // clip still plays. At 0.25 seconds the explosion is free again, while the other clip, just
    // 0.15 seconds old, is not.
    RunSeconds(0.1);
    SoundBase::PlayLimited(&SoundBase::explosion);
    SoundBase::PlayLimited(&SoundBase::timeOut);
    EXPECT_THAT(played, ElementsAre("Sound/Effects/explosion", "Sound/Effects/time_out"));

    played.clear();
    RunSeconds(0.15);
    SoundBase::PlayLimited(&SoundBase::explosion);
    SoundBase::PlayLimited(&SoundBase::timeOut);
    EXPECT_THAT(played, ElementsAre("Sound/Effects/explosion"));

    played.clear();
    // With game time standing still, no number of frames lifts the block. Play does not heed it.
    Time::SetScale(0);
    RunFrames(60);
    SoundBase::PlayLimited(&SoundBase::explosion);
    EXPECT_THAT(played, IsEmpty());
    SoundBase::Play(&SoundBase::explosion);
    EXPECT_THAT(played, SizeIs(1));
}

TEST_F(SoundTest, NoInstanceNoClipOrNoEntryPlaysNothing) {
    // No SoundBase exists yet at this call. The object made next has a null clip and gives no list
    // for drop, which covers the other two cases.
    SoundBase::Play(&SoundBase::click);
    Make(R"({ "components": { "AudioSource": {}, "SoundBase": { "click": null } } })");
    SoundBase::Play(&SoundBase::click);
    SoundBase::PlayRandom(&SoundBase::drop);
    EXPECT_THAT(played, IsEmpty());
}

TEST_F(SoundTest, AnUnknownClipIsRefusedOnLoad) {
    EXPECT_THAT([&] { Make(R"({ "components": { "AudioSource": { "clip": "Sound/Effects/clack" } } })"); },
                testing::ThrowsMessage<AssetError>(HasSubstr("unknown clip")));
}

TEST_F(SoundTest, StoredLevelsApplyFromTheFirstFrame) {
    // The levels are in decibels. The lowest, -80, has to come out as exactly 0, though the
    // formula would give 0.0001, and 1 gives 10 to the power of 1/20, about 1.122.
    world.settings.SetInt("Sound", -80);
    world.settings.SetInt("Music", 1);
    LoadScene();
    RunFrames(1);
    EXPECT_EQ(world.audio.soundGain, 0);
    EXPECT_NEAR(world.audio.musicGain, 1.122, 0.001);
    EXPECT_EQ(SoundBase::Instance->audioMixer.GetFloat("SoundVolume"), -80);
}

TEST_F(SoundTest, TheTrackChangesOnlyBetweenTheMapAndALevel) {
    LoadScene();
    LevelManager::OnMapState.Raise();
    LevelManager::OnMapState.Raise();
    EXPECT_EQ(world.audio.music, kMapTrack);

    for (int level = 0; level < 5; ++level) LevelManager::OnEnterGame.Raise();
    EXPECT_THAT(world.audio.music, kLevelTrack);

    LevelManager::OnMapState.Raise();
    EXPECT_EQ(world.audio.music, kMapTrack);
    // Map, level and map again make three starts. The repeated events in between must not start a
    // track over or pick another one.
    EXPECT_EQ(world.audio.musicStarts, 3);
}

TEST_F(SoundTest, MusicPlaysOnAcrossASceneLoadAndItsNewCopyLeavesQuietly) {
    LoadScene();
    LevelManager::OnMapState.Raise();
    LevelManager::OnEnterGame.Raise();
    EXPECT_THAT(world.audio.music, kLevelTrack);
    const int starts = world.audio.musicStarts;

    LoadScene();
    // Raised right after the load, before a frame has run, when the scene's new MusicBase may
    // still be there. It must not start a track of its own.
    LevelManager::OnEnterGame.Raise();
    RunFrames(2);
    EXPECT_THAT(world.audio.music, kLevelTrack);
    EXPECT_EQ(world.audio.musicStarts, starts);
    EXPECT_THAT(Scene::FindAll<MusicBase>(), SizeIs(1));
}

TEST_F(SoundTest, AButtonClicksOnEnteringItsState) {
    LoadScene();
    // The state calls OnStateEnter at its time 0. It lasts 0.1 seconds and the test runs for 0.3,
    // so a click that repeated would be noticed.
    const auto button = Make(R"({ "components": { "ButtonClickSound": {}, "Animator": { "controller": {
        "states": { "Pressed": { "length": 0.1, "events": [[0, "OnStateEnter"]] } } } } } })");
    button->GetComponent<Animator>()->SetTrigger("Pressed");
    RunSeconds(0.3);
    EXPECT_THAT(played, ElementsAre("Sound/Effects/click"));
}

}  // namespace
}  // namespace qb
