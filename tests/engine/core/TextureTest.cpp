/*
 * Checks when a texture's pixels are painted, kept and given up. A texture with a painter runs it
 * at the first read and again after a release, while written or filled pixels stay held because
 * nothing could paint them again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Texture.h"

using engine::Texture;

namespace {

// A 2 x 2 texture painted on demand, counting how often it was painted.
struct Painted {
    int paints = 0;
    // The lambda captures this, so the struct has to stay where it was built; in a copy it would
    // still count in the old object.
    Texture texture{2, 2, "painted", [this](std::vector<uint8_t>& pixels) {
                        ++paints;
                        for (size_t i = 0; i < pixels.size(); ++i) {
                            pixels[i] = uint8_t(i);
                        }
                    }};
};

}  // namespace

TEST(Texture, PaintedWhenFirstReadAndAgainAfterItsPixelsWereReleased) {
    Painted p;
    EXPECT_FALSE(p.texture.PixelsHeld());
    EXPECT_EQ(p.paints, 0);
    // 2 x 2 pixels of 4 bytes each.
    ASSERT_EQ(p.texture.Pixels().size(), 16u);
    EXPECT_EQ(p.texture.Pixels()[5], 5);
    EXPECT_EQ(p.paints, 1) << "painted once, then kept";
    p.texture.ReleasePixels();
    EXPECT_FALSE(p.texture.PixelsHeld());
    EXPECT_EQ(p.texture.Pixels()[15], 15);
    EXPECT_EQ(p.paints, 2);
}

TEST(Texture, WrittenPixelsAreTheOnlyCopyAndAreNeverReleased) {
    Painted written;
    written.texture.SetPixel(0, 0, 200, 201, 202, 203);
    Texture plain(2, 2);
    plain.Fill(9, 9, 9, 9);
    for (Texture* t : {&written.texture, &plain}) {
        t->ReleasePixels();
        ASSERT_TRUE(t->PixelsHeld());
    }
    EXPECT_EQ(written.texture.Pixels()[0], 200);
    // SetPixel replaced bytes 0 to 3; byte 5 lies in the second pixel.
    EXPECT_EQ(written.texture.Pixels()[5], 5) << "painted first, then written over";
    EXPECT_EQ(plain.Pixels()[0], 9);
    EXPECT_EQ(plain.Pixels().back(), 9) << "filled to the end";
    EXPECT_EQ(written.paints, 1);
}
