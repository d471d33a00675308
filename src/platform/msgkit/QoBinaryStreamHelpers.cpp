/*
 * Writes numbers and transformations to a coded stream and reads them back, with each number gated
 * by the encoding version. The overloads go through WriteNumber and ReadNumber, which accept one
 * version only. A transformation travels as twelve doubles, the three columns and then the
 * translation, so both directions depend on the same coefficient order.
 */
#include "platform/msgkit/QoBinaryStreamHelpers.h"

#include "platform/mathcore/KryMathTransformation.h"

#include <array>
#include <cmath>

namespace QoBinaryStreamHelpers {

namespace {

constexpr unsigned char kEncodingVersion = 0;
constexpr int kCoefficientCount = KryMathTransformation::kAffineCoefficientCount;

template <class Number>
bool WriteNumber(KryBexCodedOutputStream& iWriter, unsigned char iVersion, Number iValue) {
    // Refused before anything is written, so a transformation with another version stops at its
    // first coefficient and leaves no partial data.
    if (iVersion != kEncodingVersion)
        return false;
    iWriter.Write(iValue);
    return true;
}

template <class Number>
bool ReadNumber(KryBexCodedInputStream& iReader, unsigned char iVersion, Number& oValue) {
    return iVersion == kEncodingVersion && iReader.Read(oValue);
}

} // namespace

bool qoBexWrite(KryBexCodedOutputStream& iWriter, unsigned char iVersion, unsigned char iValue) {
    return WriteNumber(iWriter, iVersion, iValue);
}

bool qoBexWrite(KryBexCodedOutputStream& iWriter, unsigned char iVersion, unsigned int iValue) {
    return WriteNumber(iWriter, iVersion, iValue);
}

bool qoBexWrite(KryBexCodedOutputStream& iWriter, unsigned char iVersion, const KryMathTransformation& iValue) {
    std::array<double, kCoefficientCount> coefficients{};
    // The array is not null and the count is one that GetCoefficients accepts, so this cannot
    // fail.
    iValue.GetCoefficients(coefficients.data(), kCoefficientCount);
    for (const double coefficient : coefficients) {
        if (!WriteNumber(iWriter, iVersion, coefficient))
            return false;
    }
    return true;
}

bool qoBexRead(KryBexCodedInputStream& iReader, unsigned char iVersion, unsigned char& oValue) {
    return ReadNumber(iReader, iVersion, oValue);
}

bool qoBexRead(KryBexCodedInputStream& iReader, unsigned char iVersion, unsigned int& oValue) {
    return ReadNumber(iReader, iVersion, oValue);
}

bool qoBexRead(KryBexCodedInputStream& iReader, unsigned char iVersion, KryMathTransformation& oValue) {
    // Collected here first: if the seventh number fails, oValue still holds its old pose, although
    // six have been read from the stream.
    std::array<double, kCoefficientCount> coefficients{};
    for (double& coefficient : coefficients) {
        if (!ReadNumber(iReader, iVersion, coefficient) || !std::isfinite(coefficient))
            return false;
    }
    return SUCCEEDED(oValue.SetCoefficients(coefficients.data(), kCoefficientCount));
}

} // namespace QoBinaryStreamHelpers
