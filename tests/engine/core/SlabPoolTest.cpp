#include "engine/core/Engine.h"
#include "engine/core/SlabPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

using namespace engine;

namespace {

bool Aligned(const void* p, size_t to) {
    return reinterpret_cast<uintptr_t>(p) % to == 0;
}

}  // namespace

TEST(SlabPool, BlocksOfEverySizeAreApartAlignedAndKeepWhatIsWrittenInThem) {
    for (size_t size : {size_t{1}, size_t{16}, size_t{17}, size_t{200}, size_t{360},
                        slab::kLargestBlock, slab::kLargestBlock + 1, size_t{5000}}) {
        SCOPED_TRACE(size);
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 600; ++i) {  // more than one slab's worth of the big ones
            auto* b = static_cast<unsigned char*>(slab::Allocate(size));
            ASSERT_TRUE(Aligned(b, 16));
            std::memset(b, i & 0xff, size);
            blocks.push_back(b);
        }
        for (size_t i = 0; i < blocks.size(); ++i)
            for (size_t j = 0; j < size; ++j) ASSERT_EQ(blocks[i][j], i & 0xff);
        for (unsigned char* b : blocks) slab::Free(b, size);
    }
}

TEST(SlabPool, SlabsGoBackWhenEmptiedInAnyOrderButOneSpareAClass) {
    const size_t before = slab::SlabCount();
    std::vector<void*> blocks;
    for (int i = 0; i < 3000; ++i) blocks.push_back(slab::Allocate(200));
    EXPECT_GE(slab::SlabCount(), before + 8);  // 3000 × 208 B over 64 KiB slabs
    std::shuffle(blocks.begin(), blocks.end(), std::mt19937(7));
    for (size_t i = 0; i < blocks.size(); i += 2) slab::Free(blocks[i], 200);
    // Half given back, scattered: their room is used again before any new slab.
    const size_t half = slab::SlabCount();
    for (size_t i = 0; i < blocks.size(); i += 2) blocks[i] = slab::Allocate(200);
    EXPECT_EQ(slab::SlabCount(), half);
    for (void* b : blocks) slab::Free(b, 200);
    EXPECT_LE(slab::SlabCount(), before + 1);
}

// Components bigger than a slab block, or aligned beyond one, take the plain heap and come back
// to it through the same class's sized delete.
TEST(SlabPool, ComponentsTooBigOrTooAlignedForASlabLiveAndDieLikeTheRest) {
    struct Big : Component {
        unsigned char bytes[2 * slab::kLargestBlock] = {};
    };
    struct alignas(64) Wide : Component {
        float lanes[16] = {};
    };
    Engine engine;
    GameObject& o = engine.CreateObject("holder");
    Big& big = o.AddComponent<Big>();
    Wide& wide = o.AddComponent<Wide>();
    EXPECT_TRUE(Aligned(&wide, 64));
    big.bytes[sizeof(big.bytes) - 1] = 1;
    Ref<Big> bigRef(big);
    engine.DestroyImmediate(big);
    EXPECT_FALSE(bigRef);
    DestroyImmediate(o);
    engine.Frame(1.0f / 60);  // frees what the destroys retired
}
