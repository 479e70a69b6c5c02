#pragma once

#include <string>
#include <vector>

namespace Kelvor::Neural {

// A dense signature of a grey frame that stays close for copies of one photo (resized, re-saved, cropped a
// little at the centre or at one corner, turned, brightened or darkened, blurred or noisier) and apart for
// unrelated photos, compared by correlation. It joins four measures of the frame, each standardised so
// that brightness and contrast do not count:
// - its layout: the lowest DCT frequencies of a small copy, which place the scene's light and dark parts;
//   they keep their own weight, the share of the frame's variance they hold, so that they count for a
//   scene with large parts and little for a texture, whose fine detail a crop moves;
// - its spectrum: the mean Fourier magnitudes of a larger, slightly blurred copy in a few wide bands of
//   frequency and orientation below half the sampling rate, which a shifted, trimmed, slightly turned,
//   blurred or noisier copy keeps; the higher bands weigh more, so that the fall of every photo's
//   spectrum towards high frequencies does not make all photos alike;
// - its edges: a histogram of gradient orientations in each cell of a grid over the larger copy, which
//   tells where the edges are (a moon on black from a thermal frame, one hill's outline from another);
//   the copy is blurred a little first, so that the finest texture does not count;
// - its structure: the gradients' mean strength in each cell of a finer grid, which places what a
//   mostly plain frame holds (one moon from another elsewhere in the sky, one chart's bars from
//   another's); it counts by its contrast, so that it decides for such a frame and little for a photo
//   whose detail is spread evenly.
// The black corners an editor's turn uncovers are filled with the picture beside them first, so that a
// turned copy is compared by what it shows.
// The layout, the edges and the structure weigh against the spectrum by their own weights. Two values
// that every signature shares, after them, set the correlation at which the rest must agree for two
// signatures to correlate above the grouping's threshold. Last, apart from what is correlated, come the
// colours of a few cells (the a and b of the CIE Lab colour of each cell's mean, ColourValues() of
// them), by which the grouping tells a blue sky from a violet one over the same grey shapes. Its
// parameters come from a small YAML file ("side", "frequencies", "spectrumSide", "bands",
// "orientations", "whitening", "highest", "spectrumBlur", "edgeSide", "edgeBlur", "cells", "bins",
// "structureCells", "structureContrast", "layoutWeight", "edgeWeight", "structureWeight", "agreement",
// "threshold", and "colourCells", the cells a side, 0 or left out for none).
class ImageSignature {
public:
    // Reads the parameters from the file's bytes; throws Core::CoreException naming `path` when they are
    // missing or out of range.
    ImageSignature(std::vector<char> const& parameters, std::string const& path);

    // The signature of an 8-bit frame, grey (1 channel) or BGR (3): data is its first row, stride the
    // bytes between two rows. A grey frame's colours are 0.
    std::vector<float> Compute(unsigned char const* data, unsigned long stride, int width, int height,
                               int channels = 1) const;

    // The number of values of every signature, its colours among them.
    std::size_t Length() const;
    // The number of colour values at its end.
    std::size_t ColourValues() const;
    // The channels of the frames it reads its colours from: 3 (BGR) with colour cells, else 1.
    int Channels() const;

private:
    int m_side = 0;
    int m_frequencies = 0;
    int m_spectrumSide = 0;
    int m_bands = 0;
    int m_orientations = 0;
    int m_edgeSide = 0;
    double m_spectrumBlur = 0;
    double m_edgeBlur = 0;
    int m_cells = 0;
    int m_bins = 0;
    int m_structureCells = 0;
    double m_structureContrast = 0;
    double m_layoutWeight = 0;
    double m_edgeWeight = 0;
    double m_structureWeight = 0;
    int m_colourCells = 0;
    double m_shared = 0; // the weight of the shared values
    std::vector<int> m_bandOf; // for each pixel of the spectrum, its band and orientation, or -1
    std::vector<double> m_bandWeight; // each band's weight
    std::vector<int> m_cellOf; // for each pixel of the larger copy, its cell
    std::vector<int> m_structureCellOf; // the same in the finer grid of the structure
    std::vector<int> m_structureCount; // the pixels of each cell of that grid
};

} // namespace Kelvor::Neural
