// ProcessMemory: how the process's heap is kept.
#pragma once

// One heap for every thread. Called first thing, before any thread starts.
void UseOneHeap();
// Gives back to the system the pages of the heap that hold nothing now.
void ReturnFreedMemory();
