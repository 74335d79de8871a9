/*
 * Gives each level test a resource folder of its own, writes level files into it, and removes it
 * when the test ends.
 */
#include "LevelFixture.h"

#include <fstream>
#include <random>

namespace Ferlo {

namespace {

std::filesystem::path MakeScratchDir() {
    // The random number and the test's name keep parallel runs apart. current_test_info() is null
    // outside a running test, so a fixture must not be made there.
    auto dir = std::filesystem::temp_directory_path() /
               ("lw-levels-" + std::to_string(std::random_device{}()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

// The folder has to exist before resources is built on it, so root must stay declared before
// resources.
LevelFixture::LevelFixture() : root(MakeScratchDir()), resources(root) {}

LevelFixture::~LevelFixture() {
    // The error code overload keeps a failed removal from throwing out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
}

std::string LevelFixture::WriteLevel(const std::string& name, const std::string& text) {
    const std::string path = "LevelFiles_Grid/P/C/" + name;
    std::filesystem::create_directories(root / "LevelFiles_Grid/P/C");
    std::ofstream(root / (path + ".json"), std::ios::binary) << text;
    return path;
}

LevelInfo LevelFixture::Load(const std::string& name, const std::string& text) {
    return LevelInfo(WriteLevel(name, text), &resources, cipher);
}

}  // namespace Ferlo
