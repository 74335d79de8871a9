/*
 * Tests clips that get their samples from a render function. The length is known from the declared
 * frame count, the function runs once at first need, even when several threads ask together, and
 * its floats become 16-bit samples.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

using engine::AudioClip;

TEST(AudioClipOnDemandTest, KnowsItsLengthBeforeRenderingAndRendersOnce) {
    int renders = 0;
    const AudioClip clip("tone", 100, 1, 50, [&renders] {
        ++renders;
        return std::vector<float>(50, 0.5f);
    });
    // 50 frames at 100 per second make 0.5 s, known without a render.
    EXPECT_EQ(clip.FrameCount(), 50u);
    EXPECT_FLOAT_EQ(clip.Length(), 0.5f);
    EXPECT_FALSE(clip.Prepared());
    EXPECT_EQ(renders, 0);

    // 0.5 of full scale is 0.5 * 32767 = 16383.5, which rounds to 16384.
    EXPECT_EQ(clip.Samples(), std::vector<int16_t>(50, 16384));
    clip.Prepare();
    clip.Samples();
    EXPECT_TRUE(clip.Prepared());
    EXPECT_EQ(renders, 1);
}

// Whatever the renderer returns, the samples hold exactly the frames the clip said it had, since players
// walk whole frames by the length they were told.
TEST(AudioClipOnDemandTest, SamplesMatchTheDeclaredLength) {
    struct Case {
        int channels;
        size_t frames;
        std::vector<float> rendered;
        std::vector<int16_t> expected;
    };
    // Frames are counted per channel: the stereo row declares 2 frames, so 4 samples, and the
    // three rendered ones get a single zero added.
    const Case cases[] = {
        {1, 3, {1, -1, 0}, {32767, -32767, 0}},
        {1, 3, {1}, {32767, 0, 0}},            // short: padded with silence
        {1, 2, {1, 1, 1, 1}, {32767, 32767}},  // long: cut
        {2, 2, {1, -1, 1}, {32767, -32767, 32767, 0}},
        {1, 0, {1, 1}, {}},
    };
    for (const Case& c : cases) {
        const AudioClip clip("c", 100, c.channels, c.frames, [&c] { return c.rendered; });
        EXPECT_EQ(clip.Samples(), c.expected) << c.channels << " channels, " << c.frames << " frames";
    }
}

TEST(AudioClipOnDemandTest, ThreadsAskingAtOnceShareOneRender) {
    std::atomic<int> renders = 0;
    const AudioClip clip("tone", 1000, 1, 20000, [&renders] {
        ++renders;
        return std::vector<float>(20000, 0.25f);
    });
    std::vector<const std::vector<int16_t>*> seen(8);
    {
        // A jthread joins when it is destroyed, so by the end of this block each reader has filled
        // its slot and `seen` can be read without a lock.
        std::vector<std::jthread> readers;
        for (auto& out : seen) {
            readers.emplace_back([&clip, &out] { out = &clip.Samples(); });
        }
    }
    EXPECT_EQ(renders, 1);
    for (const auto* samples : seen) {
        // Equal addresses show that the readers got the same buffer and not copies.
        ASSERT_EQ(samples, &clip.Samples());
    }
    EXPECT_EQ(clip.Samples(), std::vector<int16_t>(20000, 8192));
}

}  // namespace
