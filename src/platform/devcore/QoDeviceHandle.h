#pragma once

#include "platform/devcore/QoDeviceDefinition.h"
#include "platform/devcore/QoDeviceHandleEvents.h"
#include "platform/devcore/QoResult.h"
#include "platform/devcore/headsets/QoHMDProperties.h"
#include "platform/ifacekit/QoIDeviceHandle.h"
#include "platform/objkit/QoOpt.h"
#include "platform/uitools/KryBexEventHandlersSupport.h"

class QoDeviceSensors;
class QoEventSubscription;
class QoSimulatedDevice;
struct QoDeviceSample;
struct QoDeviceUpdate;
struct QoVRPNRemoteServiceRequest;

/// An open input device: a piece of hardware seen through a definition, under an alias. Several handles may share the
/// hardware. Values may be read on any thread; handlers belong to the one that steps the frames.
class QoDeviceHandle : public QoIDeviceHandle {
    KRY_DECLARE_CLASS(QoDeviceHandle, QoIDeviceHandle)

public:
    /// The port on which StartVRPNExport serves.
    static constexpr int kExportPort = 56999;

    /// A VRPN device, with the service's name as its alias; null when nothing is served at that address.
    static QoUnknownPtr<QoDeviceHandle> CreateDeviceHandle(const QoDeviceDefinition& iDefinition,
                                                           const QoVRPNRemoteServiceRequest& iRequest);

    QoDeviceHandle(QoUnknownPtr<QoSimulatedDevice> iHardware, KryUnicodeString iAlias, QoDeviceDefinition iDefinition);

    const KryUnicodeString& GetAlias() const override { return m_alias; }
    QoAtomicID GetComponentID(QoAtomicType::Type iType, const KryUnicodeString& iName) const override;
    KryUnicodeString GetComponentName(QoAtomicType::Type iType, QoAtomicID iID) const override;
    HRESULT GetButtonIDs(std::vector<QoAtomicID>& oIDs) const override;
    HRESULT GetAnalogIDs(std::vector<QoAtomicID>& oIDs) const override;
    HRESULT GetButtonState(QoAtomicID iID, unsigned int& oState) const override;
    HRESULT GetAnalogValue(QoAtomicID iID, double& oValue) const override;
    HRESULT GetTrackerPose(QoAtomicID iID, KryMathTransformation& oPose) const override;
    int AddDeviceEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption) override;
    int RemoveDeviceEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) override;

    bool HasComponent(QoAtomicType::Type iType, QoAtomicID iID) const { return m_definition.Find(iType, iID); }

    /// @{
    /// The latest value; an unknown component is released, at rest or untracked.
    bool Button(QoAtomicID iID) const;
    double Analog(QoAtomicID iID) const;
    QoOpt<KryMathTransformation> Tracker(QoAtomicID iID) const;
    bool TrackerConnected(QoAtomicID iID) const { return Tracker(iID).has_value(); }
    /// @}

    const QoUnknownPtr<QoDeviceSensors>& DeviceSensorsRT() const { return m_sensors; }

    /// Fails unless the device is a headset.
    virtual QoResult InvokeFn(QoDeviceKey iKey) const;

    /// Serves this device on the local host for as long as the handle lives.
    /// @param iService the alias when empty
    void StartVRPNExport(const KryUnicodeString& iService);

    QoSimulatedDevice& Hardware() const { return *m_hardware; }

private:
    std::vector<QoAtomicID> IDsOf(QoAtomicType::Type iType) const;
    QoOpt<double> ValueOf(QoAtomicType::Type iType, QoAtomicID iID) const;

    void OnUpdate(const QoDeviceUpdate& iUpdate);
    void RaiseSample(const QoDeviceDefinition::Component& iComponent, const QoDeviceSample& iSample, QoTicks iTime);
    void Raise(QoDeviceHandleEvtArgs&& iArgs);

    const QoUnknownPtr<QoSimulatedDevice> m_hardware;
    const KryUnicodeString m_alias;
    const QoDeviceDefinition m_definition;
    const QoUnknownPtr<QoDeviceSensors> m_sensors;
    KryBexEventHandlersSupport m_handlers;
    QoUnknownPtr<QoEventSubscription> m_subscription;
};
