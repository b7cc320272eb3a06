// SlabPool: the memory of game objects and components. A scene of thousands is made and
// unmade in one go; from the general heap its blocks (an object, its transform, each
// component) land scattered among everything else and each free has the heap merging
// neighbours. Here blocks of one size class come from 64 KiB slabs, one after the other, so
// what a scene makes together sits together, and making or freeing one is a few loads and
// stores. A slab whose blocks are all free goes back to the system (one spare a size class is
// kept, so a scene that comes and goes does not take slabs and give them back each time).
//
// Main thread only, as every Object is. Under AddressSanitizer a freed block stays poisoned
// until it is handed out again.
#pragma once

#include <cstddef>

namespace engine::slab {

// [Limit: 512 bytes a block] Bigger blocks come from the plain heap.
inline constexpr size_t kLargestBlock = 512;

void* Allocate(size_t size);
// `size` is the one given to Allocate (sized delete hands it back).
void Free(void* block, size_t size);

// Slabs held from the system, spares included: for tests and the memory figures.
size_t SlabCount();

}  // namespace engine::slab
