/*
 * Turns RIFF/WAVE bytes into an AudioClip of 16-bit samples. LoadFile reads a whole file into
 * memory and hands it to Decode, which first walks the chunks to find the format and the sample
 * data, then has the format checked, and only then converts sample by sample. The check must stay
 * ahead of the conversion, because the frame arithmetic and ReadSample rely on its limits for
 * channels and bits.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatFloat = 3;
constexpr uint16_t FormatExtensible = 0xFFFE;

// Little-endian whatever the host: 44 AC 00 00 in hex reads as 44100. Neither reader checks
// bounds, so the caller must know that the bytes are there.
uint32_t Read32(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t Read16(std::span<const uint8_t> b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}

struct Format {
    uint16_t code = 0;
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

std::optional<Format> ParseFormat(std::span<const uint8_t> chunk) {
    if (chunk.size() < 16) {
        return std::nullopt;
    }
    // A rate too large for int turns negative in the cast and is then refused by the lower bound
    // in Unsupported.
    Format f{Read16(chunk, 0), Read16(chunk, 2), static_cast<int>(Read32(chunk, 4)), Read16(chunk, 14)};
    // The extensible form names the real format in the first two bytes of its sub-format GUID.
    if (f.code == FormatExtensible) {
        // The code read below occupies bytes 24 and 25, hence at least 26.
        if (chunk.size() < 26) {
            return std::nullopt;
        }
        f.code = Read16(chunk, 24);
    }
    return f;
}

int16_t ToInt16(float v) {
    // Clamping lets NaN through, and rounding it to an integer has no defined result, so it
    // becomes silence.
    if (std::isnan(v)) {
        return 0;
    }
    // The scale is symmetric: 1 gives 32767, -1 gives -32767, and 0.5 gives 16384 after rounding.
    // Louder input is clipped.
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
}

int16_t ReadSample(const Format& f, const uint8_t* p) {
    if (f.code == FormatFloat) {
        float v;
        // Copied rather than cast, as the sample's address need not be aligned for a float.
        std::memcpy(&v, p, sizeof v);
        return ToInt16(v);
    }
    switch (f.bits) {
        case 8:
            // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            return static_cast<int16_t>((p[0] - 128) << 8);
        case 16:
            return static_cast<int16_t>(p[0] | p[1] << 8);
        // Wider integers keep their top two bytes and lose the rest without rounding: FF 34 12 in
        // hex becomes 0x1234.
        case 24:
            return static_cast<int16_t>(p[1] | p[2] << 8);
        default:  // 32
            return static_cast<int16_t>(p[2] | p[3] << 8);
    }
}

// Null means the format is accepted; otherwise the text becomes Decode's error.
const char* Unsupported(const Format& f) {
    if (f.channels < 1 || f.channels > 2) {
        return "only mono and stereo are supported";
    }
    if (f.sampleRate < 1 || f.sampleRate > 384000) {
        return "sample rate out of range";
    }
    if (f.code == FormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)) {
        return nullptr;
    }
    if (f.code == FormatFloat && f.bits == 32) {
        return nullptr;
    }
    return "unsupported sample format";
}

}  // namespace

std::shared_ptr<AudioClip> WavReader::Decode(std::string name, std::span<const uint8_t> bytes,
                                             std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return nullptr;
    }
    std::optional<Format> format;
    std::span<const uint8_t> data;
    bool haveData = false;
    // Chunks may come in any order, as nothing is decoded until the walk is over. The condition
    // guarantees a full 8-byte chunk header, and each step advances by at least that much, so the
    // loop ends.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        uint32_t size = Read32(bytes, at + 4);
        // A chunk that claims more than is left is cut to what is there (truncated downloads, bad writers).
        size_t body = std::min<size_t>(size, bytes.size() - at - 8);
        std::span<const uint8_t> chunk = bytes.subspan(at + 8, body);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            // The last format chunk counts, even if it is too short to parse, whereas for data the
            // first one does.
            format = ParseFormat(chunk);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && !haveData) {
            data = chunk;
            haveData = true;
        }
        // Chunks start on even offsets, so an odd body is followed by a padding byte: a 5-byte
        // body at 12 puts the next chunk at 26.
        at += 8 + body + (body & 1);
    }
    if (!format) {
        error = "no valid format chunk";
        return nullptr;
    }
    if (!haveData) {
        error = "no data chunk";
        return nullptr;
    }
    if (const char* why = Unsupported(*format)) {
        error = why;
        return nullptr;
    }
    const size_t sampleBytes = static_cast<size_t>(format->bits / 8);
    // Rounds down, dropping an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames. An
    // empty data chunk is no error and yields a clip without samples.
    const size_t frames = data.size() / (sampleBytes * static_cast<size_t>(format->channels));
    std::vector<int16_t> samples(frames * static_cast<size_t>(format->channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = ReadSample(*format, data.data() + i * sampleBytes);
    }
    return std::make_shared<AudioClip>(std::move(name), format->sampleRate, format->channels,
                                       std::move(samples));
}

std::shared_ptr<AudioClip> WavReader::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[Audio] Cannot open sound file " + path.filename().string());
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto clip = Decode(path.stem().string(), bytes, error);
    if (!clip) {
        Log::Error("[Audio] Cannot read sound file " + path.filename().string() + ": " + error);
    }
    return clip;
}

}  // namespace engine
