#include "platform/msgkit/QoBinaryStreamHelpers.h"

#include "platform/msgkit/QoSessionServer.h"
#include "support/Geometry.h"
#include "support/Streams.h"

#include <limits>

namespace {

using namespace QoBinaryStreamHelpers;

template <class T>
QoUnknownPtr<QoConstBuffer> Encode(const T& iValue) {
    KryBexArrayOutputStream bytes;
    KryBexCodedOutputStream writer(bytes);
    EXPECT_TRUE(qoBexWrite(writer, 0, iValue));
    return qoCreateConstBuffer(bytes);
}

template <class T>
bool Decode(const QoConstBuffer& iBuffer, T& oValue, std::size_t iMissingBytes = 0) {
    KryBexArrayInputStream bytes(iBuffer.Bytes(), iBuffer.ByteSz() - iMissingBytes);
    KryBexCodedInputStream reader(bytes);
    return qoBexRead(reader, 0, oValue);
}

TEST(BinaryStream, TheEncodingIsTheSameOnEveryMachine) {
    using Bytes = std::vector<unsigned char>;
    EXPECT_EQ(BytesOf(Encode(0x810203F4u)), (Bytes{0xF4, 0x03, 0x02, 0x81}));
    EXPECT_EQ(BytesOf(Encode(static_cast<unsigned char>(7))), (Bytes{7}));

    unsigned int number = 0;
    ASSERT_TRUE(Decode(*Encode(0x810203F4u), number));
    EXPECT_EQ(number, 0x810203F4u);

    unsigned char byte = 0;
    ASSERT_TRUE(Decode(QoConstBuffer(Bytes{42}), byte));
    EXPECT_EQ(byte, 42);
}

TEST(BinaryStream, APoseReachesAnotherSiteExactlyAndATruncatedOneIsRefused) {
    const QoSessionSpecs specs(0, {{0, {{"Pose", 0}}}});
    const auto reader = QoSessionServer::Create();
    const auto writer = QoSessionServer::CreateSite("writer", "Pat");
    writer->SessionSpecs(specs);
    const KryMathTransformation pose = PoseAt(1, -2, 3e9) * KryMathTransformation::Rotation(0.3, {1, 2, 3});
    writer->Session()->SnapshotStream("Pose", 0, Encode(pose));
    reader->Step();
    const auto buffer = reader->RemoteSession("writer")->SnapshotStream("Pose")->buffer;

    KryMathTransformation received;
    for (std::size_t missing = 1; missing <= buffer->ByteSz(); ++missing)
        EXPECT_FALSE(Decode(*buffer, received, missing));
    EXPECT_EQ(received, KryMathTransformation());
    EXPECT_TRUE(Decode(*buffer, received));
    EXPECT_EQ(received, pose);
}

TEST(BinaryStream, RefusesAPoseThatIsNotFinite) {
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity()}) {
        KryMathTransformation received;
        EXPECT_FALSE(Decode(*Encode(PoseAt(1, 2, bad)), received));
        EXPECT_EQ(received, KryMathTransformation());
    }
}

} // namespace
