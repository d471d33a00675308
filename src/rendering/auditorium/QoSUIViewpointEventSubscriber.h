#pragma once

#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"
#include "platform/uitools/KryEventSubscriber.h"
#include "rendering/auditorium/QoSUIScreensFrame.h"

class Kry3DViewpoint;
class QoSUIInteractionContext;

/// How an auditorium's room is fitted to the desktop camera.
struct QoSUIAuditoriumFit {
    using ScaleMode = QoISUIScenarioMultipipe::ScaleMode;

    double modelScale = 1.0;
    ScaleMode scaleMode{};
    /// Whether the camera, in turn, takes the angle and the distance at which the head sees the screens.
    bool adaptsViewpoint = false;
};

/// Places the room anew at each change of the desktop camera: the screens' centre on the camera's target, and the head,
/// as it stood at the start, on the camera's line of sight.
class QoSUIViewpointEventSubscriber final : public KryEventSubscriber {
    QO_DECLARE_CLASS(QoSUIViewpointEventSubscriber, KryEventSubscriber)

public:
    /// @param iHead in the room
    QoSUIViewpointEventSubscriber(QoSUIInteractionContext* iContext, Kry3DViewpoint* iCamera, const KryMathPoint& iHead,
                                  const QoSUIScreensFrame& iScreens, const QoSUIAuditoriumFit& iFit);
    ~QoSUIViewpointEventSubscriber() override;

    /// While it is busy, changes of the camera are the behaviour's own, and are ignored.
    void SetBusy(bool iBusy) { m_isBusy = iBusy; }

    /// Fits the camera to the room, then the room to the camera.
    void AdaptCamera();

private:
    void OnViewpointModified();
    /// Reported when false: a head in the screens' plane gives the camera neither an angle nor a distance.
    bool IsHeadOffTheScreensPlane() const;
    void MoveCameraToHeadDistance(Kry3DViewpoint& iCamera) const;

    /// Millimetres of the room for one unit of the scene.
    double RoomScale(const Kry3DViewpoint& iCamera) const;

    /// How far the head is in front of the screens.
    double HeadDistance() const;

    bool m_isBusy = false;
    QoWeakPtr<QoSUIInteractionContext> m_pContext;
    QoWeakPtr<Kry3DViewpoint> m_pMain3DViewpoint;
    KryMathPoint m_head;
    QoSUIScreensFrame m_screens;
    QoSUIAuditoriumFit m_fit;
    KryCallbackId m_callback = kNoCallback;
};
