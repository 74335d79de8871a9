#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/WavReader.h"

// Sound files are read from disk: any bytes must decode to a clip or to an error, never to a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto clip = engine::WavReader::Decode("fuzz", std::span<const uint8_t>(data, size), error);
    if (clip && clip->Samples().size() != clip->FrameCount() * static_cast<size_t>(clip->Channels())) {
        __builtin_trap();
    }
    return 0;
}
