#pragma once

#include "platform/devcore/QoDeviceDefinition.h"
#include "platform/devcore/QoDeviceHandleEvents.h"
#include "platform/devcore/QoEventDispatcher.h"
#include "platform/devcore/QoResult.h"
#include "platform/devcore/headsets/QoHMDProperties.h"
#include "platform/ifacekit/QoIDeviceHandle.h"
#include "platform/objkit/QoOpt.h"
#include "platform/uitools/KryBexEventHandlersSupport.h"

#include <functional>

class QoDeviceSensors;
class QoEventSubscription;
class QoSimulatedDevice;
struct QoDeviceSample;
struct QoDeviceUpdate;
struct QoVRPNRemoteServiceRequest;

/// An open input device: a piece of hardware seen through a definition, under an alias. Several handles may share the
/// hardware. Values may be read on any thread; handlers belong to the one that steps the frames.
///
/// A handle follows an address, not one piece of hardware: once its device is unplugged, it takes up another one at the
/// same address, one already there or the next one plugged in, as a real device reconnects, and raises QoDeviceChanged
/// with QoDeviceChange::Replugged. Until then its trackers are lost and its inputs at rest.
class QoDeviceHandle : public QoIDeviceHandle {
    KRY_DECLARE_CLASS(QoDeviceHandle, QoIDeviceHandle)

public:
    /// Finds the device that a handle stands for among those plugged in; null when there is none.
    using Locator = std::function<QoUnknownPtr<QoSimulatedDevice>()>;

    /// The port on which StartVRPNExport serves.
    static constexpr int kExportPort = 56999;

    /// A VRPN device, with the service's name as its alias; null when nothing is served at that address.
    static QoUnknownPtr<QoDeviceHandle> CreateDeviceHandle(const QoDeviceDefinition& iDefinition,
                                                           const QoVRPNRemoteServiceRequest& iRequest);

    /// @param iLocator when empty, the first device of the hardware's family at the hardware's address
    QoDeviceHandle(QoUnknownPtr<QoSimulatedDevice> iHardware, KryUnicodeString iAlias, QoDeviceDefinition iDefinition,
                   Locator iLocator = {});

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

    /// Whether the latest sample of the tracker was dropped, as QoDeviceSample::IsReportable drops one, so that Tracker
    /// answers an older pose. Only for the thread that steps the frames.
    bool TrackerRefused(QoAtomicID iID) const;

    /// Whether the tracker had a pose as of the update whose events are being raised, or else as of the last one
    /// raised, where Tracker answers the newest. Only for the thread that steps the frames.
    bool TrackedAsRaised(QoAtomicID iID) const;

    const QoUnknownPtr<QoDeviceSensors>& DeviceSensorsRT() const { return m_sensors; }

    /// Fails unless the device is a headset.
    virtual QoResult InvokeFn(QoDeviceKey iKey) const;

    /// Serves this device on the local host for as long as the handle lives.
    /// @param iService the alias when empty
    void StartVRPNExport(const KryUnicodeString& iService);

    /// The device followed now, which another one replaces once it has been unplugged. Only for the thread that steps
    /// the frames.
    QoSimulatedDevice& Hardware() const { return *m_hardware; }

    /// Whether the device followed is plugged in: false from its unplugging until another one takes its place. Only for
    /// the thread that steps the frames.
    bool IsPlugged() const;

    /// Told the time of each update of the device followed, as soon as its state has changed, on the thread that made
    /// it.
    QoEventDispatcher<QoTicks>& StateChanged() { return m_stateChanged; }

private:
    std::vector<QoAtomicID> IDsOf(QoAtomicType::Type iType) const;
    QoOpt<double> ValueOf(QoAtomicType::Type iType, QoAtomicID iID) const;

    void Follow(QoUnknownPtr<QoSimulatedDevice> iHardware);
    void OnUpdate(const QoDeviceUpdate& iUpdate);
    void OnStateChanged(const QoTicks& iTime) { m_stateChanged.Dispatch(iTime); }
    void OnPlugged(const QoUnknownPtr<QoSimulatedDevice>& iDevice);
    void RaiseSample(const QoDeviceDefinition::Component& iComponent, const QoDeviceSample& iSample, QoTicks iTime);
    void Raise(QoDeviceHandleEvtArgs&& iArgs);

    QoUnknownPtr<QoSimulatedDevice> m_hardware;
    const KryUnicodeString m_alias;
    const QoDeviceDefinition m_definition;
    const Locator m_locator;
    const QoUnknownPtr<QoDeviceSensors> m_sensors;
    KryBexEventHandlersSupport m_handlers;
    QoEventDispatcher<QoTicks> m_stateChanged;
    QoUnknownPtr<QoEventSubscription> m_subscription;
    QoUnknownPtr<QoEventSubscription> m_stateSubscription;
    /// Only while the device is unplugged.
    QoUnknownPtr<QoEventSubscription> m_plugSubscription;
    /// A device plugged in while the handlers hear of the unplugging waits, so that they hear the news in order.
    bool m_raisingUnplugged = false;
};
