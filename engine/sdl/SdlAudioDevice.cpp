/*
 * Plays clips on SDL_mixer channels, holding for each voice its channel, its chunk and a share of
 * the converted samples. Start converts a clip or reuses the cached conversion, plays it and
 * records the voice under a fresh id; the other calls look that id up and do nothing when it is
 * gone. Update must be called regularly, since it releases voices that ended by themselves and
 * conversions whose clip no longer exists. The limiter runs on the mixer's thread, and a
 * process-wide lock keeps opening and closing apart.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace engine {

namespace {

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// SDL_mixer has one output for the whole process: a device being closed in the background is closed
// before another opens.
std::mutex& OutputLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

std::future<std::unique_ptr<SdlAudioDevice>> SdlAudioDevice::OpenInBackground() {
    // A future from std::async waits in its destructor, so the caller has to keep it; dropping it
    // would block until the device has opened.
    return std::async(std::launch::async, [] { return Open(); });
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    // make_unique needs a public constructor; the private Token keeps outside code from naming
    // what it takes. A failed open shows only in the flag checked next.
    auto device = std::make_unique<SdlAudioDevice>(Token{});
    if (!device->open) {
        return nullptr;
    }
    return device;
}

SdlAudioDevice::SdlAudioDevice(Token) {
    const std::lock_guard held(OutputLock());
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[Audio] No sound output, playing silently: ") + SDL_GetError());
        return;
    }
    // Floats, so the voices can be mixed far below full scale and the limiter bring the sum back up.
    if (Mix_OpenAudio(48000, AUDIO_F32SYS, 2, 1024) != 0) {
        Log::Warning(std::string("[Audio] No sound output, playing silently: ") + Mix_GetError());
        return;
    }
    open = true;
    // Conversion, offsets and frame sizes all use the values read back here, not the ones
    // requested above.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(ChannelCount);
    // The mixer keeps the format asked for; the limiter only knows that one.
    if (format == AUDIO_F32SYS) {
        limiter.emplace(frequency, channels);
        // Installed after the limiter exists, because the callback dereferences it from the
        // mixer's thread.
        Mix_SetPostMix(&SdlAudioDevice::Limit, this);
    }
    channelVoice.assign(ChannelCount, NoVoice);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (!open) {
        return;
    }
    // The limiter belongs to this device; halted, the mixer reads none of the samples freed here, and the
    // card is closed where nobody waits.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [id, voice] : voices) {
        Mix_FreeChunk(voice.chunk);
    }
    // The lambda captures nothing: this object may be destroyed before the thread gets to run.
    std::thread([] {
        const std::lock_guard held(OutputLock());
        Mix_CloseAudio();
    }).detach();
}

SdlAudioDevice::Samples SdlAudioDevice::Convert(const AudioClipPtr& clip) {
    auto it = converted.find(clip.get());
    // The key is a bare address, which a new clip can inherit from a destroyed one. Comparing the
    // locked weak pointer tells them apart, and the stale entry is replaced below.
    if (it != converted.end() && it->second.clip.lock() == clip) {
        return it->second.bytes;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->Channels()), clip->SampleRate(),
                          format, static_cast<Uint8>(channels), frequency) < 0) {
        Log::Error("[Audio] Cannot convert clip " + clip->Name() + ": " + SDL_GetError());
        return nullptr;
    }
    const size_t length = clip->Samples().size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
    // the input; it is cut to the real length afterwards.
    std::vector<uint8_t> buffer(length * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(buffer.data(), clip->Samples().data(), length);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("[Audio] Cannot convert clip " + clip->Name() + ": " + SDL_GetError());
        return nullptr;
    }
    buffer.resize(cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length);
    if (limiter) {
        std::span<float> samples{reinterpret_cast<float*>(buffer.data()), buffer.size() / sizeof(float)};
        for (float& sample : samples) {
            // Applied once to the cached samples, so every voice of the clip enters the mix
            // already scaled for the limiter.
            sample *= MixLimiter::VoiceGain * MixLimiter::MixScale;
        }
    }
    auto bytes = std::make_shared<const std::vector<uint8_t>>(std::move(buffer));
    converted[clip.get()] = Converted{clip, bytes};
    return bytes;
}

AudioDevice::VoiceId SdlAudioDevice::Start(const AudioClipPtr& clip, float offsetSeconds, bool loop,
                                           float volume) {
    if (!clip || clip->FrameCount() == 0) {
        return NoVoice;
    }
    Samples bytes = Convert(clip);
    if (!bytes) {
        return NoVoice;
    }
    const size_t frameBytes = static_cast<size_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    const size_t frames = bytes->size() / frameBytes;
    if (frames == 0) {
        return NoVoice;
    }
    // For stereo floats a frame is 8 bytes, so at 48000 Hz an offset of 0.5 s starts at frame
    // 24000, byte 192000. A negative offset starts at 0 and one past the end plays the last frame.
    const size_t first =
        std::min(frames - 1, static_cast<size_t>(std::max(0.0f, offsetSeconds) * float(frequency)));
    // The chunk only borrows the converted samples; the voice keeps them alive.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(const_cast<Uint8*>(bytes->data() + first * frameBytes),
                                         static_cast<Uint32>((frames - first) * frameBytes));
    if (!chunk) {
        return NoVoice;
    }
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= ChannelCount) {
        Log::Warning("[Audio] Every mixer channel is busy; clip " + clip->Name() + " is not heard");
        Mix_FreeChunk(chunk);
        return NoVoice;
    }
    Mix_Volume(channel, MixerVolume(volume));
    // The channel was free, so whatever voice had it before has ended.
    Release(channelVoice[static_cast<size_t>(channel)]);
    // Ids count up instead of naming the channel, so an id kept after its voice ended does not
    // reach the sound now on that channel.
    const VoiceId id = nextVoice++;
    voices.emplace(id, Voice{channel, chunk, std::move(bytes)});
    channelVoice[static_cast<size_t>(channel)] = id;
    return id;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    Release(voice);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    auto it = voices.find(voice);
    if (it != voices.end()) {
        Mix_Volume(it->second.channel, MixerVolume(volume));
    }
}

void SdlAudioDevice::SetPaused(bool paused) {
    if (paused) {
        // -1 addresses all channels. A paused channel still counts as playing, so Update does not
        // release its voice.
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

bool SdlAudioDevice::IsVoicePlaying(VoiceId voice) const {
    auto it = voices.find(voice);
    return it != voices.end() && Mix_Playing(it->second.channel) != 0;
}

void SdlAudioDevice::Update() {
    // Collected first, because Release erases from the map being walked.
    std::vector<VoiceId> ended;
    for (const auto& [id, voice] : voices) {
        if (!Mix_Playing(voice.channel)) {
            ended.push_back(id);
        }
    }
    for (VoiceId id : ended) {
        Release(id);
    }
    // A voice still playing such a clip is unaffected, as it holds its own share of the samples.
    std::erase_if(converted, [](const auto& item) { return item.second.clip.expired(); });
}

void SdlAudioDevice::Limit(void* self, Uint8* stream, int length) {
    auto* samples = reinterpret_cast<float*>(stream);
    // The length is in bytes and the span counts interleaved samples: 8192 bytes are 2048 floats,
    // or 1024 stereo frames. The cast holds because the callback is installed only for the float
    // format.
    static_cast<SdlAudioDevice*>(self)->limiter->Process(
        {samples, static_cast<size_t>(length) / sizeof(float)});
}

void SdlAudioDevice::Release(VoiceId id) {
    auto it = voices.find(id);
    if (it == voices.end()) {
        return;
    }
    // Freeing a chunk halts the channel if it is still playing it, and leaves the channel alone otherwise.
    Mix_FreeChunk(it->second.chunk);
    channelVoice[static_cast<size_t>(it->second.channel)] = NoVoice;
    voices.erase(it);
}

}  // namespace engine
