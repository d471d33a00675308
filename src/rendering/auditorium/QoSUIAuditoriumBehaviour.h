#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "rendering/auditorium/QoSUIViewpointEventSubscriber.h"

class KryVuzViewer;
class QoSUIDeviceMappings;
class QoSUIRenderTargetBundle;
class QoSUIViewpointsUpdateBehaviour;

/// Lets someone at the desktop steer what an audience sees on a wall or in a CAVE: the room follows the viewer's main
/// camera. It also updates the screens' viewpoints each frame.
class QoSUIAuditoriumBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIAuditoriumBehaviour, QoSUIBehaviour)

public:
    /// @param iScaleMode whether the room's scale follows the camera, or is the context's model scale as it is now
    /// @param iAdaptViewpoint see QoSUIAuditoriumFit
    static QoUnknownPtr<QoSUIAuditoriumBehaviour>
    Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
           const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
           QoSUIAuditoriumFit::ScaleMode iScaleMode, bool iAdaptViewpoint);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

private:
    QoSUIAuditoriumBehaviour(QoSUIInteractionContext* iContext, KryVuzViewer* iViewer, const QoSUIAuditoriumFit& iFit,
                             QoUnknownPtr<QoSUIViewpointsUpdateBehaviour> iViewpointsUpdate);

    QoUnknownPtr<QoSUIViewpointEventSubscriber> FollowCamera() const;
    void SetBusy(bool iBusy);

    QoWeakPtr<QoSUIInteractionContext> m_pContext;
    QoWeakPtr<KryVuzViewer> m_pVuzViewer;
    QoSUIAuditoriumFit m_fit;
    QoUnknownPtr<QoSUIViewpointEventSubscriber> m_pSubscriber; ///< while active
    QoUnknownPtr<QoSUIViewpointsUpdateBehaviour> m_vpUpdateBehaviour;
};
