#include "BriskenUtil/Util/SimilarCentreIndex.h"

#include <algorithm>
#include <cmath>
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
      m_basis(length * length, 0.0)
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
    for (std::size_t r = 0; r < m_length; ++r) {
        double const* row = &m_basis[r * m_length];
        double sum = 0;
        for (std::size_t k = 0; k < m_length; ++k)
            sum += row[k] * standard[k];
        out[r] = static_cast<float>(sum * scale);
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
    for (std::size_t i = 0; i < LEADING; ++i)
        m_leading[i][slot] = i < m_length ? rotated[i] : 0.0f;
}

void SimilarCentreIndex::Add(std::vector<float> const& centre)
{
    ++m_size;
    m_rotated.resize(m_size * m_length);
    m_unbounded.resize(m_size);
    std::size_t const runs = (m_size + RUN - 1) / RUN;
    for (auto& leading : m_leading)
        leading.resize(runs * RUN);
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
        for (std::size_t i = 0; i < LEADING; ++i)
            m_leading[i][slot] = i < n ? y[i] : 0.0f;
    }
}

bool SimilarCentreIndex::Within(std::size_t slot, float const* rotated, float leading) const
{
    float const* y = &m_rotated[slot * m_length];
    float sum = leading;
    std::size_t k = std::min(LEADING, m_length);
    while (k < m_length) {
        std::size_t const end = std::min(m_length, k + 8);
        for (; k < end; ++k) {
            float const d = rotated[k] - y[k];
            sum += d * d;
        }
        if (sum > m_limit)
            return false;
    }
    return true;
}

std::size_t SimilarCentreIndex::FindFirst(std::vector<float> const& vector,
                                          std::function<bool(std::size_t)> const& matches) const
{
    std::vector<float> rotated(std::max(m_length, LEADING), 0.0f);
    if (!Rotate(vector, rotated.data())) {
        for (std::size_t slot = 0; slot < m_size; ++slot)
            if (matches(slot))
                return slot;
        return m_size;
    }
    float distance[RUN];
    for (std::size_t first = 0; first < m_size; first += RUN) {
        std::size_t const count = std::min(RUN, m_size - first);
        // Whole runs: the leading values are kept for a whole last run, so this loop has a fixed length.
        std::fill(distance, distance + RUN, 0.0f);
        for (std::size_t i = 0; i < LEADING; ++i) {
            float const q = rotated[i];
            float const* leading = &m_leading[i][first];
            for (std::size_t j = 0; j < RUN; ++j) {
                float const d = q - leading[j];
                distance[j] += d * d;
            }
        }
        for (std::size_t j = 0; j < count; ++j) {
            std::size_t const slot = first + j;
            if (m_unbounded[slot]) {
                if (matches(slot))
                    return slot;
                continue;
            }
            if (distance[j] > m_limit || !Within(slot, rotated.data(), distance[j]))
                continue;
            if (matches(slot))
                return slot;
        }
    }
    return m_size;
}

} // namespace Kelvor::Brisken
