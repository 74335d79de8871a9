/*
 * Checks how WAV bytes are decoded into 16-bit clips and how float samples are converted. The
 * tests read no sample files: the Put helpers append little-endian fields, Wav strings the chunks
 * together, and the resulting bytes go to WavReader::Decode. Accepted input is compared by channel
 * count, rate and samples. Refused input must give no clip and leave a message in the error
 * string.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/WavReader.h"

namespace {

using engine::WavReader;

// Low byte first, as RIFF stores its numbers: 0x1234 becomes 34 12. Put32 builds on this by
// sending its low half first.
void Put16(std::vector<uint8_t>& b, uint16_t v) {
    b.push_back(v & 255);
    b.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Takes exactly four characters, so a three-letter literal also contributes its terminating zero.
void PutTag(std::vector<uint8_t>& b, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(tag[i]));
    }
}

// A WAV file with the given format and raw sample bytes; `extensible` writes the WAVE_FORMAT_EXTENSIBLE
// header.
std::vector<uint8_t> Wav(uint16_t format, int channels, int rate, int bits, const std::vector<uint8_t>& data,
                         bool extensible = false) {
    std::vector<uint8_t> fmt;
    // The extensible header has a marker here and the real format further on, so a reader must
    // look there to tell float from integer samples.
    Put16(fmt, extensible ? 0xFFFE : format);
    Put16(fmt, static_cast<uint16_t>(channels));
    Put32(fmt, static_cast<uint32_t>(rate));
    Put32(fmt, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(fmt, static_cast<uint16_t>(channels * bits / 8));
    Put16(fmt, static_cast<uint16_t>(bits));
    if (extensible) {
        Put16(fmt, 22);
        Put16(fmt, static_cast<uint16_t>(bits));
        Put32(fmt, 0);
        Put16(fmt, format);
        // Together with the two format bytes this fills the 16-byte subformat, which makes the
        // chunk 40 bytes long instead of 16.
        fmt.insert(fmt.end(), 14, 0);
    }
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out, 0);  // readers must not trust it
    PutTag(out, "WAVE");
    PutTag(out, "LIST");  // an unknown chunk of odd size, padded
    Put32(out, 3);
    PutTag(out, "abc");  // with its pad byte
    PutTag(out, "fmt ");
    Put32(out, static_cast<uint32_t>(fmt.size()));
    out.insert(out.end(), fmt.begin(), fmt.end());
    PutTag(out, "data");
    Put32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Copies the floats as they lie in memory, which matches the file's byte order on a little-endian
// host.
std::vector<uint8_t> FloatBytes(std::initializer_list<float> values) {
    std::vector<uint8_t> out(values.size() * 4);
    std::memcpy(out.data(), std::data(values), out.size());
    return out;
}

struct DecodeCase {
    const char* name;
    std::vector<uint8_t> file;
    int channels;
    int rate;
    std::vector<int16_t> samples;
};

TEST(WavReaderTest, DecodesEverySupportedSampleFormatTo16Bit) {
    // 8-bit samples are centred on 128 and scaled by 256, so 255 gives 127 * 256 = 32512. Wider
    // integers keep their top 16 bits: 00 34 12 gives 0x1234. Floats are scaled by 32767, so 0.5
    // gives 16383.5, rounded to 16384, and 2.0 is clipped. Six bytes of 16-bit stereo hold one
    // four-byte frame; the two left over are dropped.
    const DecodeCase cases[] = {
        {"8-bit unsigned", Wav(1, 1, 8000, 8, {0, 128, 255}), 1, 8000, {-32768, 0, 32512}},
        {"16-bit stereo",
         Wav(1, 2, 44100, 16, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F}),
         2,
         44100,
         {1, -1, -32768, 32767}},
        {"24-bit", Wav(1, 1, 48000, 24, {0x00, 0x34, 0x12, 0xFF, 0xFF, 0xFF}), 1, 48000, {0x1234, -1}},
        {"32-bit", Wav(1, 1, 22050, 32, {0, 0, 0x00, 0x40}), 1, 22050, {0x4000}},
        {"float", Wav(3, 1, 22050, 32, FloatBytes({0.5f, -1.0f, 2.0f})), 1, 22050, {16384, -32767, 32767}},
        {"extensible float", Wav(3, 1, 16000, 32, FloatBytes({1.0f}), true), 1, 16000, {32767}},
        {"partial frame dropped", Wav(1, 2, 8000, 16, {1, 0, 2, 0, 3, 0}), 2, 8000, {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = WavReader::Decode("x", c.file, error);
        // Ends the test on failure, because the checks below dereference the clip.
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        EXPECT_EQ(clip->Samples(), c.samples);
    }
}

TEST(WavReaderTest, RejectsWhatItCannotPlay) {
    std::vector<uint8_t> noData = Wav(1, 1, 8000, 16, {});
    // An empty data chunk is just a tag and a size, so dropping eight bytes removes it whole and
    // the file ends after its format chunk.
    noData.resize(noData.size() - 8);
    std::vector<uint8_t> truncatedFmt = Wav(1, 1, 8000, 16, {});
    truncatedFmt.resize(40);  // eight bytes into the format chunk
    const std::pair<const char*, std::vector<uint8_t>> cases[] = {
        {"empty", {}},
        {"not riff", std::vector<uint8_t>(64, 'x')},
        {"no data chunk", noData},
        {"cut inside fmt", truncatedFmt},
        {"six channels", Wav(1, 6, 8000, 16, {0, 0})},
        {"12-bit", Wav(1, 1, 8000, 12, {0, 0})},
        {"64-bit float", Wav(3, 1, 8000, 64, std::vector<uint8_t>(8))},
        {"compressed", Wav(2, 1, 8000, 4, {0})},
        {"zero rate", Wav(1, 1, 0, 16, {0, 0})},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(WavReader::Decode("x", file, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(WavReaderTest, DataChunkLongerThanTheFileIsCut) {
    std::vector<uint8_t> file = Wav(1, 1, 8000, 16, {1, 0, 2, 0});
    // The file ends with the four-byte size and four sample bytes, so this index is the first byte
    // of the size.
    file[file.size() - 8] = 0xFF;  // data size low byte: claims 255 bytes
    std::string error;
    auto clip = WavReader::Decode("x", file, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Samples(), (std::vector<int16_t>{1, 2}));
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 8000);
}

TEST(AudioClipTest, FromFloatClipsAndRounds) {
    const float samples[] = {0, 1, -1, 3, -3, 0.25f, std::numeric_limits<float>::quiet_NaN()};
    auto clip = engine::AudioClip::FromFloat("f", 100, 1, samples);
    // 0.25 * 32767 = 8191.75 rounds to 8192, values beyond 1 clip on both sides, and NaN becomes
    // silence.
    EXPECT_EQ(clip->Samples(), (std::vector<int16_t>{0, 32767, -32767, 32767, -32767, 8192, 0}));
    EXPECT_FLOAT_EQ(clip->Length(), 0.07f);
}

}  // namespace
