/*
 * Plays clips through one Web Audio context kept on the Module object, while C++ holds only
 * numbers for buffers and voices. Start uploads a clip the first time it is played and finds its
 * buffer by the clip's address after that. Voices that end drop out of the page's table by
 * themselves, so stopping one late or changing its volume does nothing. Update releases the
 * buffers of clips that have been destroyed.
 */
#include "engine/web/WebAudioDevice.h"

#include <emscripten/emscripten.h>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The page's side: one context, buffers and voices by number.
EM_JS(int, lw_audio_open, (), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
        return 0;
    }
    var audio =
        {context : new Context(), buffers : new Map(), voices : new Map(), nextBuffer : 1, paused : false};
    var wake = function() {
        // The listeners stay after the first press, so a later press also revives a context the
        // browser has suspended. The paused flag keeps a press from undoing SetPaused.
        if (!audio.paused && audio.context.state != "running") {
            audio.context.resume();
        }
    };
    [ "pointerdown", "touchstart", "keydown" ].forEach(
        function(name) { window.addEventListener(name, wake, true); });
    Module["lwAudio"] = audio;
    return 1;
});

EM_JS(void, lw_audio_close, (), {
    var audio = Module["lwAudio"];
    if (audio) {
        audio.context.close();
        delete Module["lwAudio"];
    }
});

// The samples are copied, so the buffer does not depend on the clip's memory. createBuffer throws
// on a length of zero, hence the minimum of one frame.
EM_JS(int, lw_audio_upload, (const short* samples, int frames, int channels, int rate), {
    var audio = Module["lwAudio"];
    var buffer = audio.context.createBuffer(channels, Math.max(frames, 1), rate);
    var base = samples >> 1;
    for (var c = 0; c < channels; ++c) {
        var out = buffer.getChannelData(c);
        for (var i = 0; i < frames; ++i) {
            // Samples are interleaved: in stereo, frame 2 of channel 1 is element 2 * 2 + 1 = 5.
            // The division brings -32768 to -1 and 32767 to just under 1.
            out[i] = HEAP16[base + i * channels + c] / 32768;
        }
    }
    var id = audio.nextBuffer++;
    audio.buffers.set(id, buffer);
    return id;
});

// Only the table's reference goes; a source still playing holds the buffer itself and sounds to
// its end.
EM_JS(void, lw_audio_release, (int buffer), { Module["lwAudio"].buffers.delete(buffer); });

EM_JS(void, lw_audio_start, (int voice, int buffer, double offset, int loop, double volume), {
    var audio = Module["lwAudio"];
    var source = audio.context.createBufferSource();
    source.buffer = audio.buffers.get(buffer);
    var gain = audio.context.createGain();
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(audio.context.destination);
    if (loop) {
        // A voice that starts part-way loops back to where it started.
        source.loop = true;
        source.loopStart = offset;
        source.loopEnd = source.buffer.duration;
    }
    source.onended = function() {
        audio.voices.delete(voice);
    };
    audio.voices.set(voice, {source : source, gain : gain});
    source.start(0, offset);
});

EM_JS(void, lw_audio_stop, (int voice), {
    var audio = Module["lwAudio"];
    var playing = audio.voices.get(voice);
    if (playing) {
        // Taken out here because the handler that would do it is cleared on the next line.
        audio.voices.delete(voice);
        playing.source.onended = null;
        playing.source.stop();
        playing.gain.disconnect();
    }
});

EM_JS(void, lw_audio_volume, (int voice, double volume), {
    var playing = Module["lwAudio"].voices.get(voice);
    if (playing) {
        playing.gain.gain.value = volume;
    }
});

EM_JS(void, lw_audio_pause, (int paused), {
    var audio = Module["lwAudio"];
    audio.paused = paused != 0;
    if (audio.paused) {
        // Suspending stops the context's clock, so voices keep their position and go on from it
        // after the resume.
        audio.context.suspend();
    } else {
        audio.context.resume();
    }
});

}  // namespace

// The page's side has to be open before any other call, since most of them use its object without
// a check.
std::unique_ptr<WebAudioDevice> WebAudioDevice::Open() {
    if (!lw_audio_open()) {
        Log::Warning("[Audio] This browser has no Web Audio: playing silently");
        return nullptr;
    }
    return std::make_unique<WebAudioDevice>();
}

WebAudioDevice::~WebAudioDevice() {
    lw_audio_close();
}

int WebAudioDevice::BufferFor(const AudioClipPtr& clip) {
    auto it = uploaded.find(clip.get());
    if (it != uploaded.end()) {
        // An expired pointer locks to null, which never equals the clip being played, so a reused
        // address cannot bring back the old sound.
        if (it->second.clip.lock() == clip) {
            return it->second.buffer;
        }
        // Another clip now lives where a released one did.
        lw_audio_release(it->second.buffer);
        uploaded.erase(it);
    }
    const std::vector<int16_t>& samples = clip->Samples();
    const int buffer =
        lw_audio_upload(samples.data(), int(clip->FrameCount()), clip->Channels(), clip->SampleRate());
    uploaded.emplace(clip.get(), Uploaded{clip, buffer});
    return buffer;
}

AudioDevice::VoiceId WebAudioDevice::Start(const AudioClipPtr& clip, float offsetSeconds, bool loop,
                                           float volume) {
    // The null test comes first because the others read the clip. An offset equal to the length
    // has nothing left to play.
    if (!clip || clip->FrameCount() == 0 || offsetSeconds >= clip->Length()) {
        return NoVoice;
    }
    const VoiceId voice = nextVoice++;
    lw_audio_start(int(voice), BufferFor(clip), double(offsetSeconds), loop ? 1 : 0, double(volume));
    return voice;
}

void WebAudioDevice::Stop(VoiceId voice) {
    if (voice != NoVoice) {
        lw_audio_stop(int(voice));
    }
}

void WebAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (voice != NoVoice) {
        lw_audio_volume(int(voice), double(volume));
    }
}

void WebAudioDevice::SetPaused(bool paused) {
    lw_audio_pause(paused ? 1 : 0);
}

void WebAudioDevice::Update() {
    std::erase_if(uploaded, [](const auto& entry) {
        if (entry.second.clip.expired()) {
            lw_audio_release(entry.second.buffer);
            return true;
        }
        return false;
    });
}

}  // namespace engine
