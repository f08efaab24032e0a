/*
 * Plays clips through SdlAudio and checks the 16-bit samples that come out. The fixture points
 * SDL's disk driver at a named pipe through environment variables, so a test must call Open after
 * the fixture is built and before it listens. Listen then pulls sound out of the pipe, and doing
 * so is what moves playback forward. Tests use clips of one steady level, so a gap, a clipped sum
 * or a changed gain shows directly in the numbers.
 */
#include "platform/audio/sdl_audio.h"

#include "platform/headless/recording_log.h"
#include "sound_baker/wav.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace qb::platform {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;

// SDL's disk driver writes what a loudspeaker would play. It writes into a small pipe here, so sound advances
// only as the test listens, however slow the machine is.
class SdlAudioTest : public testing::Test {
protected:
    // At two 16-bit samples a frame, this holds 1024 frames.
    static constexpr int kPipeBytes = 4096;

    SdlAudioTest() {
        const std::filesystem::path output = folder.Path() / "output.raw";
        mkfifo(output.c_str(), S_IRUSR | S_IWUSR);
        // Opened without waiting for a writer, then made to block.
        speaker = open(output.c_str(), O_RDONLY | O_NONBLOCK);
        // Clears O_NONBLOCK. Otherwise a read from a pipe that is empty for the moment would fail,
        // and Listen would take that for a stopped device.
        fcntl(speaker, F_SETFL, 0);
        fcntl(speaker, F_SETPIPE_SZ, kPipeBytes);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // No delay between writes: the full pipe alone holds the driver back.
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    ~SdlAudioTest() override {
        // Frees the driver's thread, which is waiting to write.
        std::signal(SIGPIPE, SIG_IGN);
        // Closing the reading end makes the blocked write fail, with an error instead of a fatal
        // signal. It must precede the reset, which would otherwise wait for a thread that cannot
        // finish.
        close(speaker);
        device.reset();
        unsetenv("SDL_AUDIODRIVER");
    }

    SdlAudio& Open() { return device.emplace(folder.Path()); }

    void WriteSteadyClip(const std::string& name, float level, double seconds) {
        sound::WriteWav(folder.Path() / (name + ".wav"),
                        sound::Stereo(sound::FramesIn(seconds), {level, level}));
    }

    std::vector<int16_t> Listen(double seconds) {
        std::vector<int16_t> samples(sound::FramesIn(seconds) * 2);
        // A read may return less than was asked for, so it goes on until the span is full.
        for (auto rest = std::as_writable_bytes(std::span(samples)); !rest.empty();) {
            const ssize_t count = read(speaker, rest.data(), rest.size());
            if (count <= 0) throw std::runtime_error("the audio device has stopped");
            rest = rest.subspan(count);
        }
        return samples;
    }

    TempFolder folder;
    RecordingLog log;

private:
    int speaker;
    std::optional<SdlAudio> device;
};

TEST_F(SdlAudioTest, MusicLoopsWithoutAGapAndFollowsItsGain) {
    WriteSteadyClip("track", 0.25f, 0.07);
    SdlAudio& audio = Open();
    audio.PlayMusic("track", true);
    // Passes over the start and some eight rounds of the 0.07 s clip; the next half second holds
    // about seven more.
    Listen(0.6);
    // A level of 0.25 is about 8192 of 32768. Silence at a loop point would fall below the range.
    EXPECT_THAT(Listen(0.5), Each(AllOf(Ge(8000), Le(8400))));

    audio.SetGain(AudioBus::Music, 0);
    // Sound mixed before the change is still on its way through the buffers and the pipe.
    Listen(0.2);
    EXPECT_THAT(Listen(0.1), Each(0));
    EXPECT_TRUE(audio.IsMusicPlaying());
}

TEST_F(SdlAudioTest, EffectsThatPileUpDoNotClipAndAreSilencedAtOnce) {
    SdlAudio& audio = Open();
    // Two seconds outlast the 0.6 s heard below, so the final silence comes from the gain and not
    // from the clips' end.
    for (const char* clip : {"a", "b", "c"}) WriteSteadyClip(clip, 0.5f, 2);
    for (const char* clip : {"a", "b", "c"}) audio.PlayOneShot(clip, 1);
    Listen(0.2);
    // Three clips at 0.5 add up to 1.5 times full scale. The range lies below 32767, so a sum that
    // is merely cut off there fails.
    EXPECT_THAT(Listen(0.1), Each(AllOf(Ge(30000), Le(32000))));

    audio.SetGain(AudioBus::Sound, 0);
    Listen(0.2);
    EXPECT_THAT(Listen(0.1), Each(0));
}

TEST_F(SdlAudioTest, AMissingEffectIsReportedOnce) {
    SdlAudio& audio = Open();
    for (int i = 0; i < 2; ++i) audio.PlayOneShot("absent", 1);
    EXPECT_EQ(log.Count("absent.wav"), 1);
}

TEST_F(SdlAudioTest, NoDeviceMeansSilence) {
    // SDL knows no such driver, so no device opens. The absent clips must then go unreported too.
    setenv("SDL_AUDIODRIVER", "none such", 1);
    SdlAudio& audio = Open();
    audio.SetGain(AudioBus::Sound, 1);
    audio.PlayOneShot("absent", 1);
    audio.PlayMusic("absent", true);
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace qb::platform
