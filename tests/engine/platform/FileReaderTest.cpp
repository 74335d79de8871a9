/*
 * Checks how FileReader sorts what it finds at a path into Read, Missing and Failed, using real
 * files, a directory, a fifo and a device. A failure must carry an error text and no contents.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/FileReader.h"
#include "engine/testing/TempDirectory.h"

using engine::FileReader;
using Kind = engine::FileReader::Result::Kind;
namespace fs = std::filesystem;

namespace {

// Missing and unreadable must never be confused: the game starts afresh on the first and must leave the
// second alone.
TEST(FileReaderTest, TellsMissingFromUnreadable) {
    engine::TempDirectory dir;
    std::ofstream(dir / "file", std::ios::binary) << "contents";
    std::ofstream(dir / "empty", std::ios::binary);
    fs::create_directory(dir / "directory");
    // Opening a fifo for reading normally blocks until a writer appears, and none ever does here,
    // so a reader that simply opened it would hang the test.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
    // A plain file used as a folder in a path: nothing can exist below it, so that counts as
    // missing and not as a failure.
    std::ofstream(dir / "not-a-directory") << "x";
    struct Case {
        const char* name;
        Kind kind;
        const char* text;
    };
    for (const Case& c : {Case{"file", Kind::Read, "contents"}, Case{"empty", Kind::Read, ""},
                          Case{"missing", Kind::Missing, ""}, Case{"not-a-directory/file", Kind::Missing, ""},
                          Case{"directory", Kind::Failed, ""}, Case{"fifo", Kind::Failed, ""}}) {
        const FileReader::Result result = FileReader::Read(dir / c.name);
        EXPECT_EQ(result.kind, c.kind) << c.name;
        EXPECT_EQ(result.text, c.text) << c.name;
        // An error text must be present exactly when the kind is Failed; a missing file is not an
        // error.
        EXPECT_EQ(result.error.empty(), c.kind != Kind::Failed) << c.name << ": " << result.error;
    }
}

// A file is read only up to its caller's cap; a device never, however it is reached.
TEST(FileReaderTest, ReadsNoMoreThanTheCapAndNoDevice) {
    engine::TempDirectory dir;
    std::ofstream(dir / "ten", std::ios::binary) << "0123456789";
    // /dev/zero never reaches an end, and the link checks that the target's type decides, not the
    // link's.
    fs::create_symlink("/dev/zero", dir / "zero");
    struct Case {
        const char* name;
        std::uintmax_t cap;
        Kind kind;
        const char* says;
    };
    // The cap is inclusive: ten bytes pass under a cap of 10 and fail under 9.
    for (const Case& c :
         {Case{"ten", 10, Kind::Read, ""}, Case{"ten", 9, Kind::Failed, "larger than 9 bytes"},
          Case{"zero", FileReader::DefaultMaxBytes, Kind::Failed, "not a regular file"}}) {
        const FileReader::Result result = FileReader::Read(dir / c.name, c.cap);
        EXPECT_EQ(result.kind, c.kind) << c.name << " " << c.cap;
        // A file over the cap gives no text at all, not its first nine bytes.
        EXPECT_EQ(result.text, c.kind == Kind::Read ? "0123456789" : "") << c.name << " " << c.cap;
        EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
    }
}

TEST(FileReaderTest, AFileWithoutReadPermissionIsUnreadable) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root: permissions do not stop root from reading";
    }
    engine::TempDirectory dir;
    std::ofstream(dir / "locked") << "secret progress";
    // Permissions go last, since the file could not be opened for writing afterwards.
    fs::permissions(dir / "locked", fs::perms::none);
    const FileReader::Result result = FileReader::Read(dir / "locked");
    EXPECT_EQ(result.kind, Kind::Failed);
    EXPECT_NE(result.error.find("Permission denied"), std::string::npos) << result.error;
}

}  // namespace
