#pragma once

// The library lets out only what is marked; classes hosts derive from are marked as a
// whole, so that their virtual tables go out with them.
#define OSTREL_EXPORT __attribute__((visibility("default")))
