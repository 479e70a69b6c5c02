#pragma once

#include <string>
#include <vector>

namespace Kelvor::Neural {

// A dense signature of a grey frame that stays close for copies of one photo (resized, re-saved, cropped a
// little at the centre or at one corner, turned or brightened, the next frame of a burst) and apart for
// unrelated photos, compared by correlation. It joins two parts of a small copy of the frame: its lowest
// DCT frequencies, which place the scene's light and dark parts, and the magnitudes of its low Fourier
// frequencies, which a shifted or trimmed copy keeps. Its parameters come from a small YAML file ("side",
// "frequencies", "exponent", "spectrum", "spectrumWeight").
class ImageSignature {
public:
    // Reads the parameters from the file's bytes; throws Core::CoreException naming `path` when they are
    // missing or out of range.
    ImageSignature(std::vector<char> const& parameters, std::string const& path);

    // The signature of an 8-bit grey frame: data is its first row, stride the bytes between two rows.
    std::vector<float> Compute(unsigned char const* data, unsigned long stride, int width, int height) const;

    // The number of values of every signature.
    std::size_t Length() const;

private:
    struct Coefficient {
        int u;
        int v;
        float weight;
    };

    int m_side = 0;
    std::vector<Coefficient> m_cosines; // DCT coefficients kept, with their weights
    std::vector<Coefficient> m_spectrum; // Fourier magnitudes kept (u may be negative), with their weight
};

} // namespace Kelvor::Neural
