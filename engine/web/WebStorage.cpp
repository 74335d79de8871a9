#include "engine/web/WebStorage.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

namespace {

std::function<void(bool)> onReady;
std::uint64_t syncedWrites = 0;
// Only storage that was read back is ever written: a copy made after a failed read would put a new
// player's state over progress the browser may still hold.
bool readBack = false;

EM_JS(void, lw_storage_open, (const char* path), {
    var dir = UTF8ToString(path);
    try {
        FS.mkdirTree(dir);
        FS.mount(IDBFS, {}, dir);
    } catch (e) {
        console.error("letterwheel: cannot mount the save directory: " + e);
        Module["_lw_storage_loaded"](0);
        return;
    }
    Module["lwStorage"] = {busy : false, again : false, synced : 0};
    FS.syncfs(
        true, function(error) {
            if (error) {
                console.error("letterwheel: cannot read what the browser kept: " + error);
            }
            Module["_lw_storage_loaded"](error ? 0 : 1);
        });
});

// One copy at a time; a request during one runs once it ends, so the last state always gets there.
EM_JS(void, lw_storage_sync, (), {
    var storage = Module["lwStorage"];
    if (!storage) {
        return;
    }
    if (storage.busy) {
        storage.again = true;
        return;
    }
    storage.busy = true;
    var run = function() {
        FS.syncfs(
            false, function(error) {
                if (error) {
                    console.error("letterwheel: cannot keep the save in the browser: " + error);
                } else {
                    storage.synced++;
                }
                if (storage.again) {
                    storage.again = false;
                    run();
                } else {
                    storage.busy = false;
                }
            });
    };
    run();
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void lw_storage_loaded(int ok) {
    if (!ok) {
        Log::Warning(
            "[Web] The browser's storage could not be read: this game starts afresh, and what it saves "
            "is not kept after the page closes (what the browser holds is left as it is)");
    }
    readBack = ok != 0;
    syncedWrites = AtomicFile::WriteCount();
    if (auto ready = std::exchange(onReady, nullptr)) {
        ready(ok != 0);
    }
}

void WebStorage::Open(std::string path, std::function<void(bool ok)> ready) {
    onReady = std::move(ready);
    lw_storage_open(path.c_str());
}

void WebStorage::SyncIfWritten() {
    const std::uint64_t writes = AtomicFile::WriteCount();
    if (readBack && writes != syncedWrites) {
        syncedWrites = writes;
        lw_storage_sync();
    }
}

void WebStorage::Sync() {
    syncedWrites = AtomicFile::WriteCount();
    if (readBack) {
        lw_storage_sync();
    }
}

}  // namespace engine
