#pragma once

namespace Kelvor::Proc {

// A rectangle given by its edges; an empty one has left > right.
struct CropInfo {
    CropInfo() = default;
    CropInfo(int left_, int right_, int top_, int bottom_) : left(left_), right(right_), top(top_), bottom(bottom_) {}

    // Grows the rectangle to take in the pixel (x, y).
    void Apart(int x, int y)
    {
        if (left > right) {
            left = right = x;
            top = bottom = y;
            return;
        }
        left = x < left ? x : left;
        right = x > right ? x : right;
        top = y < top ? y : top;
        bottom = y > bottom ? y : bottom;
    }

    bool operator==(CropInfo const& o) const
    {
        return left == o.left && right == o.right && top == o.top && bottom == o.bottom;
    }

    int left = 1;
    int right = 0;
    int top = 1;
    int bottom = 0;
};

} // namespace Kelvor::Proc
