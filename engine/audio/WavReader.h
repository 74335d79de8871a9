#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// RIFF/WAVE files: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, mono or stereo (also in the
// extensible header form). Everything is converted to the clip's 16-bit samples.
class WavReader {
  public:
    // The clip, or null with `error` saying why.
    static std::shared_ptr<AudioClip> Decode(std::string name, std::span<const uint8_t> bytes,
                                             std::string& error);
    // Reads and decodes a file; a failure is logged and yields null.
    static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& path);
};

}  // namespace engine
