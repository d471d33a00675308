/*
 * Shows one piece of hardware through a definition: ids and names are looked up there, values come
 * from the sensors, and updates become events for the registered handlers. Follow ties the handle
 * to a device and subscribes to its updates and state changes. An unplugging seen in OnUpdate
 * starts the wait for a replacement, and OnPlugged ends it by calling Follow again. The hardware,
 * the sensors and the subscriptions must all concern the same device, so a switch has to go
 * through Follow.
 */
#include "platform/devcore/QoDeviceHandle.h"

#include "platform/devcore/QoDeviceManager.h"
#include "platform/devcore/QoDeviceSensors.h"
#include "platform/devcore/simulation/QoSimulatedDevice.h"
#include "platform/uitools/KryBexSingleEventPathBuilder.h"

#include <utility>

namespace {

QoDeviceHandle::Locator AtTheAddressOf(const QoSimulatedDevice& iHardware) {
    // Family and address are copied, so the locator does not depend on the life of the device it
    // was made from.
    return [family = iHardware.Family(), address = iHardware.Address()] {
        return QoDeviceManager::GetInstance()->FindAt(family, address);
    };
}

} // namespace

QoUnknownPtr<QoDeviceHandle> QoDeviceHandle::CreateDeviceHandle(const QoDeviceDefinition& iDefinition,
                                                                const QoVRPNRemoteServiceRequest& iRequest) {
    const auto hardware = QoDeviceManager::GetInstance()->Connect(iRequest);
    if (!hardware)
        return {};
    // The locator repeats the request, so a replacement is found the same way as the first device.
    // It holds its own copy, since the caller's request may be gone by then.
    return qoMake<QoDeviceHandle>(hardware, iRequest.service, iDefinition,
                                  [iRequest] { return QoDeviceManager::GetInstance()->Connect(iRequest); });
}

// The hardware must not be null, as Follow dereferences it. Members are initialised in the order
// of their declaration, so m_hardware is already set when the default locator and the sensors use
// it, while iHardware has been moved from.
QoDeviceHandle::QoDeviceHandle(QoUnknownPtr<QoSimulatedDevice> iHardware, KryUnicodeString iAlias,
                               QoDeviceDefinition iDefinition, Locator iLocator)
    : m_hardware(std::move(iHardware)), m_alias(std::move(iAlias)), m_definition(std::move(iDefinition)),
      m_locator(iLocator ? std::move(iLocator) : AtTheAddressOf(*m_hardware)),
      m_sensors(qoMake<QoDeviceSensors>(m_hardware, m_definition)) {
    // Follow takes its argument by value, so passing the member that it assigns to is harmless.
    Follow(m_hardware);
}

QoAtomicID QoDeviceHandle::GetComponentID(QoAtomicType::Type iType, const KryUnicodeString& iName) const {
    const auto* const component = m_definition.Find(iType, iName);
    return component ? component->id : QoAtomicID_INVALID;
}

KryUnicodeString QoDeviceHandle::GetComponentName(QoAtomicType::Type iType, QoAtomicID iID) const {
    const auto* const component = m_definition.Find(iType, iID);
    return component ? component->name : KryUnicodeString();
}

HRESULT QoDeviceHandle::GetButtonIDs(std::vector<QoAtomicID>& oIDs) const {
    oIDs = IDsOf(QoAtomicType::BUTTON);
    return S_OK;
}

HRESULT QoDeviceHandle::GetAnalogIDs(std::vector<QoAtomicID>& oIDs) const {
    oIDs = IDsOf(QoAtomicType::ANALOG);
    return S_OK;
}

HRESULT QoDeviceHandle::GetButtonState(QoAtomicID iID, unsigned int& oState) const {
    // An unknown button and one without a value both fail, and leave oState as it was.
    const QoOpt<double> value = ValueOf(QoAtomicType::BUTTON, iID);
    if (!value)
        return E_FAIL;
    // Any value but zero counts as pressed, so 0.5 gives 1.
    oState = *value != 0.0 ? 1 : 0;
    return S_OK;
}

HRESULT QoDeviceHandle::GetAnalogValue(QoAtomicID iID, double& oValue) const {
    const QoOpt<double> value = ValueOf(QoAtomicType::ANALOG, iID);
    if (!value)
        return E_FAIL;
    oValue = *value;
    return S_OK;
}

HRESULT QoDeviceHandle::GetTrackerPose(QoAtomicID iID, KryMathTransformation& oPose) const {
    const QoOpt<KryMathTransformation> pose = Tracker(iID);
    if (!pose)
        return E_FAIL;
    oPose = *pose;
    return S_OK;
}

int QoDeviceHandle::AddDeviceEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption) {
    return m_handlers.AddHandler(iEvent, iHandler, iOption);
}

int QoDeviceHandle::RemoveDeviceEventHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
    return m_handlers.RemoveHandler(iEvent, iHandler);
}

bool QoDeviceHandle::Button(QoAtomicID iID) const {
    // A missing value reads as released here, where GetButtonState reports a failure.
    return ValueOf(QoAtomicType::BUTTON, iID).value_or(0.0) != 0.0;
}

double QoDeviceHandle::Analog(QoAtomicID iID) const {
    return ValueOf(QoAtomicType::ANALOG, iID).value_or(0.0);
}

QoOpt<KryMathTransformation> QoDeviceHandle::Tracker(QoAtomicID iID) const {
    // The id is passed on as the handle's own number; the sensors were given the definition when
    // they were made.
    return m_sensors->Pose(iID);
}

bool QoDeviceHandle::TrackerRefused(QoAtomicID iID) const {
    const auto* const tracker = m_definition.Find(QoAtomicType::TRACKER, iID);
    // The hardware counts by channel, so the handle's id has to be translated first. An unknown
    // tracker answers false.
    return tracker && m_hardware->IsTrackerRefused(tracker->channel);
}

bool QoDeviceHandle::TrackedAsRaised(QoAtomicID iID) const {
    const auto* const tracker = m_definition.Find(QoAtomicType::TRACKER, iID);
    return tracker && m_hardware->IsTrackedAsRaised(tracker->channel);
}

QoResult QoDeviceHandle::InvokeFn(QoDeviceKey) const {
    return {};
}

void QoDeviceHandle::StartVRPNExport(const KryUnicodeString& iService) {
    QoDeviceManager::GetInstance()->Export(*this,
                                           {.service = iService.IsEmpty() ? m_alias : iService, .port = kExportPort});
}

// The ids come in the order of the definition, and one that was added twice for the type appears
// twice.
std::vector<QoAtomicID> QoDeviceHandle::IDsOf(QoAtomicType::Type iType) const {
    std::vector<QoAtomicID> ids;
    for (const auto& component : m_definition.Components()) {
        if (component.type == iType)
            ids.push_back(component.id);
    }
    return ids;
}

QoOpt<double> QoDeviceHandle::ValueOf(QoAtomicType::Type iType, QoAtomicID iID) const {
    const auto* const component = m_definition.Find(iType, iID);
    if (!component)
        return {};
    return m_sensors->Read(iType, component->channel).value;
}

bool QoDeviceHandle::IsPlugged() const {
    return m_hardware->IsPlugged();
}

void QoDeviceHandle::Follow(QoUnknownPtr<QoSimulatedDevice> iHardware) {
    m_hardware = std::move(iHardware);
    // The sensors switch before the subscriptions do, so that an update from the new device finds
    // them already on it.
    m_sensors->Follow(m_hardware);
    m_subscription = m_hardware->Updates().Subscribe(this, &QoDeviceHandle::OnUpdate);
    m_stateSubscription = m_hardware->StateChanged().Subscribe(this, &QoDeviceHandle::OnStateChanged);
}

void QoDeviceHandle::OnUpdate(const QoDeviceUpdate& iUpdate) {
    for (const QoDeviceSample& sample : iUpdate.samples) {
        // Several components may share a channel, so the whole definition is scanned for each
        // sample. If button channel 3 feeds ids 0 and 7, one sample raises two events.
        for (const auto& component : m_definition.Components()) {
            if (component.channel == sample.channel && component.type == sample.type)
                RaiseSample(component, sample, iUpdate.time);
        }
    }
    // Comes after the events of the samples, once per update, even when no sample matched a
    // component.
    Raise({QoDeviceHandleEvents::QoDeviceChanged(), iUpdate.time});
    if (iUpdate.unplugged) {
        // Listening first, so that a handler of the news may plug the device in again.
        m_plugSubscription = QoDeviceManager::GetInstance()->Plugged().Subscribe(this, &QoDeviceHandle::OnPlugged);
        m_raisingUnplugged = true;
        Raise({QoDeviceHandleEvents::QoDeviceChanged(), iUpdate.time, QoDeviceChange::Unplugged});
        m_raisingUnplugged = false;
        // Another device may stand at the address already, or a handler of the news may have plugged one in.
        OnPlugged(nullptr);
    }
}

void QoDeviceHandle::OnPlugged(const QoUnknownPtr<QoSimulatedDevice>& /*iDevice*/) {
    if (m_raisingUnplugged)
        return;
    // The newcomer may stand at another address, or be served under this one only through an exported service.
    QoUnknownPtr<QoSimulatedDevice> hardware = m_locator();
    // In each of these cases the handle keeps its old device and its plug subscription, and so
    // goes on waiting.
    if (!hardware || hardware == m_hardware || !hardware->IsPlugged())
        return;
    // Must be read before Follow replaces the old device. An old period of 10 carries over to a
    // newcomer at 0, while a newcomer already at 5 keeps its 5.
    const unsigned int samplingPeriod = m_hardware->SamplingPeriod();
    if (samplingPeriod != 0 && hardware->SamplingPeriod() == 0)
        hardware->SetSamplingPeriod(samplingPeriod);
    // The wait ends before the handlers hear of the new device, so another one plugged in by a
    // handler does not make this handle switch again.
    m_plugSubscription.Reset();
    Follow(std::move(hardware));
    Raise({QoDeviceHandleEvents::QoDeviceChanged(), QoClock::Now(), QoDeviceChange::Replugged});
    // Comes last, when the handle already works with the new device and its handlers have been
    // called.
    QoDeviceManager::GetInstance()->Rebound(*this);
}

void QoDeviceHandle::RaiseSample(const QoDeviceDefinition::Component& iComponent, const QoDeviceSample& iSample,
                                 QoTicks iTime) {
    // A tracker sample without a pose raises no event of its own; the handlers still get the
    // QoDeviceChanged that follows the samples.
    if (iSample.type == QoAtomicType::BUTTON)
        Raise(QoButtonEvtArgs(iTime, iComponent.id, iSample.value != 0.0));
    else if (iSample.type == QoAtomicType::ANALOG)
        Raise(QoAnalogEvtArgs(iTime, iComponent.id, iSample.value));
    else if (iSample.pose)
        Raise(QoTrackerEvtArgs(iTime, iComponent.id, *iSample.pose * iComponent.offset));
}

void QoDeviceHandle::Raise(QoDeviceHandleEvtArgs&& iArgs) {
    // The arguments are a temporary of the caller, so a handler must not keep the pointer beyond
    // the dispatch.
    KryBexSingleEventPathBuilder(m_handlers).Dispatch(this, &iArgs);
}
