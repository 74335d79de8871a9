#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/platform/InstanceLock.h"
#include "engine/testing/TempDirectory.h"

using engine::InstanceLock;

namespace {

// Each lock opens the file anew, so two locks in one process stand for two processes; that the system drops
// the lock of a killed process is shown by the app's own two-instance test.
TEST(InstanceLockTest, OneHolderPerDirectoryUntilItLetsGo) {
    engine::TempDirectory dir, other;
    std::optional<InstanceLock> first(std::in_place, dir.Path());
    EXPECT_EQ(first->Result(), InstanceLock::Outcome::Acquired);
    EXPECT_EQ(InstanceLock(dir.Path()).Result(), InstanceLock::Outcome::HeldElsewhere);
    EXPECT_EQ(InstanceLock(other.Path()).Result(), InstanceLock::Outcome::Acquired) << "another directory";
    first.reset();
    EXPECT_EQ(InstanceLock(dir.Path()).Result(), InstanceLock::Outcome::Acquired);
}

TEST(InstanceLockTest, ADirectoryThatCannotHoldTheLockIsReported) {
    engine::TempDirectory dir;
    InstanceLock lock(dir / "missing");
    EXPECT_EQ(lock.Result(), InstanceLock::Outcome::Unavailable);
    EXPECT_NE(lock.Error().find("instance.lock"), std::string::npos) << lock.Error();
}

}  // namespace
