#pragma once

namespace engine {

// Clocks for timing work, in milliseconds from a start of their own: only differences between two readings mean
// anything.

// By the clock on the wall, which goes on while a thread waits or stands ready.
double WallMilliseconds();
// What the calling thread has run on its processor, which a machine busy with other work disturbs little.
double ThreadProcessorMilliseconds();
// What the whole process has run, on every processor: the threads that the calling one hands work to with it.
double ProcessProcessorMilliseconds();

} // namespace engine
