#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"

namespace engine {

// Where anything that may change a layout (a text's preferred size, a child added or shown) reports the
// rectangle concerned. The layout system takes the reports each frame, before graphics are rebuilt, and lays
// out the nearest layout groups above them; nothing else is laid out again.
class LayoutQueue {
  public:
    void Mark(RectTransform& rect) { marked.emplace_back(&rect); }
    bool Empty() const { return marked.empty(); }
    // Hands over the reports (some may be gone) and starts a new list.
    std::vector<Handle<RectTransform>> Take() {
        std::vector<Handle<RectTransform>> out;
        out.swap(marked);
        return out;
    }

  private:
    std::vector<Handle<RectTransform>> marked;
};

}  // namespace engine
