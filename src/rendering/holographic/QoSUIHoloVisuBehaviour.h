#pragma once

#include "core/QoSUIBehaviour.h"

#include <cstdint>

class KryEventSubscriber;
class QoHololensHandle;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;
class QoSUIViewpointsUpdateBehaviour;

enum class QoHoloVisuMode : std::uint32_t {
    QO_WARP = 0,   ///< the remoting engine gives the eyes just before each drawing, and takes the finished frame
    QO_NO_WARP = 1 ///< the headset is drawn like any other, from its head tracker
};

/// Reserves one of the class names whose behaviours a scenario keeps from the application. Nothing creates one.
class QoSUITimeWarpBehaviour : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUITimeWarpBehaviour, QoSUIBehaviour)
};

/// Drives the viewpoints of a holographic headset's one screen.
class QoSUIHoloVisuBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIHoloVisuBehaviour, QoSUIBehaviour)

public:
    /// Null unless the first user's head has exactly one screen.
    static QoUnknownPtr<QoSUIHoloVisuBehaviour> Create(const QoUnknownPtr<QoHololensHandle>& iHolo,
                                                       const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                       const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

private:
    QoSUIHoloVisuBehaviour(QoHoloVisuMode iMode, QoUnknownPtr<QoSUIRenderTargetBundle> iRenderBundle,
                           QoUnknownPtr<QoSUIViewpointsUpdateBehaviour> iViewpointsUpdate);

    bool SubscribeToTimeWarp();
    void OnBeginTimeWarp();
    void OnEndTimeWarp();

    QoHoloVisuMode m_visuMode;
    QoUnknownPtr<QoSUIRenderTargetBundle> m_renderBundle;
    QoUnknownPtr<QoSUIViewpointsUpdateBehaviour> m_vpBehaviour;
    QoUnknownPtr<KryEventSubscriber> m_beginTimeWarp;
    QoUnknownPtr<KryEventSubscriber> m_endTimeWarp;
};
