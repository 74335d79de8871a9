#pragma once

#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Component;

// Tells which components a UI walk cares about, remembered per dynamic type: asking dynamic_cast of every
// component on every walk would dominate a frame of a few thousand objects.
class UiComponentKinds {
  public:
    enum Kind : uint8_t { None = 0, GraphicKind = 1, MaskKind = 2, GroupKind = 4 };

    uint8_t Of(const Component& component);

  private:
    std::vector<std::pair<const std::type_info*, uint8_t>> known;
};

}  // namespace engine
