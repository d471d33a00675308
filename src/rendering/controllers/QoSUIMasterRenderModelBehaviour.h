#pragma once

#include "core/QoSUIBehaviour.h"
#include "platform/objkit/QoWeakPtr.h"

class Kry3DViewpoint;
class QoAvatarRenderModel;
class QoPointerEvtArgs;
class QoSUIInteractionContext;

/// Gives the user at the master desk an avatar for the peers to see: a head that rides on the desktop's camera, and a
/// laser that follows the pointer.
///
/// The first active step makes the avatar and announces it with QoSUIBehaviourEvents::QoAvatarEvent.
class QoSUIMasterRenderModelBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIMasterRenderModelBehaviour, QoSUIBehaviour)

public:
    /// @param iMainViewpoint held weakly
    static QoUnknownPtr<QoSUIMasterRenderModelBehaviour> Create(Kry3DViewpoint* iMainViewpoint);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

    /// Sets or clears the laser, which the next step publishes.
    /// @param iEvt must not be null
    void OnLaserEvent(const QoPointerEvtArgs* iEvt);

private:
    explicit QoSUIMasterRenderModelBehaviour(Kry3DViewpoint* iMainViewpoint);

    void CreateAvatar();
    void FollowViewpoint();

    QoWeakPtr<Kry3DViewpoint> m_mainViewpoint;
    QoUnknownPtr<QoAvatarRenderModel> m_avatar;
    QoUnknownPtr<QoSUIInteractionContext> m_IC; ///< the avatar's own; its matrix is the pose of the head
};
