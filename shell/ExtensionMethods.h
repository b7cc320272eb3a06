// ExtensionMethods: linear remapping of a value from one range onto another.
#pragma once

class ExtensionMethods {
public:
    ExtensionMethods() = delete;

    // (value − from1) / (to1 − from1) × (to2 − from2) + from2; from1 == to1 divides by zero.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    // Remap, limited to at most to2; there is no lower limit.
    static float RemapClamped(float value, float from1, float to1, float from2, float to2);
};
