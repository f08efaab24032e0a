/*
 * Plays effects on 32 mixer channels and one streamed music track at a time. MixerVolume lowers
 * the volumes by kHeadroom, and the post-mix hook Limit raises the finished mix again on the audio
 * thread. Without an open device, the calls that would play something or set a volume return at
 * once. Channel volumes are kept without the sound gain, so a new gain also reaches effects that
 * are already playing.
 */
#include "platform/audio/sdl_audio.h"

#include "engine/base/log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace qb::platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannelCount = 32;
constexpr int kMusicFadeInMilliseconds = 300;

// SDL clips as it adds channels up, so they are mixed this much too quietly and the limiter makes it good.
constexpr float kHeadroom = 3;

// A whole match goes off in one frame. Copies of a clip that start together only make it louder.
constexpr std::chrono::milliseconds kMinRepeatInterval{30};

// Gain 1 gives 43 of 128, a third of full volume; gains above 3 are cut off at 128.
int MixerVolume(float gain) {
    return std::clamp(static_cast<int>(std::lround(gain / kHeadroom * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

void Limit(void* limiter, Uint8* bytes, int size) {
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<int16_t*>(bytes), size / sizeof(int16_t)});
}

// Without a sound card, ALSA prints a screenful of complaints on the console.
void SilenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*);
    // Looked up at run time, so that the program also runs where ALSA is not loaded.
    const auto setHandler =
        reinterpret_cast<int (*)(Handler)>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"));
    if (setHandler) setHandler([](const char*, int, const char*, int, const char*) {});
}

}  // namespace

struct SdlAudio::Stream {
    explicit Stream(Mix_Music* track) : track(track) {}
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { Mix_FreeMusic(track); }

    Mix_Music* track;
};

SdlAudio::SdlAudio(std::filesystem::path bakedFolder)
    : bakedFolder(std::move(bakedFolder)), limiter(kHeadroom), channelVolumes(kChannelCount) {
    SilenceAlsa();
    // No changes are allowed, so SDL converts to whatever the device wants and Limit can count on
    // 16-bit stereo.
    isOpen =
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, /*allowed_changes=*/0) == 0;
    if (!isOpen) {
        LogInfo("Playing without sound: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(kChannelCount);
    Mix_SetPostMix(Limit, &limiter);
    // The mixer starts music at full volume, which would leave no headroom. Effects need no such
    // step, as each start sets its channel's volume.
    SetGain(AudioBus::Music, 1);
}

SdlAudio::~SdlAudio() {
    if (isOpen) {
        // The audio thread has to let go of the limiter first; the track and the clips are then
        // freed while the mixer is still open.
        Mix_SetPostMix(nullptr, nullptr);
        music.reset();
        effects.clear();
        Mix_CloseAudio();
    }
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::FileOf(std::string_view clip) const {
    return (bakedFolder / clip).string() + ".wav";
}

SdlAudio::Effect& SdlAudio::LoadEffect(std::string_view clip) {
    if (const auto loaded = effects.find(clip); loaded != effects.end()) return loaded->second;

    // The entry is made before loading, so a clip that fails is logged once and not tried again.
    Effect& effect = effects[std::string(clip)];
    if (Mix_Chunk* chunk = Mix_LoadWAV(FileOf(clip).c_str())) {
        effect.chunk.reset(chunk, Mix_FreeChunk);
    } else {
        LogError("Cannot load the clip {}: {}", FileOf(clip), SDL_GetError());
    }
    return effect;
}

void SdlAudio::PlayOneShot(std::string_view clip, float volume) {
    if (!isOpen || MixerVolume(soundGain * volume) == 0) return;
    Effect& effect = LoadEffect(clip);
    const auto now = std::chrono::steady_clock::now();
    if (!effect.chunk || now - effect.lastStart < kMinRepeatInterval) return;
    effect.lastStart = now;

    constexpr int kAnyGroup = -1;
    int channel = Mix_GroupAvailable(kAnyGroup);
    // With all channels busy, the oldest effect gives way. Should they all finish between the two
    // calls, the oldest is -1 and channel 0 is taken.
    if (channel < 0) channel = std::max(0, Mix_GroupOldest(kAnyGroup));
    channelVolumes[channel] = volume;
    Mix_Volume(channel, MixerVolume(soundGain * volume));
    Mix_PlayChannel(channel, effect.chunk.get(), /*loops=*/0);
}

void SdlAudio::PlayMusic(std::string_view clip, bool loop) {
    if (!isOpen) return;
    StopMusic();
    Mix_Music* track = Mix_LoadMUS(FileOf(clip).c_str());
    if (!track) {
        LogError("Cannot load the track {}: {}", FileOf(clip), SDL_GetError());
        return;
    }
    music = std::make_unique<Stream>(track);
    // Music counts plays, so 1 means once; Mix_PlayChannel counts repeats, hence the 0 there.
    Mix_FadeInMusic(track, loop ? -1 : 1, kMusicFadeInMilliseconds);
}

void SdlAudio::StopMusic() {
    // Freeing a track that is playing also stops it.
    music.reset();
}

bool SdlAudio::IsMusicPlaying() const {
    return music && Mix_PlayingMusic();
}

void SdlAudio::SetGain(AudioBus bus, float gain) {
    if (!isOpen) return;
    if (bus == AudioBus::Music) {
        Mix_VolumeMusic(MixerVolume(gain));
        return;
    }
    soundGain = gain;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        Mix_Volume(channel, MixerVolume(gain * channelVolumes[channel]));
    }
}

}  // namespace qb::platform
