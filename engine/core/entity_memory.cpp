#include <array>
#include <cstdlib>
#include <memory>

#include "engine/core/ref.h"

namespace recess {
namespace {

// Objects and components are a few lines of the cache long; larger entities come from the heap as they are.
constexpr std::size_t kLargestPooled = 16 * kCacheLine;
constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr auto kLineAlignment = std::align_val_t{kCacheLine};

#if defined(__SANITIZE_ADDRESS__)
// The address checker watches each entity's own block, and would see nothing wrong inside a slab.
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

struct FreeBlock {
    FreeBlock* Next;
};

/// The blocks of one size: those given back, newest first, then the rest of the newest slab.
struct SizeClass {
    FreeBlock* Returned = nullptr;
    std::byte* Unused = nullptr;
    std::byte* SlabEnd = nullptr;
};

/// Never destroyed and never given back to the system: entities may be freed until the process ends, and a scene
/// that is loaded again fills the same slabs.
std::array<SizeClass, kLargestPooled / kCacheLine>& SizeClasses() {
    static auto& classes = *new std::array<SizeClass, kLargestPooled / kCacheLine>{};
    return classes;
}

std::size_t Rounded(std::size_t size) {
    return (size + kCacheLine - 1) / kCacheLine * kCacheLine;
}

void* Take(std::size_t size) {
    const std::size_t block = Rounded(size);
    if (!kPooled || block > kLargestPooled || block == 0) return ::operator new(size, kLineAlignment);
    SizeClass& sizeClass = SizeClasses()[block / kCacheLine - 1];
    if (FreeBlock* returned = sizeClass.Returned) {
        sizeClass.Returned = returned->Next;
        return returned;
    }
    if (sizeClass.Unused == nullptr || sizeClass.SlabEnd - sizeClass.Unused < static_cast<std::ptrdiff_t>(block)) {
        sizeClass.Unused = static_cast<std::byte*>(::operator new(kSlabBytes, kLineAlignment));
        sizeClass.SlabEnd = sizeClass.Unused + kSlabBytes;
    }
    return std::exchange(sizeClass.Unused, sizeClass.Unused + block);
}

void GiveBack(void* place, std::size_t size) {
    if (!place) return;
    const std::size_t block = Rounded(size);
    if (!kPooled || block > kLargestPooled || block == 0) {
        ::operator delete(place, kLineAlignment);
        return;
    }
    SizeClass& sizeClass = SizeClasses()[block / kCacheLine - 1];
    sizeClass.Returned = ::new (place) FreeBlock{sizeClass.Returned};
}

}

void* Entity::operator new(std::size_t size) {
    return Take(size);
}

void* Entity::operator new(std::size_t size, std::align_val_t alignment) {
    if (alignment > kLineAlignment) return ::operator new(size, alignment);
    return Take(size);
}

void Entity::operator delete(void* place, std::size_t size) {
    GiveBack(place, size);
}

void Entity::operator delete(void* place, std::size_t size, std::align_val_t alignment) {
    if (alignment > kLineAlignment) {
        ::operator delete(place, alignment);
        return;
    }
    GiveBack(place, size);
}

}
