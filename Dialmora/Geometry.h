#pragma once

namespace Kelvor::Proc::Geometry {

// A pixel position.
template <class T>
struct Point {
    Point() = default;
    Point(T x_, T y_) : x(x_), y(y_) {}
    bool operator==(Point const& o) const { return x == o.x && y == o.y; }
    bool operator!=(Point const& o) const { return !(*this == o); }

    T x{};
    T y{};
};

} // namespace Kelvor::Proc::Geometry
