/*
 * A pair of coordinates compared exactly, with no tolerance for floating-point T.
 */
#pragma once

namespace Kelvor::Proc::Geometry {

template <class T>
struct Point {
    Point() = default;
    Point(T x, T y) : x(x), y(y) {}
    bool operator==(Point const& other) const { return x == other.x && y == other.y; }
    bool operator!=(Point const& other) const { return !(*this == other); }

    // Value-initialised, so Point<int>() is (0, 0).
    T x{};
    T y{};
};

} // namespace Kelvor::Proc::Geometry
