#include "BriskenUtil/Util/SimilarCentreIndex.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <numeric>

namespace Kelvor::Brisken {

namespace {

// Far beyond the rounding of the single-precision sums (a few units of 1e-6 over a few hundred values) and
// of the threshold's own single-precision comparison, and small against the bound itself.
constexpr float ROUNDING_MARGIN = 1e-3f;
// The basis follows the centres' spread as the index grows; beyond the last size it is kept.
constexpr std::size_t FIRST_BASIS = 64;
constexpr std::size_t LAST_BASIS = 4096;
constexpr int JACOBI_SWEEPS = 30;
// Centres a block, and directions a step of the sums.
constexpr std::size_t LANES = 8;
constexpr std::size_t STEP = 4;
// The steps summed before the first look at whether any lane of a block is still within the bound: the
// first directions hold the most of the spread, and a look that rarely ends the block costs more than it
// saves.
constexpr std::size_t FIRST_LOOK = 5;
// The steps of a block kept together: a block seldom needs more.
constexpr std::size_t LEADING_STEPS = 6;
// Blocks whose survivors are found at once, before any of them is handed to the exact comparison.
constexpr std::size_t BATCH = 64;

// For each of `count` blocks from `first`, the lanes (a bit each) whose sums of squared differences to
// `query` stay within `limit` over every direction; a block is left as soon as none of its lanes does,
// since every sum only grows. A block's first `leading` steps lie together in `head` and the rest in
// `tail`, each step STEP x LANES values, so that the steps most blocks need are read in one stream.
// Each direction of a step has its own sums, so that the additions need not wait for each other.
void Survivors(float const* head, float const* tail, std::size_t leading, std::size_t steps, float const* query,
               float limit, std::size_t first, std::size_t count, unsigned char* survivors)
{
    static_assert(STEP == 4, "four sums a lane");
    constexpr std::size_t SIZE = STEP * LANES;
    for (std::size_t b = 0; b < count; ++b) {
        std::size_t const block = first + b;
        float sums[STEP][LANES] = {};
        unsigned alive = 0;
        for (std::size_t step = 0; step < steps; ++step) {
            float const* values = step < leading ? head + (block * leading + step) * SIZE
                                                 : tail + (block * (steps - leading) + step - leading) * SIZE;
            for (std::size_t d = 0; d < STEP; ++d)
                for (std::size_t lane = 0; lane < LANES; ++lane) {
                    float const difference = query[step * STEP + d] - values[d * LANES + lane];
                    sums[d][lane] += difference * difference;
                }
            if (step + 1 >= FIRST_LOOK || step + 1 == steps) {
                alive = 0;
                for (std::size_t lane = 0; lane < LANES; ++lane) {
                    float const sum = (sums[0][lane] + sums[1][lane]) + (sums[2][lane] + sums[3][lane]);
                    alive |= (sum <= limit ? 1u : 0u) << lane;
                }
                if (alive == 0)
                    break;
            }
        }
        survivors[b] = static_cast<unsigned char>(alive);
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BRISKEN_WIDE_SURVIVORS 1
// The same sums, eight lanes to a register, on processors that have the wider registers.
__attribute__((target("avx2,fma"))) void WideSurvivors(float const* head, float const* tail, std::size_t leading,
                                                       std::size_t steps, float const* query, float limit,
                                                       std::size_t first, std::size_t count, unsigned char* survivors)
{
    static_assert(STEP == 4 && LANES == 8, "one register a direction of a step");
    constexpr std::size_t SIZE = STEP * LANES;
    __m256 const bound = _mm256_set1_ps(limit);
    for (std::size_t b = 0; b < count; ++b) {
        std::size_t const block = first + b;
        __m256 s0 = _mm256_setzero_ps(), s1 = s0, s2 = s0, s3 = s0;
        unsigned alive = 0;
        for (std::size_t step = 0; step < steps; ++step) {
            float const* values = step < leading ? head + (block * leading + step) * SIZE
                                                 : tail + (block * (steps - leading) + step - leading) * SIZE;
            float const* q = query + step * STEP;
            __m256 const d0 = _mm256_sub_ps(_mm256_set1_ps(q[0]), _mm256_loadu_ps(values));
            __m256 const d1 = _mm256_sub_ps(_mm256_set1_ps(q[1]), _mm256_loadu_ps(values + LANES));
            __m256 const d2 = _mm256_sub_ps(_mm256_set1_ps(q[2]), _mm256_loadu_ps(values + 2 * LANES));
            __m256 const d3 = _mm256_sub_ps(_mm256_set1_ps(q[3]), _mm256_loadu_ps(values + 3 * LANES));
            s0 = _mm256_fmadd_ps(d0, d0, s0);
            s1 = _mm256_fmadd_ps(d1, d1, s1);
            s2 = _mm256_fmadd_ps(d2, d2, s2);
            s3 = _mm256_fmadd_ps(d3, d3, s3);
            if (step + 1 >= FIRST_LOOK || step + 1 == steps) {
                __m256 const sum = _mm256_add_ps(_mm256_add_ps(s0, s1), _mm256_add_ps(s2, s3));
                alive = static_cast<unsigned>(_mm256_movemask_ps(_mm256_cmp_ps(sum, bound, _CMP_LE_OQ)));
                if (alive == 0)
                    break;
            }
        }
        survivors[b] = static_cast<unsigned char>(alive);
    }
}
#endif

using SurvivorsFunction = void (*)(float const*, float const*, std::size_t, std::size_t, float const*, float,
                                   std::size_t, std::size_t, unsigned char*);

SurvivorsFunction ChooseSurvivors()
{
#ifdef BRISKEN_WIDE_SURVIVORS
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
        return &WideSurvivors;
#endif
    return &Survivors;
}

// Eigenvectors of a symmetric matrix (row-major, n x n) by cyclic Jacobi rotations, as the rows of the
// result, ordered by falling eigenvalue.
std::vector<double> Eigenvectors(std::vector<double> a, std::size_t n)
{
    std::vector<double> v(n * n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        v[i * n + i] = 1.0;
    for (int sweep = 0; sweep < JACOBI_SWEEPS; ++sweep) {
        double off = 0, diagonal = 0;
        for (std::size_t p = 0; p < n; ++p) {
            diagonal += a[p * n + p] * a[p * n + p];
            for (std::size_t q = p + 1; q < n; ++q)
                off += a[p * n + q] * a[p * n + q];
        }
        if (off <= 1e-22 * diagonal)
            break;
        for (std::size_t p = 0; p < n; ++p) {
            for (std::size_t q = p + 1; q < n; ++q) {
                double const apq = a[p * n + q];
                if (std::fabs(apq) < 1e-300)
                    continue;
                double const theta = (a[q * n + q] - a[p * n + p]) / (2 * apq);
                double const t = (theta >= 0 ? 1.0 : -1.0) / (std::fabs(theta) + std::sqrt(theta * theta + 1));
                double const c = 1 / std::sqrt(t * t + 1), s = t * c;
                for (std::size_t k = 0; k < n; ++k) {
                    double const akp = a[k * n + p], akq = a[k * n + q];
                    a[k * n + p] = c * akp - s * akq;
                    a[k * n + q] = s * akp + c * akq;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    double const apk = a[p * n + k], aqk = a[q * n + k];
                    a[p * n + k] = c * apk - s * aqk;
                    a[q * n + k] = s * apk + c * aqk;
                }
                for (std::size_t k = 0; k < n; ++k) {
                    double const vkp = v[k * n + p], vkq = v[k * n + q];
                    v[k * n + p] = c * vkp - s * vkq;
                    v[k * n + q] = s * vkp + c * vkq;
                }
            }
        }
    }
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t x, std::size_t y) { return a[x * n + x] > a[y * n + y]; });
    std::vector<double> rows(n * n);
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t k = 0; k < n; ++k)
            rows[r * n + k] = v[k * n + order[r]];
    return rows;
}

} // namespace

SimilarCentreIndex::SimilarCentreIndex(std::size_t length, float threshold)
    : m_length(length), m_limit(2 * (1 - threshold) + ROUNDING_MARGIN), m_nextBasis(FIRST_BASIS),
      m_basis(length * length, 0.0), m_steps((length + STEP - 1) / STEP), m_leading(std::min(m_steps, LEADING_STEPS))
{
    for (std::size_t i = 0; i < length; ++i)
        m_basis[i * length + i] = 1.0;
}

std::size_t SimilarCentreIndex::Size() const
{
    return m_size;
}

bool SimilarCentreIndex::Rotate(std::vector<float> const& values, float* out) const
{
    if (values.size() != m_length || m_length == 0)
        return false;
    double mean = 0;
    for (float v : values)
        mean += v;
    mean /= static_cast<double>(m_length);
    std::vector<double> standard(m_length);
    double squares = 0;
    for (std::size_t k = 0; k < m_length; ++k) {
        standard[k] = values[k] - mean;
        squares += standard[k] * standard[k];
    }
    if (!(squares > 0) || !std::isfinite(squares))
        return false;
    double const scale = 1 / std::sqrt(squares);
    // Four sums a row, so that the additions need not wait for each other.
    std::size_t const whole = m_length - m_length % 4;
    for (std::size_t r = 0; r < m_length; ++r) {
        double const* row = &m_basis[r * m_length];
        double sums[4] = {};
        for (std::size_t k = 0; k < whole; k += 4)
            for (std::size_t lane = 0; lane < 4; ++lane)
                sums[lane] += row[k + lane] * standard[k + lane];
        for (std::size_t k = whole; k < m_length; ++k)
            sums[0] += row[k] * standard[k];
        out[r] = static_cast<float>(((sums[0] + sums[1]) + (sums[2] + sums[3])) * scale);
    }
    return true;
}

void SimilarCentreIndex::Store(std::size_t slot, std::vector<float> const& centre)
{
    float* rotated = &m_rotated[slot * m_length];
    bool const bounded = Rotate(centre, rotated);
    if (!bounded)
        std::fill(rotated, rotated + m_length, 0.0f);
    m_unbounded[slot] = bounded ? 0 : 1;
    unsigned char const bit = static_cast<unsigned char>(1u << (slot % LANES));
    unsigned char& lanes = m_unboundedLanes[slot / LANES];
    lanes = static_cast<unsigned char>(bounded ? lanes & ~bit : lanes | bit);
    Spread(slot);
}

void SimilarCentreIndex::Spread(std::size_t slot)
{
    float const* rotated = &m_rotated[slot * m_length];
    std::size_t const block = slot / LANES, lane = slot % LANES;
    for (std::size_t k = 0; k < m_length; ++k) {
        std::size_t const step = k / STEP, at = (k % STEP) * LANES + lane;
        if (step < m_leading)
            m_head[(block * m_leading + step) * STEP * LANES + at] = rotated[k];
        else
            m_tail[(block * (m_steps - m_leading) + step - m_leading) * STEP * LANES + at] = rotated[k];
    }
}

void SimilarCentreIndex::Add(std::vector<float> const& centre)
{
    ++m_size;
    m_rotated.resize(m_size * m_length);
    m_unbounded.resize(m_size);
    std::size_t const blocks = (m_size + LANES - 1) / LANES;
    m_unboundedLanes.resize(blocks);
    m_head.resize(blocks * m_leading * STEP * LANES, 0.0f);
    m_tail.resize(blocks * (m_steps - m_leading) * STEP * LANES, 0.0f);
    Store(m_size - 1, centre);
    if (m_size == m_nextBasis && m_size <= LAST_BASIS) {
        RebuildBasis();
        m_nextBasis *= 4;
    }
}
void SimilarCentreIndex::Update(std::size_t slot, std::vector<float> const& centre)
{
    Store(slot, centre);
}

// The principal directions of the standardised centres so far, expressed through the current basis and
// applied to every slot: a turn of an orthonormal basis keeps every distance.
void SimilarCentreIndex::RebuildBasis()
{
    std::size_t const n = m_length;
    std::vector<double> mean(n, 0.0), covariance(n * n, 0.0);
    std::size_t used = 0;
    for (std::size_t slot = 0; slot < m_size; ++slot) {
        if (m_unbounded[slot])
            continue;
        ++used;
        float const* y = &m_rotated[slot * n];
        for (std::size_t i = 0; i < n; ++i)
            mean[i] += y[i];
    }
    if (used < 2)
        return;
    for (double& m : mean)
        m /= static_cast<double>(used);
    for (std::size_t slot = 0; slot < m_size; ++slot) {
        if (m_unbounded[slot])
            continue;
        float const* y = &m_rotated[slot * n];
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = i; j < n; ++j)
                covariance[i * n + j] += (y[i] - mean[i]) * (y[j] - mean[j]);
    }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < i; ++j)
            covariance[i * n + j] = covariance[j * n + i];
    std::vector<double> const turn = Eigenvectors(std::move(covariance), n);
    std::vector<double> basis(n * n, 0.0);
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t k = 0; k < n; ++k) {
            double sum = 0;
            for (std::size_t i = 0; i < n; ++i)
                sum += turn[r * n + i] * m_basis[i * n + k];
            basis[r * n + k] = sum;
        }
    m_basis = std::move(basis);
    // Each slot again from its old coordinates, in double, so that nothing drifts.
    std::vector<double> old(n);
    for (std::size_t slot = 0; slot < m_size; ++slot) {
        float* y = &m_rotated[slot * n];
        std::copy(y, y + n, old.begin());
        for (std::size_t r = 0; r < n; ++r) {
            double sum = 0;
            for (std::size_t i = 0; i < n; ++i)
                sum += turn[r * n + i] * old[i];
            y[r] = static_cast<float>(sum);
        }
        Spread(slot);
    }
}

std::size_t SimilarCentreIndex::FindFirst(std::vector<float> const& vector,
                                          std::function<bool(std::size_t)> const& matches) const
{
    std::vector<float> rotated(m_steps * STEP, 0.0f);
    if (!Rotate(vector, rotated.data())) {
        for (std::size_t slot = 0; slot < m_size; ++slot)
            if (matches(slot))
                return slot;
        return m_size;
    }
    std::size_t const blocks = (m_size + LANES - 1) / LANES;
    static SurvivorsFunction const findSurvivors = ChooseSurvivors();
    unsigned char survivors[BATCH];
    for (std::size_t first = 0; first < blocks; first += BATCH) {
        std::size_t const count = std::min(BATCH, blocks - first);
        findSurvivors(m_head.data(), m_tail.data(), m_leading, m_steps, rotated.data(), m_limit, first, count,
                      survivors);
        for (std::size_t b = 0; b < count; ++b) {
            unsigned candidates = survivors[b] | m_unboundedLanes[first + b];
            for (; candidates != 0; candidates &= candidates - 1) {
                std::size_t const slot = (first + b) * LANES + static_cast<std::size_t>(__builtin_ctz(candidates));
                if (slot < m_size && matches(slot))
                    return slot;
            }
        }
    }
    return m_size;
}

} // namespace Kelvor::Brisken
