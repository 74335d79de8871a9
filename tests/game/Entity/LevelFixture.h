#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/Resources.h"
#include "game/Entity/LevelInfo.h"

namespace Ferlo {

// A scratch resource root with level files written by the test.
class LevelFixture : public ::testing::Test {
  protected:
    LevelFixture();
    ~LevelFixture() override;

    // Writes `text` as LevelFiles_Grid/P/C/<name>.json and returns the resource path (no extension).
    std::string WriteLevel(const std::string& name, const std::string& text);
    LevelInfo Load(const std::string& name, const std::string& text);
    std::string Enc(const std::string& plain) const { return cipher.Encipher(plain); }

    LevelCipher cipher;
    std::filesystem::path root;
    engine::Resources resources;
};

}  // namespace Ferlo
