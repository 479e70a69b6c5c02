#pragma once

#include <string>
#include <vector>

namespace Kelvor::Neural {

// A dense signature of a grey frame that stays close for copies of one photo (resized, re-saved, slightly
// cropped, turned or brightened, the next frame of a burst) and apart for unrelated photos, compared by
// correlation: the low spatial frequencies of a small copy, the mean left out. Its parameters come from a
// small YAML file ("side", "frequencies", "exponent").
class ImageSignature {
public:
    // Reads the parameters from the file's bytes; throws Core::CoreException naming `path` when they are
    // missing or out of range.
    ImageSignature(std::vector<char> const& parameters, std::string const& path);

    // The signature of an 8-bit grey frame: data is its first row, stride the bytes between two rows.
    std::vector<float> Compute(unsigned char const* data, unsigned long stride, int width, int height) const;

    // The number of values of every signature: frequencies^2 - 1.
    std::size_t Length() const;

private:
    int m_side = 0;
    int m_frequencies = 0;
    std::vector<float> m_weights; // row by row over the kept coefficients, 0 for the mean
};

} // namespace Kelvor::Neural
