#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/input/QoMouseObserver.h"
#include "core/input/QoMouseOverlay.h"
#include "platform/mathcore/KryMathPoint.h"
#include "platform/mathcore/KryMathPoint2D.h"
#include "platform/objkit/QoOpt.h"
#include "platform/objkit/QoWeakPtr.h"
#include "platform/runcore/QoClock.h"

class Kry3DViewpoint;
class KryVuzViewer;
class QoAvatarRenderModel;
class QoRemoteAvatarContainer;

/// Lets the user at the master desk act on the peer under the mouse: hovering names it, a click moves the camera to its
/// head, and a double click hands it the leadership.
///
/// It also fades the peers that come close to the local avatar's head, and hides the closest.
class QoAvatarSelectMouseBehaviour final : public QoSUIBehaviour, public QoMouseObserver {
    QO_DECLARE_CLASS(QoAvatarSelectMouseBehaviour, QoSUIBehaviour)

public:
    /// The viewer and its main viewpoint are held weakly.
    static QoUnknownPtr<QoAvatarSelectMouseBehaviour>
    Create(KryVuzViewer* iViewer, Kry3DViewpoint* iViewpoint,
           const QoUnknownPtr<QoRemoteAvatarContainer>& iRemoteAvatarContainer);

    ~QoAvatarSelectMouseBehaviour() override;

    /// Steps do nothing until the local avatar is known. It is held weakly; a second one is reported, and replaces it.
    /// @return false for null and for a peer
    bool RegisterAvatar(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

    int OnMouseNotification(KryNotification* iNotification) override;

private:
    enum class MouseAction { None, DoubleClick, LeftPress };

    using Text = QoMouseOverlay::Text;

    QoAvatarSelectMouseBehaviour(KryVuzViewer* iViewer, Kry3DViewpoint* iViewpoint,
                                 QoUnknownPtr<QoRemoteAvatarContainer> iRemoteAvatarContainer);

    void ReadHitPoint();
    void FadePeers(const KryMathPoint& iLocalHead) const;
    QoUnknownPtr<QoAvatarRenderModel> HoveredPeer() const;

    void ActOn(const QoAvatarRenderModel& iPeer);
    void CancelClick();
    void MoveCameraTo(const QoAvatarRenderModel& iPeer) const;

    /// A hint that is not due keeps the text that it has.
    void ShowTexts(const KryUnicodeString& iPeerName, bool iIsLeader);
    void ClearTexts();

    QoUnknownPtr<QoRemoteAvatarContainer> m_remoteAvatarContainer;
    QoWeakPtr<QoAvatarRenderModel> m_localAvatar;
    MouseAction m_mouseAction = MouseAction::None;
    QoWeakPtr<Kry3DViewpoint> m_viewpoint;
    QoWeakPtr<KryVuzViewer> m_mainViewer;
    QoOpt<QoMouseOverlay> m_overlay; ///< while active
    KryMathPoint m_hitPoint;         ///< in the scene; the origin when nothing is under the mouse
    KryMathPoint2D m_mousePosition;  ///< pixels
    Text m_nameText;
    Text m_jumpText;
    Text m_leadershipText;
    QoTicks m_hoverStart = 0; ///< 0 while no peer is hovered
    QoTicks m_clickTime = 0;  ///< of a press that may yet become a double click; 0 for none
};
