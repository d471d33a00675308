#pragma once

#include "core/Export.h"
#include "platform/ifacekit/QoIHMDServices.h"
#include "platform/uitools/KryBexSubscription.h"

#include <map>
#include <utility>

class QoScenarioEvtArgs;
class QoSUIScenario;
class QoTrackerEvtArgs;

/// The library's QoIHMDServices. It keeps neither scenarios nor devices alive, and looks them up at each call, but for
/// the tracker listeners: they hear the device of the scenario that was registered last when the first of them came.
class PELORN_EXPORT QoEHMDServices final : public QoIHMDServices {
    QO_DECLARE_CLASS(QoEHMDServices, QoIHMDServices)

public:
    bool AreHMDsPresent(KryListValKryUnicodeString& ioNames) const override;
    KryMathTransformation GetComponentPosition(QoIDeviceHandle* ipDeviceHandle, QoAtomicType::Type iType,
                                               const unsigned int& iId, KryMathTransformation& oLocal,
                                               QoISUIPositionedElement_var& oElement, float& oExtent1,
                                               float& oExtent2) const override;
    void GetPhysicalLocalComponentPosition(QoIDeviceHandle* ipDeviceHandle, QoAtomicType::Type iType,
                                           const unsigned int& iId, KryMathTransformation& oLocal, float& oExtent1,
                                           float& oExtent2) const override;
    void AddTrackerListener(const QoDeviceComponentType& iType, KryBexEventHandler* iListener) override;
    void RemoveTrackerListener(const QoDeviceComponentType& iType, KryBexEventHandler* iListener) override;
    void SetControllerMesh(const KryUnicodeString& iMeshPath, const QoDeviceSystemType& iSystem,
                           const QoDeviceComponentType& iComponent) override;

private:
    /// Fills in where a component lies on the usual controller, and answers that controller's tracker. For an unknown
    /// component it fills nothing and answers QoAtomicID_INVALID.
    static QoAtomicID ComponentPoseTable(QoAtomicType::Type iType, QoAtomicID iId, KryMathTransformation& oLocal,
                                         float& oExtent1, float& oExtent2);
    static void SetControllersMesh(const QoSUIScenario& iScenario, QoDeviceSystemType iSystem,
                                   QoDeviceComponentType iComponent, const KryUnicodeString& iMeshPath);

    void OnTrackerUpdated(const QoTrackerEvtArgs& iArgs);
    void OnScenarioActivated(KryBaseUnknown* iSender, QoScenarioEvtArgs* iArgs);

    KryBexSubscription m_trackerSubscription;   ///< empty until the first listener, and after the last
    QoWeakPtr<QoSUIScenario> m_trackedScenario; ///< whose device the listeners hear, and in whose scene they are told
    std::map<QoDeviceComponentType, KryBexEventHandlersSupport> m_listeners;

    QoWeakPtr<QoSUIScenario> m_awaitedScenario; ///< whose activation the meshes wait for; the wait ends if it dies
    KryBexSubscription m_activationHandler;
    /// They stay once applied, and are applied again with those of a later wait.
    std::map<std::pair<QoDeviceSystemType, QoDeviceComponentType>, KryUnicodeString> m_pendingMeshes;
};
