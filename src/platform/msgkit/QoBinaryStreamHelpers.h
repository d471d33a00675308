#pragma once

#include "platform/streamkit/KryBexCodedInputStream.h"
#include "platform/streamkit/KryBexCodedOutputStream.h"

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
/// Refuses a coefficient that is not finite.
bool qoBexRead(KryBexCodedInputStream& iReader, unsigned char iVersion, KryMathTransformation& oValue);

} // namespace QoBinaryStreamHelpers
