#pragma once

#include "platform/objkit/QoUnknownPtr.h"

class Kry3DBagRep;
class QoConstBuffer;
class QoSession;
class QoSessionServer;
struct QoTurntableStage;

/// One step's exchange on the stream "ModelTurntable", by which the leader of a collaboration shows the other sites how
/// the turntable and the model stand. A snapshot of version 0 is their two poses, in that order.
class QoModelTurntableStream {
public:
    /// @{
    /// Without a collaboration, a site does neither.
    static bool SiteLeads();
    static bool SiteFollows();
    /// @}

    /// @param iBehaviourName heads the reports
    QoModelTurntableStream(const char* iBehaviourName, const QoTurntableStage& iStage);

    /// Publishes the poses, or takes over the leader's.
    void PublishOrFollow() const;

    /// Null without a model; a missing turntable is written as the identity.
    QoUnknownPtr<QoConstBuffer> WriteSnapshot(unsigned char iVersion) const;
    /// False, and nothing moves, unless the buffer is null or holds both poses.
    bool ReadSnapshot(unsigned char iVersion, const QoUnknownPtr<QoConstBuffer>& iBuffer) const;

private:
    void Publish(QoSession& ioSession) const;
    void Follow(const QoSessionServer& iServer) const;
    bool CheckVersion(unsigned char iVersion) const;

    const char* m_behaviourName;
    Kry3DBagRep* m_turntable;
    Kry3DBagRep* m_model;
};
