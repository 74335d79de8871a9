#pragma once

namespace engine {

// What went wrong with a file the game keeps its state in, and whether the player has been told yet. A
// file that exists but could not be read is never written over for the rest of the run (its contents may be
// all the player has); a write that fails is reported once when the failures begin, not on every retry.
class StorageStatus {
  public:
    enum class Problem { None, CannotRead, CannotWrite };

    // The file exists and could not be read, or could not be moved out of the way: nothing is saved any more.
    void CannotRead();
    void WriteFailed();
    void WriteSucceeded() { failing = false; }

    bool SavingDisabled() const { return disabled; }
    // The last write failed (and none has succeeded since).
    bool WriteFailing() const { return failing; }
    // The problem the player has not been told about, cleared by taking it.
    Problem TakeUnreported();

  private:
    bool disabled = false;
    bool failing = false;
    Problem unreported = Problem::None;
};

}  // namespace engine
