#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Kelvor::Brisken {

// Finds, among group centres of one length, the first in order whose correlation with a vector can pass
// a threshold, without comparing the vector with every centre: a centre correlates with the vector above
// t only when their standardised forms (mean 0, length 1) lie within sqrt(2 (1 - t)) of each other, and
// a partial sum of squared differences that already exceeds that bound rules the centre out. The sums
// run in a basis of the centres' principal directions, where they grow fastest, over blocks of eight
// centres at once, a few directions at a time, until every centre of the block is ruled out or the
// directions are done. The bound keeps a margin beyond rounding, so every centre it rules out fails the
// exact comparison too; the others are left to the caller's exact comparison, in order.
class SimilarCentreIndex {
public:
    SimilarCentreIndex(std::size_t length, float threshold);

    std::size_t Size() const;
    // Appends a centre; its slot is the number of centres before it.
    void Add(std::vector<float> const& centre);
    void Update(std::size_t slot, std::vector<float> const& centre);

    // The first slot, in order, that the bound leaves and `matches` accepts; Size() when none.
    std::size_t FindFirst(std::vector<float> const& vector, std::function<bool(std::size_t)> const& matches) const;

private:
    // The vector's standardised form in the basis; false when it has none (no spread, or values that
    // are not finite), so that no bound holds for it.
    bool Rotate(std::vector<float> const& values, float* out) const;
    void Store(std::size_t slot, std::vector<float> const& centre);
    // Copies the slot's coordinates into the blocks.
    void Spread(std::size_t slot);
    void RebuildBasis();

    std::size_t m_length;
    float m_limit;
    std::size_t m_size = 0;
    std::size_t m_nextBasis;
    std::vector<double> m_basis; // m_length rows of m_length values, orthonormal
    std::vector<float> m_rotated; // m_length values a slot, in the basis
    // The same values by steps of four directions, block after block: for each step, each direction's
    // value for the eight slots of the block (0 past the last slot and for a centre without a
    // standardised form, which lies a whole length away from every standardised vector). The first
    // m_leading steps of every block are in m_head, the others in m_tail.
    std::size_t m_steps;
    std::size_t m_leading;
    std::vector<float> m_head;
    std::vector<float> m_tail;
    std::vector<unsigned char> m_unbounded; // 1 where the slot's centre has no standardised form
    std::vector<unsigned char> m_unboundedLanes; // the same, a bit a lane, block by block
};

} // namespace Kelvor::Brisken
