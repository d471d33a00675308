#pragma once

#include "platform/objkit/QoOpt.h"
#include "platform/streamkit/KryBexCodedInputStream.h"
#include "platform/streamkit/KryBexCodedOutputStream.h"

class KryMathTransformation;

/// The poses of the snapshots that sites exchange, over the platform's value codecs. Each answers whether it succeeded,
/// and a read that fails leaves its value alone.
namespace QoSnapshotValues {

/// The platform's encoding of each value, whatever the version of the stream that holds it.
inline constexpr unsigned char kEncoding = 0;

/// Far beyond any scene (a billion kilometres), yet small enough that bounds and clipping planes stay finite.
inline constexpr double kMaxCoefficient = 1e15;

/// One flag byte, 0x00 when there is no pose and 0xFF when one follows, which is written with iVersion. A failed
/// write is reported.
bool qoWriteOptionalPose(KryBexCodedOutputStream& iWriter, unsigned char iVersion,
                         const QoOpt<KryMathTransformation>& iT);

/// Any flag other than 0 announces a pose.
bool qoReadOptionalPose(KryBexCodedInputStream& iReader, unsigned char iVersion, QoOpt<KryMathTransformation>& oT);

/// The bytes come from another site: a coefficient beyond kMaxCoefficient is refused, as a non-finite one is.
bool qoReadPose(KryBexCodedInputStream& iReader, unsigned char iVersion, KryMathTransformation& oT);

} // namespace QoSnapshotValues
