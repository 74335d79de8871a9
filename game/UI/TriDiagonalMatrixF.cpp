/*
 * Solves a tridiagonal system in linear time with two passes over the rows, leaving the matrix
 * itself unchanged.
 */
#include "game/UI/TriDiagonalMatrixF.h"

#include <stdexcept>

namespace Ferlo {

TriDiagonalMatrixF::TriDiagonalMatrixF(int n) : A(size_t(n), 0.0f), B(size_t(n), 0.0f), C(size_t(n), 0.0f) {}

std::vector<float> TriDiagonalMatrixF::Solve(const std::vector<float>& d) const {
    const size_t n = A.size();
    if (d.size() != n) {
        throw std::invalid_argument("The input d is not the same size as this matrix.");
    }
    std::vector<float> x(n);
    if (n == 0) {
        return x;
    }
    // x holds d' after the forward sweep; the back substitution turns it into the solution.
    std::vector<float> cPrime(n);
    cPrime[0] = C[0] / B[0];
    x[0] = d[0] / B[0];
    for (size_t i = 1; i < n; ++i) {
        float denominator = B[i] - cPrime[i - 1] * A[i];
        cPrime[i] = C[i] / denominator;
        x[i] = (d[i] - x[i - 1] * A[i]) / denominator;
    }
    // The last row is already solved, so the loop starts at n - 2. Testing before decrementing
    // lets the unsigned index end after row 0, and skips the loop when n is 1.
    for (size_t i = n - 1; i-- > 0;) {
        x[i] -= cPrime[i] * x[i + 1];
    }
    return x;
}

}  // namespace Ferlo
