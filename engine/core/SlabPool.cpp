#include "engine/core/SlabPool.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>

// Under AddressSanitizer a block is poisoned from its free until it is handed out again, so a
// use after free is caught until the block is reused.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define SLAB_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define SLAB_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define SLAB_POISON(block, size) ((void)(block), (void)(size))
#define SLAB_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine::slab {
namespace {

constexpr size_t kSlabBytes = 64 * 1024;
constexpr size_t kGrain = 16;  // blocks are multiples of this, which keeps them 16-aligned
constexpr size_t kClasses = kLargestBlock / kGrain;

struct FreeBlock {
    FreeBlock* next;
};

// Sits at the start of its slab; the blocks follow it.
struct alignas(kGrain) Slab {
    Slab* prev = nullptr;  // in its class's list of slabs with room
    Slab* next = nullptr;
    FreeBlock* freed = nullptr;  // blocks given back, taken again first
    char* fresh = nullptr;       // the first block never handed out
    char* end = nullptr;
    uint32_t live = 0;
    uint32_t sizeClass = 0;
    bool listed = false;  // in the list of slabs with room
};

struct SizeClass {
    Slab* open = nullptr;   // slabs with room, the one in use first
    Slab* spare = nullptr;  // an empty slab kept back
};

struct Pool {
    std::array<SizeClass, kClasses> classes{};
    size_t slabs = 0;
};

Pool& pool() {
    static Pool p;
    return p;
}

size_t ClassOf(size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

Slab* SlabOf(void* block) {
    return reinterpret_cast<Slab*>(reinterpret_cast<uintptr_t>(block) & ~(kSlabBytes - 1));
}

void Link(SizeClass& c, Slab& s) {
    s.prev = nullptr;
    s.next = c.open;
    if (c.open) c.open->prev = &s;
    c.open = &s;
    s.listed = true;
}

void Unlink(SizeClass& c, Slab& s) {
    (s.prev ? s.prev->next : c.open) = s.next;
    if (s.next) s.next->prev = s.prev;
    s.prev = s.next = nullptr;
    s.listed = false;
}

Slab* NewSlab(Pool& p, size_t sizeClass) {
    void* memory = std::aligned_alloc(kSlabBytes, kSlabBytes);
    if (!memory) throw std::bad_alloc();
    ++p.slabs;
    Slab* s = new (memory) Slab;
    s->sizeClass = static_cast<uint32_t>(sizeClass);
    s->fresh = static_cast<char*>(memory) + sizeof(Slab);
    s->end = static_cast<char*>(memory) + kSlabBytes;
    SLAB_POISON(s->fresh, static_cast<size_t>(s->end - s->fresh));
    return s;
}

}  // namespace

void* Allocate(size_t size) {
    if (size == 0 || size > kLargestBlock) return ::operator new(size);
    Pool& p = pool();
    const size_t k = ClassOf(size);
    SizeClass& c = p.classes[k];
    Slab* s = c.open;
    if (!s) {
        s = c.spare ? std::exchange(c.spare, nullptr) : NewSlab(p, k);
        Link(c, *s);
    }
    void* block;
    const size_t bytes = (k + 1) * kGrain;
    if (s->freed) {
        block = s->freed;
        SLAB_UNPOISON(block, bytes);
        s->freed = s->freed->next;
    } else {
        SLAB_UNPOISON(s->fresh, bytes);
        block = s->fresh;
        s->fresh += bytes;
    }
    ++s->live;
    // Full: off the list until a block comes back.
    if (!s->freed && s->fresh + bytes > s->end) Unlink(c, *s);
    return block;
}

void Free(void* block, size_t size) {
    if (!block) return;
    if (size == 0 || size > kLargestBlock) {
        ::operator delete(block, size);
        return;
    }
    Pool& p = pool();
    Slab* s = SlabOf(block);
    SizeClass& c = p.classes[s->sizeClass];
    auto* f = static_cast<FreeBlock*>(block);
    f->next = s->freed;
    s->freed = f;
    SLAB_POISON(block, (s->sizeClass + 1) * kGrain);
    --s->live;
    if (s->live > 0) {
        if (!s->listed) Link(c, *s);
        return;
    }
    // Empty: kept as the spare, or given back.
    if (s->listed) Unlink(c, *s);
    Slab* extra = c.spare ? s : nullptr;
    if (!c.spare) {
        s->freed = nullptr;
        s->fresh = reinterpret_cast<char*>(s) + sizeof(Slab);
        c.spare = s;
    }
    if (extra) {
        extra->~Slab();
        SLAB_UNPOISON(extra, kSlabBytes);
        std::free(extra);
        --p.slabs;
    }
}

size_t SlabCount() {
    return pool().slabs;
}

}  // namespace engine::slab
