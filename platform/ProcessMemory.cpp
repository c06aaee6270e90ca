// ProcessMemory: glibc's heap settings.
#include "platform/ProcessMemory.h"

#include <malloc.h>

void UseOneHeap() {
    // The start's helper threads allocate once and little after; in heaps of their own, what they keep
    // (the font configuration, the effects) held about 170 KB more.
    mallopt(M_ARENA_MAX, 1);
}

void ReturnFreedMemory() {
    malloc_trim(0);
}
