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
#include <optional>
#include <utility>

namespace {

/// Trackers report poses in the frame of the element at the top of the target's chain of positioned elements, the
/// user or the room. This gives the pose of the target's parent in that frame: the identity for a target that hangs
/// from the top, as the head and the hands do, and the head's pose for an eye, which hangs from it through the cyclops.
KryMathTransformation TrackingFromParent(const QoSUIPositionedElement& iTarget) {
    KryMathTransformation trackingFromParent;
    auto element = qoCast<QoSUIPositionedElement>(iTarget.Parent());
    while (element) {
        auto parent = qoCast<QoSUIPositionedElement>(element->Parent());
        if (!parent)
            break;
        trackingFromParent = element->GetPhysicalLocalMatrix() * trackingFromParent;
        element = std::move(parent);
    }
    return trackingFromParent;
}

} // namespace

/// Moves the target of one spec with its tracker, for as long as it lives.
///
/// A tracker that stands still reports nothing, and a real one may report only when it moves, so the handler takes up
/// where the tracker is when it starts to follow it and whenever its device is plugged in again: the element would
/// otherwise wait at its previous pose for the tracker's first move.
class QoTrackerHandler final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoTrackerHandler, KryBaseUnknown)

public:
    QoTrackerHandler(const QoSUITrackingBehaviour::Spec& iSpec, QoSUITrackingBehaviour* iOwner)
        : m_tracker(iSpec.tracker), m_target(iSpec.target), m_owner(iOwner),
          m_subscription(m_tracker.device, QoDeviceHandleEvents::QoDeviceTrackerUpdated(),
                         qoMethodHandler(this, &QoTrackerHandler::OnTrackerUpdated)),
          m_changeSubscription(m_tracker.device, QoDeviceHandleEvents::QoDeviceChanged(),
                               qoMethodHandler(this, &QoTrackerHandler::OnDeviceChanged)) {}

    void TakeUpCurrentPose() {
        if (const QoOpt<KryMathTransformation> pose = m_tracker.device->Tracker(m_tracker.id))
            Follow(*pose);
    }

    void OnTrackerUpdated(KryBaseUnknown* /*iSender*/, const QoTrackerEvtArgs* iArgs) {
        if (iArgs->GetID() != m_tracker.id)
            return;
        Follow(iArgs->GetPose());
        m_inThisUpdate = Placement{iArgs->GetPose(), TrackingFromParent(*m_target)};
    }

    void OnDeviceChanged(KryBaseUnknown* /*iSender*/, const QoDeviceHandleEvtArgs* iArgs) {
        if (iArgs->GetChange() == QoDeviceChange::Replugged)
            TakeUpCurrentPose();
        // A pose of this update was taken against the parent as it then stood; the parent may have moved later in the
        // same update, as a head whose pose the device raises after its eyes' does.
        const std::optional<Placement> placed = std::exchange(m_inThisUpdate, {});
        if (iArgs->GetChange() == QoDeviceChange::Updated && placed &&
            TrackingFromParent(*m_target) != placed->trackingFromParent)
            Follow(placed->pose);
    }

private:
    /// A pose as it was taken up, and the pose of the target's parent that it was taken against.
    struct Placement {
        KryMathTransformation pose;
        KryMathTransformation trackingFromParent;
    };

    void Follow(const KryMathTransformation& iPose) {
        const KryMathTransformation trackingFromParent = TrackingFromParent(*m_target);
        KryMathTransformation parentFromTracking;
        const bool hangsLower = trackingFromParent != KryMathTransformation() &&
                                SUCCEEDED(trackingFromParent.ComputeInverse(parentFromTracking));
        m_target->SetPhysicalLocalMatrix(hangsLower ? parentFromTracking * iPose : iPose);
        m_target->RecursiveDispatchSUIEntityUpdated();
        if (QoSUITrackingBehaviour* const owner = m_owner.Get())
            owner->m_pendingTargets.emplace_back(m_target);
    }

    QoDeviceComponent m_tracker;
    QoUnknownPtr<QoSUIPositionedElement> m_target;
    /// Weak, since whoever hears of the element's move may end the scenario.
    QoWeakPtr<QoSUITrackingBehaviour> m_owner;
    KryBexSubscription m_subscription;
    KryBexSubscription m_changeSubscription;
    /// Of the pose that the device's update being raised gave the tracker, if any.
    std::optional<Placement> m_inThisUpdate;
};

namespace {

/// @param iPlace where the file has the mapping; empty for one made in code
void RecordUnresolved(const TrackerMapping& iMapping, const KryUnicodeString& iPlace, const char* iWhat,
                      const KryUnicodeString& iName) {
    const KryUnicodeString entry = "(Track, " + iMapping.target + ")";
    qoRecordInvalidElement(iWhat, "DeviceMapping/TrackerMapping", iPlace.IsEmpty() ? entry : entry + " at " + iPlace,
                           iName);
}

/// @param iPlace where the file has the mapping; empty for one made in code
QoSUITrackingBehaviour::Spec Resolve(const TrackerMapping& iMapping, const KryUnicodeString& iPlace,
                                     const QoSUIInteractionContext& iIC, const QoDeviceHandles& iDevices) {
    QoSUITrackingBehaviour::Spec spec;
    spec.target = qoCast<QoSUIPositionedElement>(iIC.Descendant(iMapping.target));
    if (!spec.target)
        RecordUnresolved(iMapping, iPlace, "target", iMapping.target);
    spec.tracker = QoSUIBehaviourHelpers::FindDeviceComponent(iDevices, QoAtomicType::TRACKER, iMapping.tracker);
    if (!spec.tracker)
        RecordUnresolved(iMapping, iPlace, "tracker", iMapping.tracker);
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
    const KryListValTrackerMapping& mappings = iMappings->GetTrackerMappings();
    for (int position = 1; position <= mappings.Size(); ++position) {
        const TrackerMapping& mapping = mappings[position];
        if (mapping.type != kTrackMappingType)
            continue;
        const KryUnicodeString place = iMappings->PlaceOfTrackerMapping(position);
        if (Spec spec = Resolve(mapping, place, *iIC, iDevices); spec.IsValid())
            specs.push_back(std::move(spec));
    }
    return specs;
}

QoSUITrackingBehaviour::QoSUITrackingBehaviour(std::vector<Spec> iSpecs) : m_specs(std::move(iSpecs)) {}

QoSUITrackingBehaviour::~QoSUITrackingBehaviour() {
    m_handlers.clear();
    const std::scoped_lock lock(m_listenersMutex);
    m_listeners.clear();
}

HRESULT QoSUITrackingBehaviour::Activate() {
    if (m_activated)
        return E_FAIL;
    for (const Spec& spec : m_specs)
        m_handlers.push_back(qoMake<QoTrackerHandler>(spec, this));
    m_activated = true;
    // Once active, so that whoever hears of a move finds the behaviour running; on a copy, since one of them may end
    // the scenario.
    for (const auto& handler : std::vector(m_handlers))
        handler->TakeUpCurrentPose();
    return S_OK;
}

HRESULT QoSUITrackingBehaviour::Deactivate() {
    if (!m_activated)
        return E_FAIL;
    m_activated = false;
    m_handlers.clear();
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
