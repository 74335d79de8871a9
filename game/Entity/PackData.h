#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "game/Entity/CategoryData.h"

namespace Ferlo {

// A pack of chapters. Its colour tints the wheel, the cells and the chosen letters while one of its levels is
// played.
class PackData {
  public:
    std::string packTitle;
    engine::Color packColor = engine::Color::White();
    // The pack's background picture; configuration only.
    engine::TexturePtr bgImg;
    std::vector<CategoryData> categoryDatas;
};

}  // namespace Ferlo
