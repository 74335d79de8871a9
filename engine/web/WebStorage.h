#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Lasting storage for the data directory in a page: the directory lives in memory while the game runs and
// is copied to the browser's IndexedDB after each frame that replaced a file (a save, the preferences) and
// whenever the page is hidden or closed. Before the game starts, the directory is filled from IndexedDB.
class WebStorage {
  public:
    // Mounts the directory `path` and fills it with what the browser kept; `ready(ok)` runs once that is
    // done (false: nothing could be read; the game starts as a new player's and nothing is copied back, so
    // what the browser holds is never overwritten by it).
    static void Open(std::string path, std::function<void(bool ok)> ready);

    // After each frame: copies to IndexedDB when a file was replaced since the last copy.
    static void SyncIfWritten();
    // Copies to IndexedDB now (the page is being hidden or closed).
    static void Sync();
};

}  // namespace engine
