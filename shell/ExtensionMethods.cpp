/*
 * Finds a value's share of the first range and applies it to the second: 5 in 0..10 becomes 50 in
 * 0..100.
 */
#include "shell/ExtensionMethods.h"

#include <algorithm>

float ExtensionMethods::Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

// Onto 0..100, 15 from 0..10 gives 100, but -5 still gives -50.
float ExtensionMethods::RemapClamped(float value, float from1, float to1, float from2, float to2) {
    return std::min(Remap(value, from1, to1, from2, to2), to2);
}
