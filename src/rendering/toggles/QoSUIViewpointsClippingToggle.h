#pragma once

#include "core/QoSUIBehaviour.h"

#include <vector>

class Kry3DViewpoint;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;
class QoSUIScreen;

/// On activation, gives every screen the fixed near and far planes of the desktop's viewpoint, if that has any.
/// The screens keep them afterwards.
class QoSUIViewpointsClippingToggle final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIViewpointsClippingToggle, QoSUIBehaviour)

public:
    using Screens = std::vector<QoUnknownPtr<QoSUIScreen>>;

    /// For the main viewpoint of the bundle's viewer, and the screens of the user's head and of the room.
    static QoUnknownPtr<QoSUIViewpointsClippingToggle>
    Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
           const QoUnknownPtr<QoSUIInteractionContext>& iIC);
    static QoUnknownPtr<QoSUIViewpointsClippingToggle> Create(Kry3DViewpoint* iSceneViewpoint, Screens iScreens);

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double) override {}

private:
    QoSUIViewpointsClippingToggle(Kry3DViewpoint* iSceneViewpoint, Screens iScreens);

    QoWeakPtr<Kry3DViewpoint> m_sceneVP;
    Screens m_screens;
};
