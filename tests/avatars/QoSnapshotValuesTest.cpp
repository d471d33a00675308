/*
 * Round-trips an optional pose through its binary form and checks which bytes the reader refuses,
 * first alone and then inside a whole avatar snapshot. Encode and Decode run the writer and the
 * reader over byte arrays in memory under one encoding, and WithFirstCoefficient patches an
 * encoded pose to hold a value of the test's choice. The tests rely on the layout of one flag byte
 * followed, for a present pose, by twelve doubles.
 */
#include "avatars/QoSnapshotValues.h"

#include "avatars/engines/QoAvatarEngineRemote.h"
#include "platform/msgkit/QoBinaryStreamHelpers.h"
#include "support/Checks.h"
#include "support/Geometry.h"
#include "support/Streams.h"

#include <cstring>
#include <limits>

namespace {

using namespace QoSnapshotValues;
using Bytes = std::vector<unsigned char>;
using OptionalPose = QoOpt<KryMathTransformation>;

Bytes Encode(const OptionalPose& iPose) {
    KryBexArrayOutputStream bytes;
    KryBexCodedOutputStream writer(bytes);
    EXPECT_TRUE(qoWriteOptionalPose(writer, kEncoding, iPose));
    return BytesOf(qoCreateConstBuffer(bytes));
}

// The caller's oPose goes to the reader as it is, so a test can fill it beforehand and tell a
// cleared or untouched output from a written one.
bool Decode(const Bytes& iBytes, OptionalPose& oPose) {
    KryBexArrayInputStream bytes(iBytes.data(), iBytes.size());
    KryBexCodedInputStream reader(bytes);
    return qoReadOptionalPose(reader, kEncoding, oPose);
}

/// A present pose whose first coefficient is iValue.
Bytes WithFirstCoefficient(double iValue) {
    Bytes bytes = Encode(PoseAt(1, 2, 3));
    // Index 0 holds the flag, so the first double starts at index 1. That address need not be
    // aligned for a double, hence memcpy rather than an assignment through a cast pointer.
    std::memcpy(&bytes[1], &iValue, sizeof iValue);
    return bytes;
}

TEST(SnapshotValues, AFlagByteTellsWhetherAPoseFollowsAndAnyFlagButZeroMeansOne) {
    const KryMathTransformation pose = PoseAt(1, -2, 3e9) * KryMathTransformation::Rotation(0.3, {1, 2, 3});
    EXPECT_EQ(Encode({}), Bytes{0x00});
    const Bytes present = Encode(pose);
    ASSERT_EQ(present.size(), 1 + 12 * sizeof(double));
    EXPECT_EQ(present.front(), 0xFF);

    // Starting from a present pose shows that a zero flag clears the output and does not merely
    // leave it alone.
    OptionalPose received = PoseAt(7, 7, 7);
    ASSERT_TRUE(Decode(Bytes{0x00}, received));
    EXPECT_FALSE(received);
    for (const unsigned char flag : {0xFF, 0x07}) {
        Bytes flagged = present;
        flagged.front() = flag;
        ASSERT_TRUE(Decode(flagged, received)) << int(flag);
        EXPECT_EQ(received, pose) << int(flag);
    }

    // A flag without its pose, or a truncated pose, is refused and changes nothing.
    for (const Bytes& cut : {Bytes{}, Bytes{0xFF}, Bytes(present.begin(), present.end() - 1)}) {
        // The last pass of the loop above left received equal to pose, which is the value that
        // must survive each refusal.
        EXPECT_FALSE(Decode(cut, received));
        EXPECT_EQ(received, pose);
    }
}

TEST(SnapshotValues, RefusesAPeersCoefficientBeyondABillionKilometres) {
    OptionalPose received;
    // The limit itself is still accepted; refusal starts beyond it.
    EXPECT_TRUE(Decode(WithFirstCoefficient(-kMaxCoefficient), received));
    // NaN compares false with any bound, so a range check has to be worded to refuse it too.
    for (const double bad : {2e15, -1e16, std::numeric_limits<double>::quiet_NaN()}) {
        received = PoseAt(7, 7, 7);
        EXPECT_FALSE(Decode(WithFirstCoefficient(bad), received)) << bad;
        EXPECT_EQ(received, PoseAt(7, 7, 7)) << bad;
    }

    // The same refusal holds for a peer's avatar: the whole snapshot is dropped.
    KryBexArrayOutputStream stream;
    KryBexCodedOutputStream writer(stream);
    QoBinaryStreamHelpers::qoBexWrite(writer, kEncoding, 0u);
    Bytes snapshot = BytesOf(qoCreateConstBuffer(stream));
    const Bytes head = WithFirstCoefficient(2e15);
    snapshot.insert(snapshot.end(), head.begin(), head.end());
    snapshot.resize(snapshot.size() + 5, 0x00);
    const auto peer = QoAvatarEngineRemote::Create("m", "Pat");
    EXPECT_FALSE(peer->ReadSnapshot(0, qoMake<QoConstBuffer>(snapshot)));
    // Skips the leading unsigned int and the flag, 4 + 1 = 5 bytes where an int takes four, to
    // replace the one bad coefficient. All other bytes stay the same, so that value alone decides
    // between refusal and acceptance.
    std::memcpy(&snapshot[sizeof(unsigned int) + 1], &kMaxCoefficient, sizeof(double));
    EXPECT_TRUE(peer->ReadSnapshot(0, qoMake<QoConstBuffer>(snapshot)));
}

TEST(SnapshotValues, AFailedWriteNamesWhatFailed) {
    KryBexArrayOutputStream bytes;
    KryBexCodedOutputStream writer(bytes);
    constexpr unsigned char kUnknownEncoding = 1;
    const ExpectedChecks checks{"qoWriteBinary(iWriter, iVersion, *iT)"};
    EXPECT_FALSE(qoWriteOptionalPose(writer, kUnknownEncoding, PoseAt(1, 2, 3)));
    // An absent pose succeeds under the same unknown encoding, since only its flag is written.
    EXPECT_TRUE(qoWriteOptionalPose(writer, kUnknownEncoding, {}));
}

} // namespace
