#pragma once

#include "Velmora/ioPath.h"

#include <array>

namespace Kelvor::Ambrel {

// What a JPEG file's bytes tell of the way its pixels came: the luma steps the file was saved with and,
// for a file saved from the decoded pixels of another JPEG, the coarser steps of that first save, which
// the histograms of its DCT coefficients still show (values only near multiples of the first step over
// the file's own); its chroma sampling; and whether the thumbnail of its EXIF shows the same picture.
struct JpegTraces {
    // False for a file that is not a JPEG or cannot be read.
    bool read = false;
    // The luma steps of the file's own table, in zigzag order.
    std::array<double, 64> steps{};
    // The steps of the first save where its trace was found, else the file's own; in zigzag order.
    std::array<double, 64> primary{};
    // The chroma samples per luma sample: 1 for 4:4:4 (and a grey file), 1/2 for 4:2:2, 1/4 for 4:2:0.
    double chromaShare = 1;
    // True when the file has a JFIF header, which general-purpose encoders write and cameras do not.
    bool jfif = false;
    // True for a WebP file, which cameras never write; for a lossy one (VP8), the luma step of its
    // quantisers on the scale of a JPEG's steps, else 0.
    bool webp = false;
    double webpStep = 0;
    // The zigzag positions that were looked at and those with the trace of a coarser first save.
    int looked = 0;
    int traced = 0;
    // Where the trace lies on another grid than the file's own (a crop that cut no multiple of 8 pixels
    // off the left or the top): the column and row, 1 to 7 or 0, where the first save's blocks start.
    std::array<int, 2> gridShift{};
    // True when the EXIF holds a thumbnail of the file's shape that differs from the file's pixels (an
    // editor that keeps the camera's EXIF keeps the camera's thumbnail of the photo as it was).
    bool thumbnailDiffers = false;

    // True when the coefficients carry the trace of an earlier, coarser quantisation.
    bool Resaved() const;
    // True for a WebP of a VP8 frame.
    bool LossyWebp() const;
    // The geometric mean of the primary steps over the lowest frequencies (DC and the nine lowest AC);
    // for a lossy WebP its step on that scale; 1 for another file.
    double PrimaryStep() const;

    // Where the trace is looked for: on the file's own 8 x 8 grid only, or on the 63 others as well (a
    // crop's), which takes a decode of the luma.
    enum class Grids { Own, All };
    static JpegTraces Read(ioPath const& path, Grids grids = Grids::All);
};

} // namespace Kelvor::Ambrel
