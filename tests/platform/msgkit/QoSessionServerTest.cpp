#include "platform/msgkit/QoSessionServer.h"

#include <gtest/gtest.h>

namespace {

const QoSessionSpecs kPoseSpecs(0, {{0, {{"Pose", 0}}}});

QoUnknownPtr<QoSessionServer> Join(const char* iHostId, const QoSessionSpecs& iSpecs = kPoseSpecs) {
    auto site = QoSessionServer::CreateSite(iHostId, KryUnicodeString("User of ") + iHostId);
    site->SessionSpecs(iSpecs);
    return site;
}

void Publish(const QoSessionServer& iSite, unsigned char iByte, unsigned char iVersion = 0) {
    iSite.Session()->SnapshotStream("Pose", iVersion, qoMake<QoConstBuffer>(std::vector{iByte}));
}

int ReceivedByte(const QoSessionServer& iSite, const char* iPeer) {
    const auto buffer = iSite.RemoteSession(iPeer)->SnapshotStream("Pose")->buffer;
    return buffer ? *buffer->Bytes() : -1;
}

TEST(SessionServer, AStepReceivesTheLatestSnapshotOfEachPeer) {
    const auto reader = Join("reader");
    const auto writer = Join("writer");
    reader->Step();
    ASSERT_EQ(reader->RemoteSessions().size(), 1u);
    EXPECT_EQ(reader->RemoteSessions()[0]->UserName(), "User of writer");
    EXPECT_EQ(ReceivedByte(*reader, "writer"), -1);
    EXPECT_FALSE(reader->RemoteSession("writer")->SnapshotStream("Undeclared"));

    Publish(*writer, 1);
    Publish(*writer, 2);
    Publish(*writer, 3, 9);
    EXPECT_EQ(ReceivedByte(*reader, "writer"), -1);
    reader->Step();
    EXPECT_EQ(ReceivedByte(*reader, "writer"), 2);

    writer->SessionSpecs(QoSessionSpecs(1, {{0, {{"Pose", 0}, {"Model", 0}}}}));
    reader->Step();
    EXPECT_EQ(ReceivedByte(*reader, "writer"), 2);
    EXPECT_TRUE(reader->RemoteSession("writer")->SnapshotStream("Model"));
}

TEST(SessionServer, APeerIsSeenFromItsSpecificationsUntilItLeaves) {
    const auto reader = Join("reader");
    auto peer = QoSessionServer::CreateSite("peer", "Pat");
    EXPECT_FALSE(QoSessionServer::CreateSite("peer", "Impostor"));
    reader->Step();
    EXPECT_FALSE(peer->Session());
    EXPECT_TRUE(reader->RemoteSessions().empty());

    peer->SessionSpecs(kPoseSpecs);
    reader->Step();
    EXPECT_TRUE(reader->RemoteSession("peer"));

    peer.Reset();
    reader->Step();
    EXPECT_FALSE(reader->RemoteSession("peer"));
    EXPECT_TRUE(reader->RemoteSessions().empty());
}

TEST(SessionServer, EachReaderGetsTheNewestVersionItDeclares) {
    const QoSessionSpecs bothVersions(0, {{0, {{"Pose", 0}}}, {1, {{"Pose", 1}}}});
    const auto writer = Join("writer", bothVersions);
    const auto newer = Join("newer", bothVersions);
    const auto older = Join("older");
    EXPECT_EQ(writer->Session()->SnapshotStreamVersions("Pose"), (std::set<unsigned char>{0, 1}));

    Publish(*writer, 10, 0);
    Publish(*writer, 11, 1);
    newer->Step();
    older->Step();
    EXPECT_EQ(ReceivedByte(*newer, "writer"), 11);
    EXPECT_EQ(ReceivedByte(*older, "writer"), 10);
}

TEST(SessionServer, ExactlyOneSiteLeads) {
    const auto first = Join("first");
    const auto second = Join("second");
    auto third = Join("third");
    EXPECT_EQ(first->VRCollabMode(), QO_VRCOLLAB_ON_PUB);

    second->LeaderSession("second");
    first->LeaderSession("nobody");
    EXPECT_EQ(*third->LeaderSession(), "first");

    first->LeaderSession("third");
    EXPECT_EQ(first->VRCollabMode(), QO_VRCOLLAB_ON_SUB);
    EXPECT_EQ(third->VRCollabMode(), QO_VRCOLLAB_ON_PUB);

    third.Reset();
    EXPECT_EQ(*second->LeaderSession(), "first");
}

TEST(SessionServer, TheInstanceIsTheOwnSiteUnlessAScopeNamesAnother) {
    EXPECT_FALSE(QoSessionServer::FindInstance());
    auto own = QoSessionServer::Create();
    const auto peer = Join("peer");
    {
        const QoSessionServer::Scope atPeer(peer);
        EXPECT_EQ(QoSessionServer::FindInstance().Get(), peer.Get());
        EXPECT_EQ(QoSessionServer::Create().Get(), peer.Get());
    }
    EXPECT_EQ(QoSessionServer::FindInstance().Get(), own.Get());
    own.Reset();
    EXPECT_FALSE(QoSessionServer::FindInstance());
}

} // namespace
