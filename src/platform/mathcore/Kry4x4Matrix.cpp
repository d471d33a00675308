#include "platform/mathcore/Kry4x4Matrix.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat4x4.hpp>

#include <algorithm>

Kry4x4Matrix::Kry4x4Matrix(const double iElements[kElementCount]) {
    std::copy_n(iElements, kElementCount, m_elements);
}

Kry4x4Matrix::Kry4x4Matrix(const KryMathTransformation& iTransformation) {
    iTransformation.GetCoefficients(m_elements, kElementCount);
}

KryMathTransformation Kry4x4Matrix::ToTransformation() const {
    KryMathTransformation transformation;
    transformation.SetCoefficients(m_elements, kElementCount);
    return transformation;
}

Kry4x4Matrix Kry4x4Matrix::operator*(const Kry4x4Matrix& iRight) const {
    const glm::dmat4 product = glm::make_mat4(m_elements) * glm::make_mat4(iRight.m_elements);
    return Kry4x4Matrix(glm::value_ptr(product));
}
