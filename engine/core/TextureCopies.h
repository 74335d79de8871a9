#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/Texture.h"

namespace engine {

// A renderer's own copies of engine textures (on the GPU, in SDL, as pixman pictures), one per texture: made
// the first time a texture is drawn and again whenever its version changes (a glyph atlas that grew, a shape
// redrawn), and dropped once not drawn for a while, so textures the engine has let go of do not pile up.
template <typename Copy>
class TextureCopies {
  public:
    static constexpr uint64_t KeepUnusedFrames = 300;

    // The copy of `texture`, marked as drawn this frame. `stale` says it must be made (again): it is new, or
    // the texture's pixels changed since. The copy counts as made for this version either way, so one that
    // cannot be made is tried again (and reported again) only when the pixels change.
    Copy& Use(const Texture& texture, bool& stale) {
        auto [it, added] = slots.try_emplace(texture.Id());
        Slot& slot = it->second;
        slot.lastUsed = frame;
        stale = added || slot.version != texture.Version();
        slot.version = texture.Version();
        return slot.copy;
    }

    // Drops the copies not drawn for KeepUnusedFrames frames, handing each to `release` first.
    template <typename Release>
    void EndFrame(Release release) {
        ++frame;
        for (auto it = slots.begin(); it != slots.end();) {
            if (frame - it->second.lastUsed <= KeepUnusedFrames) {
                ++it;
                continue;
            }
            release(it->second.copy);
            it = slots.erase(it);
        }
    }

    template <typename Visit>
    void ForEach(Visit visit) {
        for (auto& [id, slot] : slots) {
            visit(slot.copy);
        }
    }

    size_t Count() const { return slots.size(); }

  private:
    struct Slot {
        Copy copy;
        uint32_t version = 0;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<uint32_t, Slot> slots;
    uint64_t frame = 0;
};

}  // namespace engine
