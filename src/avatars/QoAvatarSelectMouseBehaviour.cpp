#include "avatars/QoAvatarSelectMouseBehaviour.h"

#include "avatars/QoAvatarRenderModel.h"
#include "avatars/QoAvatarSelectHelpers.h"
#include "avatars/QoRemoteAvatarContainer.h"
#include "core/input/QoMouseListener.h"
#include "platform/devcore/render/QoViewpointServices.h"
#include "platform/mathcore/KryTolerance.h"
#include "platform/runcore/QoScheduler.h"
#include "platform/visbase/Kry3DViewpoint.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/input/KryMouseDevice.h"

#include <algorithm>
#include <cmath>

using namespace QoAvatarSelectHelpers;

namespace {

/// @{
/// Millimetres in the scene.
constexpr double kHoverRadius = 200.0;
constexpr double kHiddenWithin = 250.0;
constexpr double kFadeLength = 750.0;
/// @}

constexpr QoTicks kHintDelay = 2000;
/// How long a press waits for a double click.
constexpr QoTicks kClickDelay = 200;

/// In the units of the overlay.
constexpr double kHintSpacing = 0.021;

bool IsOrigin(const KryMathPoint& iPoint) {
    return std::max({std::abs(iPoint.x), std::abs(iPoint.y), std::abs(iPoint.z)}) <=
           KryGetDefaultTolerance().EpsilonForAbsoluteTest();
}

} // namespace

QoUnknownPtr<QoAvatarSelectMouseBehaviour>
QoAvatarSelectMouseBehaviour::Create(KryVuzViewer* iViewer, Kry3DViewpoint* iViewpoint,
                                     const QoUnknownPtr<QoRemoteAvatarContainer>& iRemoteAvatarContainer) {
    if (!QO_CHECK(iRemoteAvatarContainer.Get()))
        return {};
    return qoAdopt(new QoAvatarSelectMouseBehaviour(iViewer, iViewpoint, iRemoteAvatarContainer));
}

QoAvatarSelectMouseBehaviour::QoAvatarSelectMouseBehaviour(KryVuzViewer* iViewer, Kry3DViewpoint* iViewpoint,
                                                           QoUnknownPtr<QoRemoteAvatarContainer> iRemoteAvatarContainer)
    : m_remoteAvatarContainer(std::move(iRemoteAvatarContainer)), m_viewpoint(iViewpoint), m_mainViewer(iViewer) {}

QoAvatarSelectMouseBehaviour::~QoAvatarSelectMouseBehaviour() = default;

bool QoAvatarSelectMouseBehaviour::RegisterAvatar(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar) {
    if (!QO_CHECK(iAvatar.Get()) || !QO_CHECK(iAvatar->HostId()==""))
        return false;
    QO_CHECK(!(m_localAvatar.Lock().Get()));
    m_localAvatar = iAvatar;
    return true;
}

HRESULT QoAvatarSelectMouseBehaviour::Activate() {
    KryVuzViewer* const viewer = m_mainViewer.Get();
    if (m_activated || !viewer)
        return E_FAIL;
    m_overlay.emplace(*viewer, *this);
    m_activated = true;
    return S_OK;
}

HRESULT QoAvatarSelectMouseBehaviour::Deactivate() {
    if (!m_activated || !m_mainViewer)
        return E_FAIL;
    m_activated = false;
    ClearTexts();
    m_overlay.reset();
    // Nobody will hear the release of a button that is down now.
    m_mouseAction = MouseAction::None;
    m_clickTime = 0;
    return S_OK;
}

void QoAvatarSelectMouseBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    const auto localAvatar = m_localAvatar.Lock();
    const auto localHead = localAvatar ? localAvatar->TrackedPose(QoAvatar::HMD) : std::nullopt;
    if (!localHead) {
        CancelClick();
        return;
    }
    FadePeers(localHead->GetOrigin());

    const auto peer = HoveredPeer();
    if (!peer) {
        m_hoverStart = 0;
        CancelClick();
        ClearTexts();
        return;
    }
    if (m_hoverStart == 0)
        m_hoverStart = QoScheduler::GetInstance()->GetTicks();
    ShowTexts(peer->Name(), localAvatar->Leader());
    ActOn(*peer);
}

int QoAvatarSelectMouseBehaviour::OnMouseNotification(KryNotification* iNotification) {
    if (qoCast<KryDoubleClick>(iNotification)) {
        m_mouseAction = MouseAction::DoubleClick;
    } else if (const auto* const press = qoCast<KryPressEvent>(iNotification)) {
        if (press->GetButton() != KryMouseButton::Left)
            return QoMouseListener::kHandled;
        m_mouseAction = MouseAction::LeftPress;
    } else if (const auto* const motion = qoCast<KryMotionEvent>(iNotification)) {
        m_mousePosition = motion->GetPosition();
    } else {
        m_mouseAction = MouseAction::None;
    }
    ReadHitPoint();
    return QoMouseListener::kHandled;
}

void QoAvatarSelectMouseBehaviour::ReadHitPoint() {
    QO_ASSERT(m_mainViewer);
    if (const KryViewerEvent* const event = m_mainViewer.Get()->GetMouseDevice()->GetViewerEvent()) {
        const KryPickPath& path = *event->GetPickPathUnder();
        m_hitPoint = path.Size() > 0 ? KryMathPoint(path.GetGlobalIntersection()) : KryMathPoint();
    }
}

void QoAvatarSelectMouseBehaviour::FadePeers(const KryMathPoint& iLocalHead) const {
    for (const auto& peer : m_remoteAvatarContainer->Avatars()) {
        const auto bounds = peer->BoundingSphere(QoAvatar::HMD);
        const double presenceFactor =
            bounds ? qoPresenceFactor(bounds->GetCenter().DistanceTo(iLocalHead) - kHiddenWithin, kFadeLength) : 0.0;
        if (presenceFactor > 0.0)
            qoSetPresence(*peer, presenceFactor);
        peer->Display(presenceFactor > 0.0);
    }
}

QoUnknownPtr<QoAvatarRenderModel> QoAvatarSelectMouseBehaviour::HoveredPeer() const {
    if (IsOrigin(m_hitPoint))
        return {};
    QoUnknownPtr<QoAvatarRenderModel> hovered;
    for (const auto& peer : m_remoteAvatarContainer->Avatars()) {
        const auto head = qoSelectableHeadPosition(*peer);
        if (head && head->DistanceTo(m_hitPoint) <= kHoverRadius)
            hovered = peer;
    }
    return hovered;
}

void QoAvatarSelectMouseBehaviour::ActOn(const QoAvatarRenderModel& iPeer) {
    if (m_mouseAction == MouseAction::DoubleClick) {
        m_mouseAction = MouseAction::None;
        m_clickTime = 0;
        qoAssignLeadership(iPeer, "sessionServer->VRCollabMode() == QO_VRCOLLAB_ON_PUB");
    } else if (m_mouseAction == MouseAction::LeftPress && m_clickTime == 0) {
        m_clickTime = QoScheduler::GetInstance()->GetTicks();
    } else if (m_clickTime != 0 && QoScheduler::GetInstance()->GetTicks() - m_clickTime > kClickDelay) {
        m_clickTime = 0;
        MoveCameraTo(iPeer);
    }
}

void QoAvatarSelectMouseBehaviour::CancelClick() {
    // A button that is still down would start the same click again over the next peer.
    if (m_clickTime != 0 && m_mouseAction == MouseAction::LeftPress)
        m_mouseAction = MouseAction::None;
    m_clickTime = 0;
}

void QoAvatarSelectMouseBehaviour::MoveCameraTo(const QoAvatarRenderModel& iPeer) const {
    const auto peerHead = iPeer.TrackedPose(QoAvatar::HMD);
    if (!peerHead)
        return;
    KryMathTransformation camera = QoViewpointServices::GetVPPose(m_viewpoint.Get());
    camera.SetVector(peerHead->GetVector());
    QoViewpointServices::SetVPPose(m_viewpoint.Get(), camera);
}

void QoAvatarSelectMouseBehaviour::ShowTexts(const KryUnicodeString& iPeerName, bool iIsLeader) {
    using Anchor = QoMouseOverlay::Anchor;
    m_nameText = m_overlay->AddText(iPeerName, m_mousePosition, Anchor::BottomLeft);
    if (QoScheduler::GetInstance()->GetTicks() - m_hoverStart <= kHintDelay)
        return;
    m_jumpText = m_overlay->AddText("Click to jump to " + iPeerName + ".", m_mousePosition, Anchor::TopLeft);
    if (iIsLeader) {
        m_leadershipText = m_overlay->AddText("Double click to assign leadership to " + iPeerName + ".",
                                              m_mousePosition, Anchor::TopLeft, kHintSpacing);
    }
}

void QoAvatarSelectMouseBehaviour::ClearTexts() {
    m_nameText.Reset();
    m_jumpText.Reset();
    m_leadershipText.Reset();
}
