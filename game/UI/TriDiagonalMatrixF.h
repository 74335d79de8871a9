#pragma once

#include <vector>

namespace Ferlo {

// A square tridiagonal matrix and its direct solve. A[0] and C[N - 1] lie outside the matrix and are not
// read.
class TriDiagonalMatrixF {
  public:
    std::vector<float> A;  // sub-diagonal
    std::vector<float> B;  // main diagonal
    std::vector<float> C;  // super-diagonal

    explicit TriDiagonalMatrixF(int n);

    int N() const { return int(A.size()); }

    // x with M x = d, by forward elimination and back substitution (no pivoting: the spline's systems are
    // diagonally dominant). Throws std::invalid_argument when d does not have N entries.
    std::vector<float> Solve(const std::vector<float>& d) const;
};

}  // namespace Ferlo
