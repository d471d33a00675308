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
    EXPECT_TRUE(qoWriteBinary(writer, 0, iValue));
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
    EXPECT_EQ(BytesOf(Encode(QoOpt<unsigned char>())), (Bytes{0x00}));
    EXPECT_EQ(BytesOf(Encode(QoOpt<unsigned char>(7))), (Bytes{0xFF, 7}));

    unsigned int number = 0;
    ASSERT_TRUE(Decode(*Encode(0x810203F4u), number));
    EXPECT_EQ(number, 0x810203F4u);

    QoOpt<unsigned char> flagged;
    ASSERT_TRUE(Decode(QoConstBuffer(Bytes{7, 42}), flagged));
    EXPECT_EQ(*flagged, 42);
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

TEST(BinaryStream, RefusesAPoseThatIsNotFiniteOrAbsurdlyLarge) {
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(), -1e16}) {
        KryMathTransformation received;
        EXPECT_FALSE(Decode(*Encode(PoseAt(1, 2, bad)), received));
        EXPECT_EQ(received, KryMathTransformation());
    }
}

} // namespace
