#pragma once

#include "core/QoSUIBehaviour.h"
#include "platform/ifacekit/scenarios/QoISUIScenarioMultipipe.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/QoOpt.h"

class Kry3DViewpoint;
class QoSUIHead;
class QoSUIInteractionContext;
class QoSUIRenderTargetBundle;

/// Puts the room at its starting place in the scene, once, when it is activated. It raises no event.
class PELORN_EXPORT QoSUIICInitToggle final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIICInitToggle, QoSUIBehaviour)

public:
    using Mode = QoISUIScenarioMultipipe::ICInitializationMode;

    /// Takes the context's scale, ground height and ground axis as they are now.
    static QoUnknownPtr<QoSUIICInitToggle> Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                  const QoUnknownPtr<QoSUIInteractionContext>& iIC, Mode iMode);

    /// A 3D ambiance overrides the mode for good, and the variable QO_MANUAL_INIT_V overrides both.
    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double /*iDeltaTime*/) override {}

private:
    QoSUIICInitToggle(Kry3DViewpoint* ipMain3DViewpoint, QoSUIInteractionContext& iContext, QoSUIHead* iHead,
                      Mode iMode);

    /// Empty for an unknown mode.
    QoOpt<KryMathTransformation> StartingPlacement() const;
    KryMathTransformation PlacementInAmbiance() const;
    KryMathTransformation PlacementAtCamera() const;
    double FloorHeightUnder(double iCameraHeight) const;
    KryMathTransformation Scaled(const KryMathTransformation& iPose) const;

    QoWeakPtr<Kry3DViewpoint> m_pMain3Dviewpoint;
    QoWeakPtr<QoSUIInteractionContext> m_pContext;
    QoWeakPtr<QoSUIHead> m_pHead;
    Mode m_mode;
    double m_scale; ///< how many times larger than life the scene is to appear
    double m_groundHeight;
    KryMathVector m_groundAxis;
};
