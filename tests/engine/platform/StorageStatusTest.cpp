/*
 * Walks a small status object through write and read outcomes: a problem is handed out once by
 * TakeUnreported(), a success re-arms the report of failed writes, and an unreadable file turns
 * saving off for good.
 */
#include <gtest/gtest.h>

#include "engine/platform/StorageStatus.h"

using engine::StorageStatus;
using Problem = engine::StorageStatus::Problem;

namespace {

TEST(StorageStatusTest, FailingWritesAreReportedOnceEachTimeTheyStart) {
    StorageStatus status;
    EXPECT_EQ(status.TakeUnreported(), Problem::None);
    status.WriteFailed();
    status.WriteFailed();
    EXPECT_EQ(status.TakeUnreported(), Problem::CannotWrite);
    status.WriteFailed();
    EXPECT_EQ(status.TakeUnreported(), Problem::None) << "still the same run of failures";
    status.WriteSucceeded();
    status.WriteFailed();
    EXPECT_EQ(status.TakeUnreported(), Problem::CannotWrite) << "failing again after a success";
    EXPECT_FALSE(status.SavingDisabled());
}

TEST(StorageStatusTest, AnUnreadableFileStopsSavingAndOutweighsFailedWrites) {
    StorageStatus status;
    status.WriteFailed();
    status.CannotRead();
    status.CannotRead();
    EXPECT_TRUE(status.SavingDisabled());
    // The earlier failed write is not handed out afterwards: the next call already gives None.
    EXPECT_EQ(status.TakeUnreported(), Problem::CannotRead);
    EXPECT_EQ(status.TakeUnreported(), Problem::None);
    status.WriteSucceeded();
    EXPECT_TRUE(status.SavingDisabled()) << "for the rest of the run";
}

}  // namespace
