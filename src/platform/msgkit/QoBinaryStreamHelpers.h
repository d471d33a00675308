#pragma once

#include "platform/objkit/QoOpt.h"
#include "platform/streamkit/KryBexCodedInputStream.h"
#include "platform/streamkit/KryBexCodedOutputStream.h"

#include <type_traits>

class KryMathTransformation;

/// The values that snapshots are made of. Every operation answers whether it succeeded. iVersion chooses the encoding;
/// the only one is 0. A read that fails leaves its value alone.
namespace QoBinaryStreamHelpers {

bool qoBexWrite(KryBexCodedOutputStream& iWriter, unsigned char iVersion, unsigned char iValue);
bool qoBexWrite(KryBexCodedOutputStream& iWriter, unsigned char iVersion, unsigned int iValue);
/// Twelve doubles: the three columns, then the translation.
bool qoBexWrite(KryBexCodedOutputStream& iWriter, unsigned char iVersion, const KryMathTransformation& iValue);

bool qoBexRead(KryBexCodedInputStream& iReader, unsigned char iVersion, unsigned char& oValue);
bool qoBexRead(KryBexCodedInputStream& iReader, unsigned char iVersion, unsigned int& oValue);
/// Refuses a coefficient that is not finite or absurdly large, since the bytes come from another site.
bool qoBexRead(KryBexCodedInputStream& iReader, unsigned char iVersion, KryMathTransformation& oValue);

/// Any of the values above, or an enumerator as an unsigned int.
template <class T>
bool qoWriteBinary(KryBexCodedOutputStream& iWriter, unsigned char iVersion, const T& iT) {
    if constexpr (std::is_enum_v<T>)
        return qoBexWrite(iWriter, iVersion, static_cast<unsigned int>(iT));
    else
        return qoBexWrite(iWriter, iVersion, iT);
}

/// A flag byte, and the value when there is one.
template <class T>
bool qoWriteBinary(KryBexCodedOutputStream& iWriter, unsigned char iVersion, const QoOpt<T>& iT) {
    if (!iT)
        return QO_CHECK(qoWriteBinary<unsigned char>(iWriter, 0, 0x00));
    return QO_CHECK(qoWriteBinary<unsigned char>(iWriter, 0, 0xFF)) && QO_CHECK(qoWriteBinary(iWriter, iVersion, *iT));
}

/// Any flag other than 0 announces a value.
template <class T>
bool qoBexRead(KryBexCodedInputStream& iReader, unsigned char iVersion, QoOpt<T>& oValue) {
    unsigned char present = 0;
    T value{};
    if (!qoBexRead(iReader, 0, present) || (present && !qoBexRead(iReader, iVersion, value)))
        return false;
    oValue = present ? QoOpt<T>(value) : QoOpt<T>();
    return true;
}

} // namespace QoBinaryStreamHelpers
