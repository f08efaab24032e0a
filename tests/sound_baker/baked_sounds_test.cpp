/*
 * Loads the baked effects and music tracks and holds them to limits on peak, key, attack, loudness
 * and loop seam. The last test turns to the measures themselves and feeds them computed tones with
 * known answers, so that a measure which passes anything is noticed.
 */
#include "engine/resources/resources.h"
#include "sound_baker/measures.h"
#include "sound_baker/synthesis/loudness.h"
#include "support/asset_folders.h"

#include <gmock/gmock.h>

#include <cstring>
#include <numbers>

namespace qb::sound {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Measures the files that the game plays.
class BakedSoundsTest : public testing::Test {
protected:
    // Expects 16-bit stereo samples behind a 44-byte header, with a length that is a multiple of
    // four after it. A missing file throws at value().
    Stereo Load(const std::string& clip) const {
        constexpr size_t kHeaderBytes = 44;
        const std::string bytes = resources.ReadFile(clip + ".wav").value();
        Stereo audio;
        for (size_t at = kHeaderBytes; at < bytes.size(); at += 4) {
            int16_t samples[2];
            std::memcpy(samples, &bytes[at], sizeof samples);
            // Maps the 16-bit range to -1 up to just under 1: -32768 becomes -1 and 16384 becomes
            // 0.5.
            audio.push_back({samples[0] / 32768.0f, samples[1] / 32768.0f});
        }
        return audio;
    }

    static void ExpectUnclippedAndInKey(const Stereo& audio) {
        EXPECT_LT(PeakAmplitude(audio), GainOf(-2));
        EXPECT_GT(ShareInKey(audio), 0.9);
    }

    Resources resources{TestAssetFolders()};
};

TEST_F(BakedSoundsTest, EffectsStartSoftlyEndInSilenceAndAreEvenlyLoud) {
    const std::vector<std::string> effects = resources.List("Sound/Effects");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(effects.empty());
    for (const std::string& clip : effects) {
        SCOPED_TRACE(clip);
        const Stereo audio = Load(clip);
        ExpectUnclippedAndInKey(audio);
        EXPECT_GT(AttackSeconds(audio), 0.0015);
        EXPECT_EQ(audio.front().Peak(), 0);
        EXPECT_EQ(audio.back().Peak(), 0);
        // The ticks that come by the dozen are at the quiet end, and the fanfares at the loud one.
        EXPECT_THAT(PeakLoudness(audio), AllOf(Ge(-29.5), Le(-17.5)));
    }
}

TEST_F(BakedSoundsTest, TracksAreLongEvenAndLoopWithoutAClick) {
    const std::vector<std::string> tracks = resources.List("Sound/Music");
    ASSERT_EQ(tracks.size(), 3u);
    for (const std::string& clip : tracks) {
        SCOPED_TRACE(clip);
        const Stereo audio = Load(clip);
        ExpectUnclippedAndInKey(audio);
        EXPECT_GE(audio.size(), FramesIn(45));
        EXPECT_LT(SeamSharpness(audio), 1);
        const auto stretch = static_cast<std::ptrdiff_t>(FramesIn(8));
        // Whole stretches of 8 seconds are measured and a shorter rest is left out: a track of 45
        // seconds has five, and its last 5 seconds go unmeasured.
        for (auto start = audio.begin(); audio.end() - start >= stretch; start += stretch) {
            EXPECT_NEAR(AverageLoudness({start, start + stretch}), -22, 2);
        }
    }
}

// The measures must be able to object.
TEST(SoundMeasuresTest, KnowAReferenceToneAndItsFaults) {
    const auto tone = [](double frequency, double seconds) {
        Stereo audio(FramesIn(seconds));
        for (size_t i = 0; i < audio.size(); ++i) {
            // A cosine starts at its full height, which the attack check below relies on.
            audio[i] = Frame{1, 1} * (0.1 * std::cos(2 * std::numbers::pi * frequency * i / kSampleRate));
        }
        return audio;
    };
    // A wave of height 0.1 has a mean square of 0.005; the two channels add up to 0.01, which is
    // -20 dB.
    EXPECT_NEAR(AverageLoudness(tone(997, 10)), -20, 0.2);
    // The first frame is already at the peak, so half of it is reached at once.
    EXPECT_EQ(AttackSeconds(tone(440, 1)), 0);
    // One semitone above 440 Hz, which is A sharp and outside the scale of C major.
    EXPECT_LT(ShareInKey(tone(466.16, 1)), 0.1);
    // After one second this tone is a tenth of a cycle past a whole number of them, so the end
    // does not meet the start.
    EXPECT_GT(SeamSharpness(tone(440.1, 1)), 1);
}

}  // namespace
}  // namespace qb::sound
