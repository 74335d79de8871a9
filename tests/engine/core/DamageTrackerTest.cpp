/*
 * Feeds small hand-built draw lists to a DamageTracker and compares the rectangles it returns with
 * ones worked out by hand. Frame builds the lists, and Damage plays two of them into a fresh
 * tracker and hands back the second answer. The order of Update calls matters, because an answer
 * is relative to the frame passed just before, and the first answer is the whole display.
 * Rectangles are x, y, width, height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/DamageTracker.h"
#include "engine/core/Texture.h"

using engine::DamageTracker;
using engine::DrawData;
using engine::PixelRect;

namespace {

// A frame of axis-aligned quads on a 100 x 100 display, one command each.
struct Frame {
    DrawData data;
    Frame() {
        data.displayWidth = 100;
        data.displayHeight = 100;
    }
    // Gives the quad a command of its own, so the command's position in the list is the quad's,
    // counted from zero. The texture is kept as a bare pointer and must outlive the frame.
    // Returning a reference lets calls chain on a temporary, whose result is then copied into the
    // named Frame.
    Frame& Quad(float x, float y, float w, float h, const engine::Texture* texture = nullptr,
                uint8_t alpha = 255) {
        // Indices count from the start of the shared vertex list, so the base is taken before this
        // quad's vertices go in: a second quad gets 4, 5, 6, 6, 7, 4.
        const int base = static_cast<int>(data.vertices.size());
        for (const auto& [px, py] : {std::pair{x, y + h}, {x, y}, {x + w, y}, {x + w, y + h}}) {
            data.vertices.push_back({px, py, 255, 255, 255, alpha, 0, 0});
        }
        engine::DrawCommand command;
        command.texture = texture;
        command.firstIndex = static_cast<int>(data.indices.size());
        command.indexCount = 6;
        // Two triangles that share the diagonal between the first and third corners pushed above.
        for (const int k : {0, 1, 2, 2, 3, 0}) {
            data.indices.push_back(base + k);
        }
        data.commands.push_back(command);
        return *this;
    }
};

const PixelRect Whole{0, 0, 100, 100};

// The damage of going from `before` to `after`, the tracker having seen `before` first.
std::vector<PixelRect> Damage(const Frame& before, const Frame& after) {
    DamageTracker tracker;
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns one.
    EXPECT_EQ(tracker.Update(before.data), std::vector<PixelRect>{Whole})
        << "nothing to compare the first with";
    return tracker.Update(after.data);
}

}  // namespace

TEST(DamageTracker, FindsWhereTheFrameChangedAndNothingElse) {
    const Frame background = Frame().Quad(0, 0, 100, 100);
    struct Case {
        const char* what;
        Frame before, after;
        std::vector<PixelRect> damage;
    };
    // Worked by hand: a quad over 10..20 grows to 9..21, 12 wide. Moved to 14..24 it grows to
    // 13..25, which overlaps the old area, so one region 9..25, 16 wide, is expected. The clipped
    // quad covers -21..11 across and 89..122 down, which the display cuts to 11 by 11. In the last
    // case the union is 82 by 81, about two thirds of the display, and is rounded up to all of it.
    const Case cases[] = {
        {"the same frame",
         Frame(background).Quad(10, 10, 10, 10),
         Frame(background).Quad(10, 10, 10, 10),
         {}},
        // A pixel of margin round each edge, for filtering.
        {"a quad that moved: where it was and where it is",
         Frame(background).Quad(10, 10, 10, 10),
         Frame(background).Quad(60, 10, 10, 10),
         {{9, 9, 12, 12}, {59, 9, 12, 12}}},
        {"moved a little: one region",
         Frame(background).Quad(10, 10, 10, 10),
         Frame(background).Quad(14, 10, 10, 10),
         {{9, 9, 16, 12}}},
        {"a quad that appeared between others damages only itself",
         Frame(background).Quad(5, 5, 4, 4).Quad(80, 80, 4, 4),
         Frame(background).Quad(5, 5, 4, 4).Quad(40, 40, 4, 4).Quad(80, 80, 4, 4),
         {{39, 39, 6, 6}}},
        {"one that went",
         Frame(background).Quad(5, 5, 4, 4).Quad(40, 40, 4, 4).Quad(80, 80, 4, 4),
         Frame(background).Quad(5, 5, 4, 4).Quad(80, 80, 4, 4),
         {{39, 39, 6, 6}}},
        {"one that went while another appeared",
         Frame(background).Quad(5, 5, 4, 4).Quad(40, 40, 4, 4),
         Frame(background).Quad(40, 40, 4, 4).Quad(80, 80, 4, 4),
         {{4, 4, 6, 6}, {79, 79, 6, 6}}},
        {"a quad wholly transparent changes nothing wherever it goes",
         Frame(background).Quad(10, 10, 5, 5, nullptr, 0),
         Frame(background).Quad(70, 70, 5, 5, nullptr, 0),
         {}},
        {"fading in from nothing",
         Frame(background).Quad(10, 10, 5, 5, nullptr, 0),
         Frame(background).Quad(10, 10, 5, 5, nullptr, 1),
         {{9, 9, 7, 7}}},
        {"off the display: clipped to it",
         Frame(background).Quad(-20, 90, 30, 30),
         Frame(background).Quad(-20, 91, 30, 30),
         {{0, 89, 11, 11}}},
        {"most of the display: all of it",
         Frame(background).Quad(0, 0, 80, 80),
         Frame(background).Quad(1, 0, 80, 80),
         {Whole}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Damage(c.before, c.after), c.damage) << c.what;
    }
}

TEST(DamageTracker, ATextureThatChangedOrAClipThatMovedDamagesItsCommands) {
    engine::Texture texture(2, 2, "t");
    // The background is command 0 and the textured quad command 1, which is the one the clip is
    // set on below.
    Frame before = Frame().Quad(0, 0, 100, 100).Quad(10, 10, 10, 10, &texture);
    DamageTracker tracker;
    tracker.Update(before.data);
    EXPECT_TRUE(tracker.Update(before.data).empty());
    // The draw data stays exactly as it was, so only the texture's mark can cause the damage that
    // follows.
    texture.MarkChanged();
    EXPECT_EQ(tracker.Update(before.data), std::vector<PixelRect>({{9, 9, 12, 12}}));
    // The clip leaves 10..15 of the quad visible. The pixels that vanish lie in the old area, so
    // the damage is still the full 9..21.
    before.data.commands[1].clip = {true, 0, 0, 15, 15};
    EXPECT_EQ(tracker.Update(before.data), std::vector<PixelRect>({{9, 9, 12, 12}}))
        << "where it was, unclipped";
    // The background's x values are 0 and 100 and fail the test, so only 10 and 20 become 12 and
    // 22. Old and new areas are both cut off at 15 by the clip, which leaves 9..15, 6 wide.
    for (auto& v : before.data.vertices) {
        v.x += v.x > 5 && v.x < 50 ? 2 : 0;  // the small quad moves right
    }
    EXPECT_EQ(tracker.Update(before.data), std::vector<PixelRect>({{9, 9, 6, 6}}))
        << "a clipped command damages no more than its clip";
}

TEST(DamageTracker, StartsOverWhenToldOrWhenTheDisplayChangesSize) {
    Frame frame = Frame().Quad(10, 10, 10, 10);
    DamageTracker tracker;
    tracker.Update(frame.data);
    tracker.Invalidate();
    EXPECT_EQ(tracker.Update(frame.data), std::vector<PixelRect>{Whole});
    EXPECT_TRUE(tracker.WholeDisplay());
    // The quad is untouched: the new size alone makes the tracker start over, and the region takes
    // the new width. The Update after it compares as usual again and finds nothing.
    frame.data.displayWidth = 50;
    EXPECT_EQ(tracker.Update(frame.data), std::vector<PixelRect>({{0, 0, 50, 100}}));
    EXPECT_TRUE(tracker.Update(frame.data).empty());
}

TEST(DamageTracker, KeepsFewRegionsThatNeverOverlap) {
    // More small quads than MaxRegions, all moving: at most MaxRegions regions, disjoint, holding every
    // change.
    constexpr int Columns = 7, Rows = 6;
    // With a cap of 42 or more, each quad could keep a region of its own and the merging would go
    // untested.
    static_assert(Columns * Rows > DamageTracker::MaxRegions);
    Frame before, after;
    for (Frame* f : {&before, &after}) {
        f->data.displayWidth = f->data.displayHeight = 400;
    }
    for (int i = 0; i < Columns * Rows; ++i) {
        // Quads stand 50 apart and move by one pixel, so their damaged areas do not touch until
        // the tracker merges them to stay under the cap.
        before.Quad(float(i % Columns) * 50 + 2, float(i / Columns) * 50 + 2, 4, 4);
        after.Quad(float(i % Columns) * 50 + 3, float(i / Columns) * 50 + 2, 4, 4);
    }
    DamageTracker tracker;
    tracker.Update(before.data);
    const std::vector<PixelRect> damage = tracker.Update(after.data);
    ASSERT_LE(damage.size(), size_t(DamageTracker::MaxRegions));
    for (size_t a = 0; a < damage.size(); ++a) {
        for (size_t b = a + 1; b < damage.size(); ++b) {
            EXPECT_TRUE(PixelRect::Intersection(damage[a], damage[b]).Empty());
        }
    }
    for (int i = 0; i < Columns * Rows; ++i) {
        // The old and new quad with their margins. Quad 8 is in column 1, row 1: it goes from
        // 52..56 to 53..57 across, so it damages 51..58, 7 wide, and 51..57 down, 6 high.
        const PixelRect moved{(i % Columns) * 50 + 1, (i / Columns) * 50 + 1, 7, 6};
        EXPECT_TRUE(
            std::any_of(damage.begin(), damage.end(), [&](const PixelRect& r) { return r.Contains(moved); }))
            << "quad " << i;
    }
}

TEST(DamageTracker, OneCommandOfManyQuadsDamagesOnlyTheQuadsThatMoved) {
    // Particles, or the dots round the wheel: one command, each quad on its own.
    const auto dots = [](float moved) {
        Frame f = Frame().Quad(0, 0, 100, 100);
        f.Quad(5, 5, 4, 4).Quad(moved, 50, 4, 4).Quad(20, 20, 4, 4);
        // The three dots have consecutive indices, so stretching the first dot's command to 18
        // indices, 3 quads of 6, makes it draw all of them. The two commands left over are then
        // dropped, or their dots would be drawn twice.
        engine::DrawCommand& first = f.data.commands[1];
        first.indexCount = 18;
        f.data.commands.resize(2);
        return f;
    };
    EXPECT_EQ(Damage(dots(50), dots(60)), std::vector<PixelRect>({{49, 49, 6, 6}, {59, 49, 6, 6}}));
    Frame fewer = dots(50);
    // Twelve indices keep the dots at 5 and 50 and lose the one at 20. Although only that dot
    // went, the answer spans the old command from 5 to 54, or 4..55 with the margin, 51 wide.
    fewer.data.commands[1].indexCount = 12;
    EXPECT_EQ(Damage(dots(50), fewer), std::vector<PixelRect>({{4, 4, 51, 51}}))
        << "one that went: the command's bounds, where it was";
}

TEST(DamageTracker, ACommandPointingPastItsListsDamagesTheWholeDisplay) {
    Frame frame = Frame().Quad(10, 10, 10, 10);
    DamageTracker tracker;
    tracker.Update(frame.data);
    Frame broken = frame;
    // The frame has four vertices, so index 99 points past the end. The second Update gets the
    // very same data and must still not answer that nothing changed.
    broken.data.indices[3] = 99;
    EXPECT_EQ(tracker.Update(broken.data), std::vector<PixelRect>{Whole});
    EXPECT_EQ(tracker.Update(broken.data), std::vector<PixelRect>{Whole}) << "never taken as unchanged";
}
