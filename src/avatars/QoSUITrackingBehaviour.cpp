#include "avatars/QoSUITrackingBehaviour.h"

#include "core/QoSUIBehaviourHelpers.h"
#include "core/QoSUIErrorHandler.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/devcore/QoDeviceHandleEvents.h"
#include "platform/uitools/KryBexSubscription.h"

#include <algorithm>
#include <iterator>

/// Receives the tracker events of one spec, for as long as it lives.
class QoTrackerHandler final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoTrackerHandler, KryBaseUnknown)

public:
    QoTrackerHandler(const QoSUITrackingBehaviour::Spec& iSpec, QoSUITrackingBehaviour* iOwner)
        : m_tracker(iSpec.tracker), m_target(iSpec.target), m_owner(iOwner),
          m_subscription(m_tracker.device, QoDeviceHandleEvents::QoDeviceTrackerUpdated(),
                         qoMethodHandler(this, &QoTrackerHandler::OnTrackerUpdated)) {}

    void OnTrackerUpdated(KryBaseUnknown* /*iSender*/, const QoTrackerEvtArgs* iArgs) {
        if (iArgs->GetID() != m_tracker.id)
            return;
        m_target->SetPhysicalLocalMatrix(iArgs->GetPose());
        m_target->RecursiveDispatchSUIEntityUpdated();
        if (QoSUITrackingBehaviour* const owner = m_owner.Get())
            owner->m_pendingTargets.emplace_back(m_target);
    }

private:
    QoDeviceComponent m_tracker;
    QoUnknownPtr<QoSUIPositionedElement> m_target;
    /// Weak, since whoever hears of the element's move may end the scenario.
    QoWeakPtr<QoSUITrackingBehaviour> m_owner;
    KryBexSubscription m_subscription;
};

/// Tells the user that a device of the trackers went away or came back, for as long as it lives.
class QoTrackedDeviceWatch final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoTrackedDeviceWatch, KryBaseUnknown)

public:
    explicit QoTrackedDeviceWatch(const QoUnknownPtr<QoDeviceHandle>& iDevice)
        : m_alias(iDevice->GetAlias()), m_subscription(iDevice, QoDeviceHandleEvents::QoDeviceChanged(),
                                                       qoMethodHandler(this, &QoTrackedDeviceWatch::OnDeviceChanged)) {}

    void OnDeviceChanged(KryBaseUnknown* /*iSender*/, const QoDeviceHandleEvtArgs* iArgs) {
        QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance();
        if (!handler)
            return;
        if (iArgs->GetChange() == QoDeviceChange::Unplugged)
            handler->RecordError(QoSUIErrorKey::kDeviceLost, KryErrorType::Warning, 0, 1, m_alias);
        else if (iArgs->GetChange() == QoDeviceChange::Replugged)
            handler->RecordError(QoSUIErrorKey::kDeviceBack, KryErrorType::Information, 0, 1, m_alias);
    }

private:
    KryUnicodeString m_alias;
    KryBexSubscription m_subscription;
};

namespace {

void RecordUnresolved(const TrackerMapping& iMapping, const char* iWhat, const KryUnicodeString& iName) {
    qoRecordInvalidElement(iWhat, "DeviceMapping/TrackerMapping", "(Track, " + iMapping.target + ")", iName);
}

QoSUITrackingBehaviour::Spec Resolve(const TrackerMapping& iMapping, const QoSUIInteractionContext& iIC,
                                     const QoDeviceHandles& iDevices) {
    QoSUITrackingBehaviour::Spec spec;
    spec.target = qoCast<QoSUIPositionedElement>(iIC.Descendant(iMapping.target));
    if (!spec.target)
        RecordUnresolved(iMapping, "target", iMapping.target);
    spec.tracker = QoSUIBehaviourHelpers::FindDeviceComponent(iDevices, QoAtomicType::TRACKER, iMapping.tracker);
    if (!spec.tracker)
        RecordUnresolved(iMapping, "tracker", iMapping.tracker);
    return spec;
}

} // namespace

QoUnknownPtr<QoSUITrackingBehaviour>
QoSUITrackingBehaviour::Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoDeviceHandles& iDevices,
                               const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iMappings.Get()))
        return {};
    const std::vector<Spec> specs = BuildSpecs(iIC, iDevices, iMappings);
    return specs.empty() ? nullptr : Create(specs);
}

QoUnknownPtr<QoSUITrackingBehaviour> QoSUITrackingBehaviour::Create(const std::vector<Spec>& iSpecs) {
    if (!QO_CHECK(iSpecs.size()))
        return {};
    std::vector<Spec> valid;
    std::ranges::copy_if(iSpecs, std::back_inserter(valid), &Spec::IsValid);
    return qoAdopt(new QoSUITrackingBehaviour(std::move(valid)));
}

std::vector<QoSUITrackingBehaviour::Spec>
QoSUITrackingBehaviour::BuildSpecs(const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoDeviceHandles& iDevices,
                                   const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    std::vector<Spec> specs;
    if (!QO_CHECK(iIC.Get()) || iDevices.empty() || !iMappings)
        return specs;
    for (const TrackerMapping& mapping : iMappings->GetTrackerMappings()) {
        if (mapping.type != kTrackMappingType)
            continue;
        if (Spec spec = Resolve(mapping, *iIC, iDevices); spec.IsValid())
            specs.push_back(std::move(spec));
    }
    return specs;
}

QoSUITrackingBehaviour::QoSUITrackingBehaviour(std::vector<Spec> iSpecs) : m_specs(std::move(iSpecs)) {}

QoSUITrackingBehaviour::~QoSUITrackingBehaviour() {
    m_handlers.clear();
    m_deviceWatches.clear();
    const std::scoped_lock lock(m_listenersMutex);
    m_listeners.clear();
}

HRESULT QoSUITrackingBehaviour::Activate() {
    if (m_activated)
        return E_FAIL;
    std::vector<const QoDeviceHandle*> watched;
    for (const Spec& spec : m_specs) {
        m_handlers.push_back(qoMake<QoTrackerHandler>(spec, this));
        if (std::ranges::find(watched, spec.tracker.device.Get()) != watched.end())
            continue;
        watched.push_back(spec.tracker.device.Get());
        m_deviceWatches.push_back(qoMake<QoTrackedDeviceWatch>(spec.tracker.device));
    }
    m_activated = true;
    return S_OK;
}

HRESULT QoSUITrackingBehaviour::Deactivate() {
    if (!m_activated)
        return E_FAIL;
    m_activated = false;
    m_handlers.clear();
    m_deviceWatches.clear();
    return S_OK;
}

void QoSUITrackingBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    for (const auto& pending : std::exchange(m_pendingTargets, {})) {
        if (const auto target = pending.Lock())
            NotifyListeners(target.Get());
    }
}

void QoSUITrackingBehaviour::AddListener(QoSUITrackingListener* iListener) {
    const std::scoped_lock lock(m_listenersMutex);
    m_listeners.emplace_back(iListener);
}

void QoSUITrackingBehaviour::RemoveListener(const QoSUITrackingListener* iListener) {
    const std::scoped_lock lock(m_listenersMutex);
    std::erase_if(m_listeners, [&](const auto& iEntry) { return iEntry.Get() == iListener; });
}

QoSUITrackingBehaviour::Listeners QoSUITrackingBehaviour::CopyListeners() {
    const std::scoped_lock lock(m_listenersMutex);
    return m_listeners;
}

void QoSUITrackingBehaviour::NotifyListeners(KryBaseUnknown* iTarget) {
    // On a copy and outside the lock, so that a listener may add or remove listeners.
    for (const auto& entry : CopyListeners()) {
        if (const auto listener = entry.Lock())
            listener->OnTargetUpdated(iTarget);
    }
}
