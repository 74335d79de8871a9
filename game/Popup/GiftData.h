#pragma once

#include <string>
#include <string_view>

#include "engine/core/Texture.h"

namespace Ferlo {

// One gift the daily gift can draw: its kind, its amount and the picture the opened box shows.
struct GiftData {
    // The kinds that pay their amount in coins; any other kind is shown and celebrated but pays nothing.
    static constexpr std::string_view CoinIds[] = {"coin", "coin1", "coin2"};

    std::string giftId;
    int giftAmount = 0;
    engine::TexturePtr giftImage;

    bool IsCoins() const {
        for (std::string_view id : CoinIds) {
            if (giftId == id) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace Ferlo
