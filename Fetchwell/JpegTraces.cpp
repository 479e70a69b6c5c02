#include "Fetchwell/JpegTraces.h"

#include "Velmora/Exception.h"
#include "Wendrik/DecodeLimits.h"

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include <jpeglib.h>

namespace Kelvor::Ambrel {
namespace {

// The natural (row-major) index of each zigzag position.
constexpr std::array<int, 64> ZIGZAG = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                        12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                        35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                        58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The AC positions whose histograms are looked at, in zigzag order, and the bins of each.
constexpr int FIRST_AC = 1;
constexpr int LAST_AC = 20;
constexpr int BINS = 160;
// A bin takes part when it holds at least this many coefficients; a position when at least
// UNREACHED_BINS bins that no multiple of a candidate first step reaches would hold EXPECTED_COUNT in all.
constexpr double BIN_COUNT = 16;
constexpr double EXPECTED_COUNT = 100;
constexpr int UNREACHED_BINS = 3;
// A position carries the trace when the unreached bins hold less than this share of what they would hold;
// the first step's ratio is the largest within the tolerance of the least share.
constexpr double TRACE_SHARE = 0.15;
constexpr double SHARE_TOLERANCE = 0.05;
constexpr double RATIO_FROM = 1.15;
constexpr double RATIO_TO = 40;
// Candidates a factor apart.
constexpr double RATIO_STEP = 1.004;

// A thumbnail of the photo's shape (its aspect within this share) shows the photo's pixels when their
// mean difference is at most this many levels of grey.
constexpr double SHAPE_TOLERANCE = 0.03;
constexpr double THUMBNAIL_DIFFERENCE = 4;

// The levels at which a pixel counts as clipped.
constexpr unsigned char CLIPPED_BLACK = 1;
constexpr unsigned char CLIPPED_WHITE = 254;

using Histogram = std::array<double, BINS + 1>;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void Jump(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void Quiet(j_common_ptr, int)
{}

using Bytes = std::vector<unsigned char>;

Bytes ReadFile(ioPath const& path)
{
    std::ifstream file(path.utf8string(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The tables and coefficients of a decoder whose header was read.
// The 8 x 8 blocks of a decoded file where a pixel is at white or black in any of its colours: a block
// clipped after the first save (a brighter copy's highlights and saturated colours, whose luma then
// changes) no longer holds the multiples of the first step.
struct ClippedBlocks {
    std::vector<bool> clipped;
    JDIMENSION across = 0;

    bool At(JDIMENSION row, JDIMENSION column) const
    {
        std::size_t const index = static_cast<std::size_t>(row) * across + column;
        return column < across && index < clipped.size() && clipped[index];
    }
};

bool ReadTables(jpeg_decompress_struct& info, JpegTraces& result, std::vector<Histogram>& histograms, Bytes& exif,
                ClippedBlocks const& clipped)
{
    for (auto* marker = info.marker_list; marker; marker = marker->next)
        if (marker->data_length > 6 && std::memcmp(marker->data, "Exif\0\0", 6) == 0 && exif.empty())
            exif.assign(marker->data + 6, marker->data + marker->data_length);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&info);
    jpeg_component_info const& component = info.comp_info[0];
    if (!component.quant_table)
        return false;
    result.jfif = info.saw_JFIF_marker != 0;
    for (int z = 0; z < 64; ++z)
        result.steps[z] = std::max<int>(1, component.quant_table->quantval[ZIGZAG[z]]);
    if (info.num_components >= 3)
        result.chromaShare = static_cast<double>(info.comp_info[1].h_samp_factor * info.comp_info[1].v_samp_factor) /
                             (component.h_samp_factor * component.v_samp_factor);
    for (JDIMENSION row = 0; row < component.height_in_blocks; ++row) {
        JBLOCKARRAY blocks =
            info.mem->access_virt_barray(reinterpret_cast<j_common_ptr>(&info), coefficients[0], row, 1, FALSE);
        for (JDIMENSION column = 0; column < component.width_in_blocks; ++column) {
            if (clipped.At(row, column))
                continue;
            JCOEFPTR const block = blocks[0][column];
            for (int z = FIRST_AC; z <= LAST_AC; ++z) {
                int const value = std::abs(static_cast<int>(block[ZIGZAG[z]]));
                if (value <= BINS)
                    histograms[z - FIRST_AC][value] += 1;
            }
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

// Reads the header of the JPEG and runs `work` on the decoder; false when the header or the work fails,
// or libjpeg does on the way. What `work` fills belongs to the caller and it holds nothing that needs a
// destructor: a longjmp skips none.
template <class Work>
bool Decode(Bytes const& bytes, bool keepExif, Work&& work)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = Jump;
    errors.base.emit_message = Quiet;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (keepExif)
        jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    bool const done = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK && work(info);
    jpeg_destroy_decompress(&info);
    return done;
}

// The luma table, the chroma sampling, the histograms of |coefficient| of the looked-at positions and
// the EXIF segment; false on any failure.
bool ReadCoefficients(Bytes const& bytes, JpegTraces& result, std::vector<Histogram>& histograms, Bytes& exif,
                      ClippedBlocks const& clipped)
{
    return Decode(bytes, true, [&](jpeg_decompress_struct& info) {
        return info.num_components >= 1 && ReadTables(info, result, histograms, exif, clipped);
    });
}

// The share of what the bins that no multiple of `ratio` reaches would hold (from the bins beside them
// that it reaches, on a log scale) that they do hold; negative when too few coefficients tell.
double UnreachedShare(Histogram const& histogram, double ratio, int last)
{
    std::vector<bool> reached(BINS + 2, false);
    for (int m = 1; std::lround(m * ratio) <= last + 1; ++m)
        reached[std::lround(m * ratio)] = true;
    double held = 0, expected = 0;
    int below = -1, unreached = 0;
    for (int bin = 1; bin <= last; ++bin) {
        if (reached[bin]) {
            below = bin;
            continue;
        }
        if (below < 0)
            continue;
        int above = bin + 1;
        while (above <= last && !reached[above])
            ++above;
        if (above > last)
            break;
        double const low = std::log(histogram[below] + 1), high = std::log(histogram[above] + 1);
        double const share = static_cast<double>(bin - below) / (above - below);
        expected += std::exp(low + share * (high - low)) - 1;
        held += histogram[bin];
        ++unreached;
    }
    if (expected < EXPECTED_COUNT || unreached < UNREACHED_BINS)
        return -1;
    return held / expected;
}

// The ratio of a first step over the file's own whose multiples alone hold the coefficients of this
// position; 1 when there is none. A ratio whose multiples reach only some of the peaks leaves the gaps
// between them unreached as well, so the least share is met by every fraction of the first step's ratio:
// the first step is the largest ratio that meets it.
double FirstStepRatio(Histogram const& histogram, bool& looked)
{
    int last = BINS;
    while (last > 1 && histogram[last] < BIN_COUNT)
        --last;
    std::vector<std::pair<double, double>> shares;
    double least = TRACE_SHARE;
    for (double ratio = RATIO_FROM; ratio <= RATIO_TO && ratio <= last; ratio *= RATIO_STEP) {
        double const share = UnreachedShare(histogram, ratio, last);
        if (share < 0)
            continue;
        looked = true;
        shares.emplace_back(ratio, share);
        least = std::min(least, share);
    }
    double found = 1;
    if (least >= TRACE_SHARE)
        return found;
    for (auto const& [ratio, share] : shares)
        if (share <= least + SHARE_TOLERANCE)
            found = ratio;
    return found;
}

// The thumbnail of a TIFF-form EXIF block: the JPEG that its second directory points to; empty when
// there is none or the block is cut.
Bytes ExifThumbnail(Bytes const& tiff)
{
    if (tiff.size() < 8 || (tiff[0] != 'I' && tiff[0] != 'M') || tiff[1] != tiff[0])
        return {};
    bool const little = tiff[0] == 'I';
    auto const value = [&](std::size_t at, int size) -> std::uint32_t {
        if (at + size > tiff.size())
            return 0;
        std::uint32_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= static_cast<std::uint32_t>(tiff[at + (little ? i : size - 1 - i)]) << (8 * i);
        return v;
    };
    std::uint32_t const first = value(4, 4);
    std::uint32_t const entries = value(first, 2);
    std::uint32_t const second = value(first + 2 + 12 * entries, 4);
    if (second == 0 || second >= tiff.size())
        return {};
    std::uint32_t offset = 0, length = 0;
    for (std::uint32_t i = 0, count = value(second, 2); i < count; ++i) {
        std::size_t const entry = second + 2 + 12 * static_cast<std::size_t>(i);
        std::uint32_t const tag = value(entry, 2);
        if (tag == 0x0201)
            offset = value(entry + 8, 4);
        if (tag == 0x0202)
            length = value(entry + 8, 4);
    }
    if (offset == 0 || length == 0 || offset >= tiff.size() || length > tiff.size() - offset)
        return {};
    return Bytes(tiff.begin() + offset, tiff.begin() + offset + length);
}

// The JPEG decoded to grey at 1 / `denominator` of its size; false on any failure.
bool DecodeGrey(Bytes const& bytes, int denominator, Bytes& pixels, int& width, int& height)
{
    return Decode(bytes, false, [&](jpeg_decompress_struct& info) {
        info.out_color_space = JCS_GRAYSCALE;
        info.scale_num = 1;
        info.scale_denom = static_cast<unsigned int>(denominator);
        jpeg_start_decompress(&info);
        width = static_cast<int>(info.output_width);
        height = static_cast<int>(info.output_height);
        pixels.resize(static_cast<std::size_t>(width) * height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels.data() + static_cast<std::size_t>(info.output_scanline) * width;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return width > 0 && height > 0;
    });
}

// The pixels that the JPEG's header claims; 0 where it cannot be read.
std::uint64_t PixelCount(Bytes const& bytes)
{
    std::uint64_t pixels = 0;
    Decode(bytes, false, [&](jpeg_decompress_struct& info) {
        pixels = static_cast<std::uint64_t>(info.image_width) * info.image_height;
        return true;
    });
    return pixels;
}

// The decoded file's luma, where the file's colours are YCbCr or grey; empty otherwise.
struct Luma {
    Bytes pixels;
    int width = 0;
    int height = 0;
};

// Whether a pixel of YCbCr is at white or black in any of its colours, as libjpeg converts it to RGB.
bool ClippedColour(int y, int cb, int cr)
{
    constexpr int BITS = 16;
    constexpr int HALF = 1 << (BITS - 1);
    constexpr auto FIXED = [](double value) { return static_cast<int>(value * (1 << BITS) + 0.5); };
    constexpr int RED_CR = FIXED(1.40200), GREEN_CB = FIXED(0.34414), GREEN_CR = FIXED(0.71414),
                  BLUE_CB = FIXED(1.77200);
    int const red = y + ((RED_CR * (cr - 128) + HALF) >> BITS);
    int const green = y + ((-GREEN_CB * (cb - 128) + HALF - GREEN_CR * (cr - 128)) >> BITS);
    int const blue = y + ((BLUE_CB * (cb - 128) + HALF) >> BITS);
    auto const clipped = [](int value) { return value <= CLIPPED_BLACK || value >= CLIPPED_WHITE; };
    return clipped(red) || clipped(green) || clipped(blue);
}

// The blocks of the JPEG, decoded a row at a time, with a clipped pixel, and its luma where `luma` is
// given; empty on any failure.
ClippedBlocks FindClippedBlocks(Bytes const& bytes, Luma* luma)
{
    ClippedBlocks found;
    bool const done = Decode(bytes, false, [&](jpeg_decompress_struct& info) {
        bool const ycc = luma && info.jpeg_color_space == JCS_YCbCr && info.num_components == 3;
        bool const grey = luma && info.jpeg_color_space == JCS_GRAYSCALE;
        if (ycc)
            info.out_color_space = JCS_YCbCr;
        jpeg_start_decompress(&info);
        int const channels = info.output_components;
        found.across = (info.output_width + 7) / 8;
        found.clipped.assign(static_cast<std::size_t>(found.across) * ((info.output_height + 7) / 8), false);
        if (ycc || grey) {
            luma->width = static_cast<int>(info.output_width);
            luma->height = static_cast<int>(info.output_height);
            luma->pixels.resize(static_cast<std::size_t>(luma->width) * luma->height);
        }
        Bytes line(static_cast<std::size_t>(info.output_width) * channels);
        while (info.output_scanline < info.output_height) {
            std::size_t const at = info.output_scanline;
            std::size_t const row = at / 8;
            JSAMPROW pointer = line.data();
            jpeg_read_scanlines(&info, &pointer, 1);
            if (ycc) {
                unsigned char* const out = luma->pixels.data() + at * luma->width;
                for (std::size_t x = 0; x < info.output_width; ++x) {
                    unsigned char const* const pixel = line.data() + 3 * x;
                    out[x] = pixel[0];
                    if (ClippedColour(pixel[0], pixel[1], pixel[2]))
                        found.clipped[row * found.across + x / 8] = true;
                }
                continue;
            }
            if (grey)
                std::copy(line.begin(), line.end(), luma->pixels.begin() + at * luma->width);
            for (std::size_t i = 0; i < line.size(); ++i)
                if (line[i] <= CLIPPED_BLACK || line[i] >= CLIPPED_WHITE)
                    found.clipped[row * found.across + i / channels / 8] = true;
        }
        jpeg_finish_decompress(&info);
        return true;
    });
    if (!done && luma)
        *luma = Luma{};
    return done ? found : ClippedBlocks{};
}

// The trace of a first save whose 8 x 8 grid is not the file's own: a crop that cut a number of pixels
// that is no multiple of 8 off the left or the top shifts the grid of the photo it was made from, so that
// the coefficients of the file's own blocks no longer hold the multiples of the first steps, but those of
// blocks on the first save's grid still do, under the noise of the file's own quantisation. The lowest AC
// positions of the decoded luma are read on each of the 63 other grids; a position holds the trace where
// its coefficients, taken modulo a step coarser than the file's own, gather at the multiples.
namespace shifted {

// The AC positions looked at, in zigzag order: the nine lowest, whose steps the primary step takes.
constexpr int FIRST = 1;
constexpr int LAST = 9;
constexpr int POSITIONS = LAST - FIRST + 1;
// |coefficient| in bins of this width up to the last; candidate steps a factor apart, from the least
// ratio over the file's own step up to the largest.
constexpr double BIN = 0.1;
constexpr int BINS = 1000;
constexpr double STEP_FROM = 1.5;
constexpr double STEP_TO = 40;
constexpr double STEP_FACTOR = 1.01;
// A position tells when this many coefficients lie beyond half the candidate step (the bin of zero is
// left out: a flat part's zeros are multiples of every step); it holds the trace where the mean cosine of
// their phase against the step reaches the least gathering. A grid holds the trace at this many positions.
constexpr double LEAST_COUNT_SEARCH = 300;
constexpr double LEAST_COUNT = 500;
constexpr double LEAST_GATHERING = 0.2;
constexpr int LEAST_TRACED = 2;
// Blocks read on each grid while the grids are compared, and on the grid chosen.
constexpr std::size_t SEARCH_BLOCKS = 4000;
constexpr std::size_t CHOSEN_BLOCKS = 100000;
// While the grids are compared, every third candidate step is tried.
constexpr std::size_t SEARCH_EVERY = 3;

using Bins = std::array<float, BINS>;

// The orthonormal 8-point DCT, as libjpeg's steps apply to it.
struct Transform {
    float m[8][8];
    Transform()
    {
        for (int k = 0; k < 8; ++k)
            for (int n = 0; n < 8; ++n)
                m[k][n] = static_cast<float>(std::cos(M_PI * (2 * n + 1) * k / 16) * (k == 0 ? std::sqrt(0.125) : 0.5));
    }
};

// The candidate steps and the cosines of each bin's centre against each.
struct Candidates {
    std::vector<double> steps;
    std::vector<std::array<float, BINS>> cosines;
    Candidates()
    {
        for (double step = STEP_FROM; step <= STEP_TO; step *= STEP_FACTOR) {
            steps.push_back(step);
            auto& row = cosines.emplace_back();
            for (int bin = 0; bin < BINS; ++bin)
                row[bin] = static_cast<float>(std::cos(2 * M_PI * (bin + 0.5) * BIN / step));
        }
    }
};

Candidates const& TheCandidates()
{
    static Candidates const candidates;
    return candidates;
}

// Whether a position can tell on this grid. On a grid shifted along one axis only, a position without
// frequency along that axis (v = 0 where the grid is shifted down alone, u = 0 where it is shifted across
// alone) sums the file's own coefficients of the two blocks it straddles, which gather at multiples of the
// file's own steps.
bool Telling(int z, int dx, int dy)
{
    int const v = ZIGZAG[z] / 8, u = ZIGZAG[z] % 8;
    return !(dx == 0 && v == 0) && !(dy == 0 && u == 0);
}

using Histograms = std::array<Bins, POSITIONS>;

// Adds the block at (x, y) to the histograms of |coefficient| of the looked-at positions, unless a pixel
// of it is at white or black.
void AddBlock(Bytes const& luma, int width, int x, int y, Histograms& histograms)
{
    static Transform const transform;
    auto const& m = transform.m;
    float block[8][8];
    bool clipped = false;
    for (int i = 0; i < 8; ++i) {
        unsigned char const* const row = luma.data() + static_cast<std::size_t>(y + i) * width + x;
        for (int j = 0; j < 8; ++j) {
            clipped = clipped || row[j] <= CLIPPED_BLACK || row[j] >= CLIPPED_WHITE;
            block[i][j] = static_cast<float>(row[j]) - 128.0F;
        }
    }
    if (clipped)
        return;
    // The rows' transform at the four lowest horizontal frequencies, then the columns'.
    float rows[8][4];
    for (int i = 0; i < 8; ++i)
        for (int u = 0; u < 4; ++u) {
            float sum = 0;
            for (int j = 0; j < 8; ++j)
                sum += block[i][j] * m[u][j];
            rows[i][u] = sum;
        }
    for (int z = FIRST; z <= LAST; ++z) {
        int const v = ZIGZAG[z] / 8, u = ZIGZAG[z] % 8;
        float sum = 0;
        for (int i = 0; i < 8; ++i)
            sum += m[v][i] * rows[i][u];
        int const bin = static_cast<int>(std::abs(sum) / static_cast<float>(BIN));
        if (bin < BINS)
            histograms[z - FIRST][bin] += 1;
    }
}

// The histograms on the grid whose blocks start at (dx, dy), over at most `most` of its blocks spread
// evenly over the frame.
Histograms OneGrid(Bytes const& luma, int width, int height, int dx, int dy, std::size_t most)
{
    Histograms histograms{};
    int const across = (width - dx) / 8, down = (height - dy) / 8;
    if (across <= 0 || down <= 0)
        return histograms;
    std::size_t const blocks = static_cast<std::size_t>(across) * down;
    std::size_t const stride = std::max<std::size_t>(1, (blocks + most - 1) / most);
    for (std::size_t index = 0; index < blocks; index += stride)
        AddBlock(luma, width, dx + static_cast<int>(index % across) * 8, dy + static_cast<int>(index / across) * 8,
                 histograms);
    return histograms;
}

// The histograms of all 64 grids (dy * 8 + dx), each over the blocks at about `most` places spread evenly
// over the frame: the blocks of every grid at a place are read together, while its pixels are at hand.
std::vector<Histograms> AllGrids(Bytes const& luma, int width, int height, std::size_t most)
{
    std::vector<Histograms> grids(64, Histograms{});
    int const across = width / 8 - 1, down = height / 8 - 1;
    if (across <= 0 || down <= 0)
        return grids;
    auto const stride =
        static_cast<int>(std::ceil(std::sqrt(static_cast<double>(across) * down / static_cast<double>(most))));
    for (int row = 0; row < down; row += stride)
        for (int column = 0; column < across; column += stride)
            for (int dy = 0; dy < 8; ++dy)
                for (int dx = 0; dx < 8; ++dx)
                    AddBlock(luma, width, column * 8 + dx, row * 8 + dy, grids[dy * 8 + dx]);
    return grids;
}

// The first step of a position, coarser than the file's own by the least ratio, at which its coefficients
// gather most; 0 where they gather at none, and `told` whether enough coefficients told.
double FirstStep(Bins const& histogram, double own, double leastCount, std::size_t every, bool& told)
{
    auto const& candidates = TheCandidates();
    // Coefficients at and beyond each bin.
    std::array<double, BINS + 1> beyond{};
    for (int bin = BINS - 1; bin >= 0; --bin)
        beyond[bin] = beyond[bin + 1] + histogram[bin];
    int last = BINS;
    while (last > 0 && histogram[last - 1] == 0)
        --last;
    double best = LEAST_GATHERING, found = 0;
    for (std::size_t c = 0; c < candidates.steps.size(); c += every) {
        double const step = candidates.steps[c];
        if (step < RATIO_FROM * own)
            continue;
        int const from = static_cast<int>(step / 2 / BIN);
        // Coarser steps leave fewer coefficients beyond their half.
        if (from >= BINS || beyond[from] < leastCount)
            break;
        told = true;
        auto const& cosines = candidates.cosines[c];
        // Four sums side by side, which the compiler keeps in one register.
        std::array<float, 4> sums{};
        int bin = from;
        for (; bin + 4 <= last; bin += 4)
            for (int k = 0; k < 4; ++k)
                sums[k] += histogram[bin + k] * cosines[bin + k];
        for (; bin < last; ++bin)
            sums[0] += histogram[bin] * cosines[bin];
        double const sum = static_cast<double>(sums[0]) + sums[1] + sums[2] + sums[3];
        double const gathering = sum / beyond[from];
        if (gathering >= best) {
            best = gathering;
            found = step;
        }
    }
    return found;
}

struct Found {
    int dx = 0, dy = 0;
    std::array<double, POSITIONS> steps{};
    int told = 0;
    int traced = 0;
};

Found OnGrid(Histograms const& histograms, int dx, int dy, double leastCount, std::size_t every,
             std::array<double, 64> const& own)
{
    Found found{dx, dy, {}, 0, 0};
    for (int z = FIRST; z <= LAST; ++z) {
        if (!Telling(z, dx, dy))
            continue;
        bool told = false;
        double const step = FirstStep(histograms[z - FIRST], own[z], leastCount, every, told);
        found.told += told ? 1 : 0;
        found.steps[z - FIRST] = step;
        found.traced += step > 0 ? 1 : 0;
    }
    return found;
}

} // namespace shifted

// Where the file's own grid shows no trace of a first save: the trace on another grid, its steps put into
// `result` (those of the lowest positions that do not show it take the median ratio of those that do, as
// a re-save's noise hides a fine first step's multiples first). Nothing changes where no grid shows it.
void ReadShiftedTrace(Bytes const& bytes, Luma const& decoded, JpegTraces& result)
{
    Bytes grey;
    int width = decoded.width, height = decoded.height;
    if (decoded.pixels.empty() && !DecodeGrey(bytes, 1, grey, width, height))
        return;
    Bytes const& luma = decoded.pixels.empty() ? grey : decoded.pixels;
    if (width < 16 || height < 16)
        return;
    shifted::Found best;
    auto const grids = shifted::AllGrids(luma, width, height, shifted::SEARCH_BLOCKS);
    for (int dy = 0; dy < 8; ++dy)
        for (int dx = 0; dx < 8; ++dx) {
            if (dx == 0 && dy == 0)
                continue;
            auto const found = shifted::OnGrid(grids[dy * 8 + dx], dx, dy, shifted::LEAST_COUNT_SEARCH,
                                               shifted::SEARCH_EVERY, result.steps);
            if (found.traced > best.traced)
                best = found;
        }
    if (best.traced < shifted::LEAST_TRACED)
        return;
    auto const chosen = shifted::OnGrid(shifted::OneGrid(luma, width, height, best.dx, best.dy, shifted::CHOSEN_BLOCKS),
                                        best.dx, best.dy, shifted::LEAST_COUNT, 1, result.steps);
    if (chosen.traced < shifted::LEAST_TRACED)
        return;
    std::vector<double> ratios;
    for (int z = shifted::FIRST; z <= shifted::LAST; ++z)
        if (chosen.steps[z - shifted::FIRST] > 0)
            ratios.push_back(chosen.steps[z - shifted::FIRST] / result.steps[z]);
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    double const median = std::max(1.0, ratios[ratios.size() / 2]);
    result.primary = result.steps;
    for (int z = 0; z <= shifted::LAST; ++z) {
        double const step = z >= shifted::FIRST ? chosen.steps[z - shifted::FIRST] : 0;
        result.primary[z] = step > 0 ? step : result.steps[z] * median;
    }
    result.looked = chosen.told;
    result.traced = chosen.traced;
    result.gridShift = {chosen.dx, chosen.dy};
}

// Whether the thumbnail, of the photo's shape, shows other pixels than the photo: their mean difference,
// the photo brought down to the thumbnail's size, above what the thumbnail's own compression makes.
bool ThumbnailDiffers(Bytes const& photo, Bytes const& thumbnail)
{
    Bytes small, own;
    int width = 0, height = 0, thumbWidth = 0, thumbHeight = 0;
    if (thumbnail.empty() || !DecodeGrey(thumbnail, 1, small, thumbWidth, thumbHeight) ||
        !DecodeGrey(photo, 8, own, width, height) || thumbWidth < 16 || thumbHeight < 16 || width < thumbWidth ||
        height < thumbHeight)
        return false;
    double const aspect = static_cast<double>(width) / height;
    double const thumbAspect = static_cast<double>(thumbWidth) / thumbHeight;
    if (std::abs(aspect - thumbAspect) > SHAPE_TOLERANCE * aspect)
        return false;
    cv::Mat const ownFrame(height, width, CV_8U, own.data());
    cv::Mat const thumbFrame(thumbHeight, thumbWidth, CV_8U, small.data());
    // Both at a quarter of the thumbnail's size, where the ways of scaling a photo down no longer differ.
    cv::Size const common(std::max(4, thumbWidth / 4), std::max(4, thumbHeight / 4));
    cv::Mat reduced, reducedThumbnail, difference;
    cv::resize(ownFrame, reduced, common, 0, 0, cv::INTER_AREA);
    cv::resize(thumbFrame, reducedThumbnail, common, 0, 0, cv::INTER_AREA);
    cv::absdiff(reduced, reducedThumbnail, difference);
    return cv::mean(difference)[0] > THUMBNAIL_DIFFERENCE;
}

// The boolean entropy decoder of a VP8 frame's header: each bit is coded with the probability given of
// a zero, literals most significant bit first; reads past the end as zeros.
class BoolDecoder {
public:
    BoolDecoder(unsigned char const* data, std::size_t size) : data_(data), size_(size)
    {
        value_ = (Byte() << 8) | Byte();
    }

    bool Bit(int probability)
    {
        unsigned const split = 1 + (((range_ - 1) * static_cast<unsigned>(probability)) >> 8);
        bool bit = false;
        if (value_ >= split << 8) {
            bit = true;
            range_ -= split;
            value_ -= split << 8;
        } else {
            range_ = split;
        }
        while (range_ < 128) {
            range_ <<= 1;
            value_ = (value_ << 1) & 0xFFFF;
            if (++bits_ == 8) {
                bits_ = 0;
                value_ |= Byte();
            }
        }
        return bit;
    }

    int Literal(int count)
    {
        int value = 0;
        while (count-- > 0)
            value = (value << 1) | (Bit(128) ? 1 : 0);
        return value;
    }

    // A literal of `count` bits and its sign, when its flag is set; else 0.
    int Optional(int count)
    {
        if (!Literal(1))
            return 0;
        int const value = Literal(count);
        return Literal(1) ? -value : value;
    }

private:
    unsigned Byte() { return at_ < size_ ? data_[at_++] : 0; }

    unsigned char const* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    unsigned value_ = 0;
    unsigned range_ = 255;
    int bits_ = 0;
};

// The mean luma quantiser index of a VP8 key frame (over its segments, where it has them); -1 when the
// bytes are no key frame's.
double Vp8QuantiserIndex(unsigned char const* frame, std::size_t size)
{
    constexpr std::size_t HEADER = 10;
    if (size <= HEADER || (frame[0] & 1) != 0 || frame[3] != 0x9D || frame[4] != 0x01 || frame[5] != 0x2A)
        return -1;
    BoolDecoder bits(frame + HEADER, size - HEADER);
    bits.Literal(2); // colour space, clamping
    constexpr int SEGMENTS = 4;
    std::array<int, SEGMENTS> segments{};
    bool segmented = false, absolute = false;
    if (bits.Literal(1)) {
        bool const updateMap = bits.Literal(1);
        if (bits.Literal(1)) {
            segmented = true;
            absolute = bits.Literal(1);
            for (auto& quantiser : segments)
                quantiser = bits.Optional(7);
            for (int i = 0; i < SEGMENTS; ++i)
                bits.Optional(6); // loop filter levels
        }
        if (updateMap)
            for (int i = 0; i < 3; ++i)
                if (bits.Literal(1))
                    bits.Literal(8);
    }
    bits.Literal(1 + 6 + 3); // filter type, level, sharpness
    if (bits.Literal(1) && bits.Literal(1))
        for (int i = 0; i < 8; ++i)
            bits.Optional(6); // reference and mode deltas of the loop filter
    bits.Literal(2); // partitions
    int const base = bits.Literal(7);
    if (!segmented)
        return base;
    double sum = 0;
    for (int quantiser : segments)
        sum += std::clamp(absolute ? quantiser : base + quantiser, 0, 127);
    return sum / SEGMENTS;
}

// For a WebP file: whether it is one, and for a lossy one the step of its quantisers on the JPEG scale.
// VP8's AC step is 4 above its index up to the middle of the range; the same photo saved as JPEG and as
// WebP loses as much (by the luma PSNR) where the JPEG's step is about 0.11 times that step to the 1.3.
bool ReadWebp(Bytes const& bytes, JpegTraces& result)
{
    constexpr std::size_t RIFF_HEADER = 12, CHUNK_HEADER = 8;
    if (bytes.size() < RIFF_HEADER || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WEBP", 4) != 0)
        return false;
    result.webp = true;
    for (std::size_t at = RIFF_HEADER; at + CHUNK_HEADER <= bytes.size();) {
        std::size_t const size = bytes[at + 4] | (bytes[at + 5] << 8) | (bytes[at + 6] << 16) |
                                 (static_cast<std::size_t>(bytes[at + 7]) << 24);
        std::size_t const data = at + CHUNK_HEADER;
        if (size > bytes.size() - data)
            break;
        if (std::memcmp(bytes.data() + at, "VP8 ", 4) == 0) {
            double const index = Vp8QuantiserIndex(bytes.data() + data, size);
            if (index >= 0) {
                constexpr double SCALE = 0.11, POWER = 1.3;
                result.webpStep = SCALE * std::pow(4 + index, POWER);
                // VP8 always samples its chroma at half the width and height.
                result.chromaShare = 0.25;
            }
            break;
        }
        if (std::memcmp(bytes.data() + at, "VP8L", 4) == 0)
            break;
        at = data + size + (size & 1);
    }
    return true;
}

} // namespace

bool JpegTraces::LossyWebp() const
{
    return webp && webpStep > 0;
}

bool JpegTraces::Resaved() const
{
    // On a shifted grid two positions make the trace, however many told: the re-save's noise hides a fine
    // first step's multiples at the others.
    bool const shifted = gridShift[0] != 0 || gridShift[1] != 0;
    return traced >= 2 && (shifted || traced * 4 >= looked);
}

double JpegTraces::PrimaryStep() const
{
    if (webp)
        return std::max(webpStep, 1.0);
    double logs = 0;
    constexpr int LOWEST = 10;
    for (int z = 0; z < LOWEST; ++z)
        logs += std::log2(read ? primary[z] : 1.0);
    return std::exp2(logs / LOWEST);
}

JpegTraces JpegTraces::Read(ioPath const& path, Grids grids)
{
    JpegTraces result;
    Bytes const bytes = ReadFile(path);
    if (ReadWebp(bytes, result))
        return result;
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8)
        return result;
    std::vector<Histogram> histograms(LAST_AC - FIRST_AC + 1, Histogram{});
    Bytes exif;
    // The luma is kept for the trace on another grid under a share of the decode budget; a photo that
    // the budget does not fit is read without it.
    Luma luma;
    std::optional<Media::DecodeReservation> share;
    std::uint64_t const pixels = grids == Grids::All ? PixelCount(bytes) : 0;
    if (pixels > 0) {
        try {
            share.emplace(pixels, "The luma of " + path.utf8string());
        } catch (Core::CoreException const&) {
        }
    }
    if (!ReadCoefficients(bytes, result, histograms, exif, FindClippedBlocks(bytes, share ? &luma : nullptr)))
        return result;
    result.read = true;
    result.primary = result.steps;
    for (int z = FIRST_AC; z <= LAST_AC; ++z) {
        bool looked = false;
        double const ratio = FirstStepRatio(histograms[z - FIRST_AC], looked);
        result.looked += looked ? 1 : 0;
        if (ratio > 1) {
            ++result.traced;
            result.primary[z] = ratio * result.steps[z];
        }
    }
    if (!result.Resaved()) {
        result.primary = result.steps;
        if (share)
            ReadShiftedTrace(bytes, luma, result);
    }
    result.thumbnailDiffers = ThumbnailDiffers(bytes, ExifThumbnail(exif));
    return result;
}

} // namespace Kelvor::Ambrel
