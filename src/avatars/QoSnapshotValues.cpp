/*
 * Writes and reads poses in binary form, an optional one as a flag byte followed by the pose if
 * there is one. The optional read hands over to qoReadPose, so both reads refuse implausible
 * coefficients. The writes make no such test: a pose out of range is written without complaint and
 * refused only when read.
 */
#include "avatars/QoSnapshotValues.h"

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/msgkit/QoBinaryStreamHelpers.h"

#include <array>
#include <cmath>

namespace QoSnapshotValues {

namespace {

constexpr unsigned char kAbsent = 0x00;
constexpr unsigned char kPresent = 0xFF;
/// The flag keeps the first encoding, whatever the pose's.
constexpr unsigned char kFlagVersion = kEncoding;

bool IsPlausible(const KryMathTransformation& iT) {
    constexpr int kCount = KryMathTransformation::kAffineCoefficientCount;
    std::array<double, kCount> coefficients{};
    iT.GetCoefficients(coefficients.data(), kCount);
    for (const double coefficient : coefficients) {
        // The negated comparison also catches NaN, for which every ordering test is false; testing
        // for greater than kMaxCoefficient instead would let NaN through.
        if (!(std::abs(coefficient) <= kMaxCoefficient))
            return false;
    }
    return true;
}

} // namespace

bool qoWriteOptionalPose(KryBexCodedOutputStream& iWriter, unsigned char iVersion,
                         const QoOpt<KryMathTransformation>& iT) {
    using QoBinaryStreamHelpers::qoBexWrite;
    if (!iT)
        return QO_CHECK_AS(qoBexWrite(iWriter, kFlagVersion, kAbsent),
                           "qoWriteBinary<unsigned char>(iWriter, 0, 0x00)");
    return QO_CHECK_AS(qoBexWrite(iWriter, kFlagVersion, kPresent), "qoWriteBinary<unsigned char>(iWriter, 0, 0xFF)") &&
           QO_CHECK_AS(qoBexWrite(iWriter, iVersion, *iT), "qoWriteBinary(iWriter, iVersion, *iT)");
}

bool qoReadOptionalPose(KryBexCodedInputStream& iReader, unsigned char iVersion, QoOpt<KryMathTransformation>& oT) {
    unsigned char flag = kAbsent;
    if (!QoBinaryStreamHelpers::qoBexRead(iReader, kFlagVersion, flag))
        return false;
    if (flag == kAbsent) {
        oT = {};
        return true;
    }
    // Read into a local so that oT keeps its value on failure. The flag byte has been consumed by
    // then, so the stream does not stand where it did before the call.
    KryMathTransformation pose;
    if (!qoReadPose(iReader, iVersion, pose))
        return false;
    oT = pose;
    return true;
}

bool qoReadPose(KryBexCodedInputStream& iReader, unsigned char iVersion, KryMathTransformation& oT) {
    KryMathTransformation pose;
    if (!QoBinaryStreamHelpers::qoBexRead(iReader, iVersion, pose) || !IsPlausible(pose))
        return false;
    oT = pose;
    return true;
}

} // namespace QoSnapshotValues
