#pragma once

namespace Kelvor::Proc {

// The tolerances of the settings' value comparisons.
struct SettingsTolerance {
    // Equal when b lies within 1e-5 of a, both bounds included.
    static bool Near(double a, double b) { return a - 1e-5 <= b && b <= a + 1e-5; }
    // The comparison of the strict classes: |a - b| < 1e-5.
    static bool StrictNear(double a, double b) { return (a > b ? a - b : b - a) < 1e-5; }
    // Near in float arithmetic.
    static bool NearF(float a, float b) { return a - 1e-5f <= b && b <= a + 1e-5f; }
};

} // namespace Kelvor::Proc
