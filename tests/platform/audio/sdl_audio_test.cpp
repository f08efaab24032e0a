#include "platform/audio/sdl_audio.h"

#include "platform/headless/recording_log.h"
#include "sound_baker/wav.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

#include <cstring>
#include <thread>

namespace qb::platform {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

// SDL's disk driver writes to a file what a loudspeaker would play.
class SdlAudioTest : public testing::Test {
protected:
    SdlAudioTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "2", 1);
    }
    ~SdlAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    void WriteSteadyClip(const std::string& name, float level, double seconds) {
        sound::WriteWav(folder.Path() / (name + ".wav"), sound::Stereo(sound::FramesIn(seconds), {level, level}));
    }

    std::vector<int16_t> Listen(double seconds) {
        const size_t start = std::filesystem::file_size(output);
        std::vector<int16_t> samples(sound::FramesIn(seconds) * 2);
        const size_t size = samples.size() * sizeof(int16_t);
        while (std::filesystem::file_size(output) < start + size) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::memcpy(samples.data(), &folder.Read(output)[start], size);
        return samples;
    }

    TempFolder folder;
    std::filesystem::path output = folder.Path() / "output.raw";
    RecordingLog log;
};

TEST_F(SdlAudioTest, MusicLoopsWithoutAGapAndFollowsItsGain) {
    WriteSteadyClip("track", 0.25f, 0.07);
    SdlAudio audio(folder.Path());
    audio.PlayMusic("track", true);
    Listen(0.6);
    EXPECT_THAT(Listen(0.5), Each(AllOf(Ge(8000), Le(8400))));

    audio.SetGain(AudioBus::Music, 0);
    Listen(0.2);
    EXPECT_THAT(Listen(0.1), Each(0));
    EXPECT_TRUE(audio.IsMusicPlaying());
}

TEST_F(SdlAudioTest, EffectsThatPileUpDoNotClipAndAreSilencedAtOnce) {
    SdlAudio audio(folder.Path());
    for (const char* clip : {"a", "b", "c"}) WriteSteadyClip(clip, 0.5f, 20);
    for (const char* clip : {"a", "b", "c"}) audio.PlayOneShot(clip, 1);
    Listen(0.2);
    EXPECT_THAT(Listen(0.1), Each(AllOf(Ge(30000), Le(32000))));

    audio.SetGain(AudioBus::Sound, 0);
    Listen(0.2);
    EXPECT_THAT(Listen(0.1), Each(0));
}

TEST_F(SdlAudioTest, AMissingEffectIsReportedOnce) {
    SdlAudio audio(folder.Path());
    for (int i = 0; i < 2; ++i) audio.PlayOneShot("absent", 1);
    EXPECT_EQ(log.Count("absent.wav"), 1);
}

TEST_F(SdlAudioTest, NoDeviceMeansSilence) {
    setenv("SDL_AUDIODRIVER", "none such", 1);
    SdlAudio audio(folder.Path());
    audio.SetGain(AudioBus::Sound, 1);
    audio.PlayOneShot("absent", 1);
    audio.PlayMusic("absent", true);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace qb::platform
