#pragma once

#include "avatars/QoAvatarRenderModel.h"
#include "avatars/QoAvatarSessionSpecs.h"
#include "avatars/engines/QoAvatarEngineVRPN.h"
#include "core/QoSUIDeviceMappings.h"
#include "platform/devcore/avatar/QoAvatarRenderRep.h"
#include "platform/devcore/render/QoRenderTargetBundle.h"
#include "platform/msgkit/QoSessionServer.h"
#include "support/Devices.h"
#include "support/TestRoom.h"

/// A local avatar, made by the factory with every option on, for the user of a TestRoom who wears the headset "Vive".
/// The head and both hands are tracked where the room has them, and the avatar has been stepped once.
struct TestAvatar {
    /// @param iRenderTarget null for the platform's bundle, which draws and picks in `scene`; a test of a layer above
    /// the avatars passes the library's own (support/RenderBundle.h), so that it picks as a scenario does
    explicit TestAvatar(TestDevice iHeadset = ReadyHeadset(), QoUnknownPtr<QoRenderTarget> iRenderTarget = nullptr);

    QoAvatarRenderModel* operator->() const { return model.Get(); }

    /// Moves the tracker and the element of the head or of a hand, then steps the avatar.
    void Move(QoAvatar::Role iRole, const KryMathTransformation& iRoomFromObject) const;
    /// Loses that tracker, then steps the avatar.
    void Lose(QoAvatar::Role iRole) const;

    /// What is drawn for a role that has been tracked.
    const QoTrackedObjectRenderRep& Rep(QoAvatar::Role iRole) const;

    TestRoom room;
    TestDevice headset;
    QoUnknownPtr<QoSUIDeviceMappings> mappings = qoMake<QoSUIDeviceMappings>(); ///< "Track" for the head and the hands
    KryRepOwner<Kry3DBagRep> scene = KryMakeRep<Kry3DBagRep>();
    QoUnknownPtr<QoRenderTarget> renderTarget;
    QoUnknownPtr<QoAvatarRenderModel> model;
};

/// The application's own site. It leads if it is made before the peers, and sees what they did at its next Step.
QoUnknownPtr<QoSessionServer> JoinCollaboration(const QoSessionSpecs& iSpecs = qoAvatarSessionSpecs());

/// Another site, whose user wears trackers. Nothing is tracked or published yet; the site leaves when this dies.
struct TestPeer {
    TestPeer(const KryUnicodeString& iHostId, const KryUnicodeString& iUserName,
             const QoSessionSpecs& iSpecs = qoAvatarSessionSpecs());

    /// Moves the head or a hand, then publishes.
    void Move(QoAvatar::Role iRole, const KryMathTransformation& iSceneFromObject) const;
    /// Loses that tracker, then publishes.
    void Lose(QoAvatar::Role iRole) const;
    void Publish() const;

    /// What the peer's own avatar answers at its site.
    bool Leader() const;

    QoUnknownPtr<QoSessionServer> site;
    TestDevice trackers;
    QoUnknownPtr<QoAvatarEngineVRPN> engine;
};
