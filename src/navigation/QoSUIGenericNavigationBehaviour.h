#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "navigation/QoNavTransformRuntime.h"
#include "navigation/QoNavigationTransformKind.h"

class QoSUIDeviceMappings;
class QoSUINavigationConstraint;

/// Runs one navigation mode: in every frame it steps the transforms that are bound to buttons, then those bound to
/// analog axes, and then applies the constraints.
class PELORN_EXPORT QoSUIGenericNavigationBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoSUIGenericNavigationBehaviour, QoSUIBehaviour)

public:
    using ByModeName = std::map<KryUnicodeString, QoUnknownPtr<QoSUIGenericNavigationBehaviour>>;
    using TransformSpecList = std::vector<QoNavTransformRuntime::TransformSpecs>;
    using ConstraintList = std::vector<QoUnknownPtr<QoSUINavigationConstraint>>;

    /// One behaviour for each navigation mode that has a bound transform or a constraint.
    static ByModeName CreateBehaviours(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                       const QoSUINavigationModes& iNavModes, const QoDeviceHandles& iDevices,
                                       const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);

    static QoUnknownPtr<QoSUIGenericNavigationBehaviour> Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                                const TransformSpecList& iTransformSpecs,
                                                                const ConstraintList& iConstraintSpecs);

    /// Whether one of the mode's transforms moves the context itself.
    static bool IsNavigationMode(const QoUnknownPtr<QoSUINavigationMode>& iNavMode);

    /// @{
    /// One record for each mapping, in their order, that names such a transform and a component that exists.
    static TransformSpecList BuildButtonSpecs(const QoUnknownPtr<QoSUINavigationMode>& iNavMode,
                                              const QoDeviceHandles& iDevices,
                                              const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);
    static TransformSpecList BuildAnalogSpecs(const QoUnknownPtr<QoSUINavigationMode>& iNavMode,
                                              const QoDeviceHandles& iDevices,
                                              const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);
    /// @}

    /// The button records, then the analog records.
    static TransformSpecList BuildTransformSpecs(const QoUnknownPtr<QoSUINavigationMode>& iNavMode,
                                                 const QoDeviceHandles& iDevices,
                                                 const QoUnknownPtr<QoSUIDeviceMappings>& iMappings);
    static ConstraintList BuildConstraintSpecs(const QoUnknownPtr<QoSUINavigationMode>& iNavMode);

    ~QoSUIGenericNavigationBehaviour() override;

    HRESULT Activate() override;
    HRESULT Deactivate() override;
    void Step(double iDeltaTime) override;

    /// Starts or stops listening to that component, on every device and whether or not the behaviour is activated.
    void ToggleComponent(bool iOn, QoAtomicType::Type iType, QoAtomicID iID);
    /// Enables or disables the bound transforms of a kind; an unknown kind matches none.
    void ToggleTransforms(QoNavigationTransformKind iKind, bool iOn);
    /// Gives every bound transform that speed.
    void SetSpeed(double iSpeed);

private:
    using Runtimes = std::vector<QoUnknownPtr<QoNavTransformRuntime>>;

    QoSUIGenericNavigationBehaviour(QoUnknownPtr<QoSUIInteractionContext> iIC, Runtimes iRuntimes,
                                    ConstraintList iConstraints);

    void CalibrateConstraints();
    void OnInteractionContextJumped();

    const QoUnknownPtr<QoSUIInteractionContext> m_IC;
    const Runtimes m_runtimes;
    const ConstraintList m_constraints;
    KryBexSubscription m_interactionContextCB;
};
