#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Kelvor::Proc {

// Least-squares smoothing by a cubic Hermite spline on evenly spaced knots: a value and a slope per knot,
// fitted to samples by conjugate gradients on the normal equations.
class Spliner {
public:
    using ValueMatrixType = std::vector<std::vector<double>>;

    // Knots from the first to the last of the ascending abscissae `x`. Throws std::invalid_argument for fewer
    // than two knots or abscissae that do not span an interval.
    Spliner(std::vector<double> const& x, std::uint64_t knotCount);
    ~Spliner();

    // Fits the spline to one value per abscissa given to the constructor.
    void Initialize(std::vector<double> const& y);
    // Writes the fitted values at the ascending abscissae `x`, which lie within the fitted range, into the
    // first x.size() entries of `out`.
    void Compute(std::vector<double> const& x, std::vector<double>& out) const;

    static double f1(double t) { return (2 * t - 3) * t * t + 1; }
    static double f2(double t) { return t + (t - 2) * t * t; }
    static double f3(double t) { return t * (3 - 2 * t) * t; }
    static double f4(double t) { return t * (t - 1) * t; }

    // Conjugate gradients for A x = b, improving x in place until r.r falls below the tolerance.
    static void cg(ValueMatrixType const& A, std::vector<double> const& b, std::vector<double>& x,
                   std::uint64_t maxIterations, double tolerance);

private:
    void InitBounds(std::vector<double> const& x, std::uint64_t n);
    void InitRegressorValues(std::vector<double> const& x);
    void InitSLAE();
    // The interval of `value`, searched forward from `k`.
    std::size_t Interval(double value, std::size_t k) const;
    double Parameter(double value, std::size_t k) const;

    std::vector<std::function<double(double)>> basis;
    std::vector<double> bounds;
    ValueMatrixType regressors;
    ValueMatrixType slae;
    std::vector<double> coefficients;
};

} // namespace Kelvor::Proc
