/*
 * Splits a least-squares fit into work that depends on the abscissae alone and work for each set
 * of ordinates. The constructor places the knots, tabulates the basis functions at the samples and
 * builds the normal matrix; Initialize then solves for the coefficients, and Compute evaluates
 * them. One object can thus be fitted to new ordinates without rebuilding the matrix. Coefficients
 * 2k and 2k + 1 belong to knot k, so interval k uses the four from 2k on.
 */
#include "Tintara/Spliner.h"

#include <stdexcept>
#include <string>

namespace Kelvor::Proc {
namespace {

double Dot(std::vector<double> const& a, std::vector<double> const& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        sum += a[i] * b[i];
    return sum;
}

std::vector<double> Multiply(Spliner::ValueMatrixType const& A, std::vector<double> const& x)
{
    std::vector<double> result(A.size());
    for (std::size_t i = 0; i < A.size(); ++i)
        result[i] = Dot(A[i], x);
    return result;
}

} // namespace

Spliner::Spliner(std::vector<double> const& x, std::uint64_t knotCount)
{
    if (knotCount < 2)
        throw std::invalid_argument("A smoothing spline needs at least two knots, not " + std::to_string(knotCount));
    // Written as a negation, the test also refuses NaN at either end. Only the ends are compared;
    // the order between them is up to the caller.
    if (x.size() < 2 || !(x.front() < x.back()))
        throw std::invalid_argument("A smoothing spline needs ascending abscissae spanning an interval");
    std::size_t const n = static_cast<std::size_t>(knotCount);
    basis = {&Spliner::f1, &Spliner::f2, &Spliner::f3, &Spliner::f4};
    bounds.assign(n, 0.0);
    regressors.assign(2 * n, std::vector<double>(x.size(), 0.0));
    slae.assign(2 * n, std::vector<double>(2 * n, 0.0));
    coefficients.assign(2 * n, 0.0);
    InitBounds(x, knotCount);
    InitRegressorValues(x);
    InitSLAE();
}

Spliner::~Spliner() = default;

void Spliner::InitBounds(std::vector<double> const& x, std::uint64_t n)
{
    double const x0 = x.front();
    double const xl = x.back();
    double const step = (xl - x0) / static_cast<double>(n - 1);
    for (std::size_t k = 0; k < bounds.size(); ++k)
        bounds[k] = static_cast<double>(k) * step + x0;
    // Set exactly, as the rounded steps may miss the last abscissa. From 0 to 10 with five knots
    // the step is 2.5 and the bounds are 0, 2.5, 5, 7.5 and 10.
    bounds.back() = xl;
}

std::size_t Spliner::Interval(double value, std::size_t k) const
{
    // A value on a knot stays in the interval to its left, and one past the end gets the last
    // interval: with bounds 0, 2.5, 5, 7.5 and 10 the value 5 gives k = 1, and 12 gives k = 3.
    while (k + 2 < bounds.size() && value > bounds[k + 1])
        ++k;
    return k;
}

double Spliner::Parameter(double value, std::size_t k) const
{
    return (value - bounds[k]) / (bounds[k + 1] - bounds[k]);
}

void Spliner::InitRegressorValues(std::vector<double> const& x)
{
    std::size_t k = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // The search goes on from the previous interval and never steps back, which is why the
        // abscissae must ascend.
        k = Interval(x[i], k);
        double const t = Parameter(x[i], k);
        for (std::size_t j = 0; j < 4; ++j)
            regressors[2 * k + j][i] = basis[j](t);
    }
}

void Spliner::InitSLAE()
{
    for (std::size_t i = 0; i < regressors.size(); ++i)
        for (std::size_t j = i; j < regressors.size(); ++j)
            slae[i][j] = slae[j][i] = Dot(regressors[i], regressors[j]);
}

void Spliner::Initialize(std::vector<double> const& y)
{
    if (y.size() != regressors.front().size())
        throw std::invalid_argument("A smoothing spline is fitted to one value per abscissa");
    std::vector<double> b(regressors.size());
    for (std::size_t j = 0; j < regressors.size(); ++j)
        b[j] = Dot(regressors[j], y);
    coefficients = b;
    // In exact arithmetic as many steps as unknowns would do; twice as many leave room for
    // rounding.
    cg(slae, b, coefficients, 2 * coefficients.size(), 1e-7);
}

void Spliner::Compute(std::vector<double> const& x, std::vector<double>& out) const
{
    std::size_t k = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        k = Interval(x[i], k);
        double const t = Parameter(x[i], k);
        out[i] = 0;
        for (std::size_t j = 0; j < 4; ++j)
            out[i] += coefficients[2 * k + j] * basis[j](t);
    }
}

void Spliner::cg(ValueMatrixType const& A, std::vector<double> const& b, std::vector<double>& x,
                 std::uint64_t maxIterations, double tolerance)
{
    std::vector<double> r = Multiply(A, x);
    for (std::size_t i = 0; i < r.size(); ++i)
        r[i] = b[i] - r[i];
    std::vector<double> p = r;
    double rho = Dot(r, r);
    // A zero residual has to stop here, or alpha would become 0 / 0.
    if (rho < tolerance || maxIterations == 0)
        return;
    for (std::uint64_t iteration = 0; iteration < maxIterations; ++iteration) {
        std::vector<double> const q = Multiply(A, p);
        double const alpha = rho / Dot(p, q);
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] += alpha * p[i];
            r[i] -= alpha * q[i];
        }
        double const next = Dot(r, r);
        if (next < tolerance)
            return;
        double const beta = next / rho;
        for (std::size_t i = 0; i < p.size(); ++i)
            p[i] = r[i] + beta * p[i];
        rho = next;
    }
}

} // namespace Kelvor::Proc
