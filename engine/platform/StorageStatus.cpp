/*
 * Keeps a single pending problem for the player: CannotRead replaces a waiting CannotWrite but not
 * the reverse, and failing mutes repeated write failures until a write succeeds.
 */
#include "engine/platform/StorageStatus.h"

#include <utility>

namespace engine {

void StorageStatus::CannotRead() {
    if (!disabled) {
        disabled = true;
        unreported = Problem::CannotRead;
    }
}

void StorageStatus::WriteFailed() {
    if (!failing) {
        failing = true;
        if (unreported == Problem::None) {
            unreported = Problem::CannotWrite;
        }
    }
}

StorageStatus::Problem StorageStatus::TakeUnreported() {
    return std::exchange(unreported, Problem::None);
}

}  // namespace engine
