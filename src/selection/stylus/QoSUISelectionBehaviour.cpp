/*
 * Resolves a "Select" interaction into its inputs and runs a laser editor with them on the
 * viewer's stylus device. The Create that takes interaction modes reads the configuration and
 * hands its parts to the other Create, which checks the device components. Activate makes the
 * editor and registers its gestures, and Deactivate takes it down again. In between, the setters
 * reach the laser through the editor, which exists only while the behaviour is attached.
 */
#include "selection/stylus/QoSUISelectionBehaviour.h"

#include "core/QoSUIBehaviourHelpers.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "platform/profkit/KryProfiler.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisStylusDevice.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "selection/QoLaserHelpers.h"
#include "selection/stylus/QoSUIStylusDeviceLaserSelectionEditor.h"

#include <algorithm>
#include <map>

using namespace QoSUIBehaviourHelpers;

namespace {

/// For each target, the tracker of the first mapping of that type that resolves.
std::map<KryUnicodeString, QoDeviceComponent> TrackerComponentsByTarget(const QoDeviceHandles& iDevices,
                                                                        const KryUnicodeString& iType,
                                                                        const QoSUIDeviceMappings& iMappings) {
    std::map<KryUnicodeString, QoDeviceComponent> trackers;
    for (const TrackerMapping& mapping : iMappings.GetTrackerMappings()) {
        if (mapping.type != iType)
            continue;
        // An unresolved tracker is passed over and try_emplace keeps an entry that is there, so
        // with three mappings for one target, of which the first does not resolve, the second
        // one's tracker is taken and the third is ignored.
        if (const QoDeviceComponent tracker = FindDeviceComponent(iDevices, QoAtomicType::TRACKER, mapping.tracker))
            trackers.try_emplace(mapping.target, tracker);
    }
    return trackers;
}

// Asks only whether such a mapping is written down, not whether its tracker resolves.
// ReadConfiguration needs that difference to tell a missing mapping, which it reports, from an
// unresolved one.
bool HasTrackerMapping(const QoSUIDeviceMappings& iMappings, const KryUnicodeString& iType,
                       const KryUnicodeString& iTarget) {
    return std::ranges::any_of(iMappings.GetTrackerMappings(), [&](const TrackerMapping& iMapping) {
        return iMapping.type == iType && iMapping.target == iTarget;
    });
}

} // namespace

QoOpt<QoSelectionConfiguration>
QoSUISelectionBehaviour::ReadConfiguration(const QoSUIInteractionModes& iInteractions, const QoDeviceHandles& iDevices,
                                           const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    const auto interaction =
        QoLaserHelpers::qoReadLaserInteraction(kInteractionType, ClassName(), iInteractions, iDevices, iMappings);
    if (!interaction)
        return {};
    const KryUnicodeString& aimName = interaction->aimElement->GetName();
    // The mappings are dereferenced without a test, so iMappings must not be null. Create has
    // checked it by then; a direct caller has to do so itself.
    const auto trackers = TrackerComponentsByTarget(iDevices, kTrackMappingType, *iMappings);
    const auto aimTracker = trackers.find(aimName);
    if (aimTracker == trackers.end()) {
        // A mapping whose tracker does not resolve is told of by the tracking behaviour already.
        if (!HasTrackerMapping(*iMappings, kTrackMappingType, aimName))
            QoLaserHelpers::qoRecordIncompleteInteraction(*FindInteractionByType(kInteractionType, iInteractions),
                                                          "a TrackerMapping in DeviceMapping whose target is \"" +
                                                              aimName + "\" and whose type is \"" + kTrackMappingType +
                                                              "\", on a tracker that its device has");
        return {};
    }
    return QoSelectionConfiguration{.button = interaction->button,
                                    .analog = interaction->analog,
                                    .tracker = aimTracker->second,
                                    .aimElement = interaction->aimElement,
                                    .laserDirection = interaction->laserDirection};
}

QoUnknownPtr<QoSUISelectionBehaviour>
QoSUISelectionBehaviour::Create(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
                                const QoSUIInteractionModes& iInteractions) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()) || !QO_CHECK(iMappings.Get()))
        return {};
    const QoOpt<QoSelectionConfiguration> conf = ReadConfiguration(iInteractions, iDevices, iMappings);
    if (!QO_CHECK(!!conf))
        return {};
    return Create(iIC, iRenderTarget, conf->aimElement, conf->tracker, conf->button, conf->analog,
                  conf->laserDirection);
}

QoUnknownPtr<QoSUISelectionBehaviour> QoSUISelectionBehaviour::Create(
    const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
    const KryBaseUnknown_var& iAimElement, const QoDeviceComponent& iTracker, const QoDeviceComponent& iButton,
    const QoDeviceComponent& iAnalog, const KryMathVector& iLaserDirection) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()))
        return {};
    if (!QO_CHECK(!!iTracker) || !QO_CHECK(!!iButton) || !QO_CHECK(!!iAnalog))
        return {};
    // The braces fill QoSelectionConfiguration by position. Its first three members have the same
    // type, so swapping the button, the analog and the tracker would still compile.
    return qoAdopt(
        new QoSUISelectionBehaviour(iIC, iRenderTarget, {iButton, iAnalog, iTracker, iAimElement, iLaserDirection}));
}

QoSUISelectionBehaviour::QoSUISelectionBehaviour(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                 const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
                                                 QoSelectionConfiguration iConfiguration)
    : m_renderTarget(iRenderTarget), m_IC(iIC), m_configuration(std::move(iConfiguration)) {}

QoSUISelectionBehaviour::~QoSUISelectionBehaviour() {
    // An active behaviour has to take its editor off the stylus device before its own members go.
    QoSUISelectionBehaviour::Deactivate();
}

HRESULT QoSUISelectionBehaviour::Activate() {
    if (m_activated)
        return S_OK;
    // The flag is set only once Attach has succeeded, so a failed activation can be tried again,
    // and Deactivate never detaches what was not attached.
    if (!Attach())
        return E_FAIL;
    m_activated = true;
    return S_OK;
}

HRESULT QoSUISelectionBehaviour::Deactivate() {
    // The flag is cleared before Detach, which sends stylus events to the window. Should one of
    // them lead to another Deactivate, that call finds nothing left to do.
    if (std::exchange(m_activated, false))
        Detach();
    return S_OK;
}

// Does no selection work: the laser advances in the actions of the editor's gestures, and this
// only opens a profiling scope while active.
void QoSUISelectionBehaviour::Step(double /*iDeltaTime*/) {
    if (m_activated) {
        KRY_PROFILE_SCOPE("QoSUISelectionBehaviour::Step");
    }
}

void QoSUISelectionBehaviour::SetAvatar(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar) {
    // Kept as well as passed on, so that an avatar given before activation, or between two
    // activations, reaches the editor that Attach makes.
    m_avatar = iAvatar;
    if (m_editor)
        m_editor->SetAvatar(m_avatar);
}

void QoSUISelectionBehaviour::SetConstantPreselection(bool iOn) {
    if (m_editor)
        m_editor->SetConstantPreselection(iOn);
}

void QoSUISelectionBehaviour::ToggleSelectionLaser(bool iShow) {
    if (m_editor)
        m_editor->ToggleSelectionLaser(iShow);
}

bool QoSUISelectionBehaviour::Attach() {
    const KryVuzViewer* const vuzViewer = m_renderTarget->Viewer();
    if (!QO_CHECK(vuzViewer))
        return false;
    VisStylusDevice& stylus = *vuzViewer->GetStylusDevice();
    m_editor = QoSUIStylusDeviceLaserSelectionEditor::Create(this, stylus, m_IC, m_renderTarget,
                                                             m_configuration.tracker, m_configuration.laserDirection);
    // A set-up without a headset, as a CAVE or a wall, has no avatar, and its laser starts at the tracked element.
    if (m_avatar)
        m_editor->SetAvatar(m_avatar);
    stylus.AddDeviceEditor(m_editor.Get());
    // The drag gesture gives the editor both the button and the pose of the aim element, and the
    // analog gesture tells it when to hover.
    m_editor->AddDragGestureRecognizer(m_configuration.aimElement, m_configuration.button.id);
    m_editor->AddAnalogGestureRecognizer(m_configuration.analog.id);
    // Comes after SetAvatar, because making the laser reads the avatar's aim to set the stylus's
    // picking ray and the direction of the beam.
    m_editor->CreateLaser();
    return true;
}

void QoSUISelectionBehaviour::Detach() {
    const KryVuzViewer* const vuzViewer = m_renderTarget->Viewer();
    if (!QO_CHECK(vuzViewer))
        return;
    // The member is cleared first, so the setters do nothing from here on, while the local pointer
    // keeps the editor alive for the remaining steps.
    const auto editor = std::exchange(m_editor, nullptr);
    vuzViewer->GetStylusDevice()->RemoveDeviceEditor(editor.Get());
    // Has to run before the recognizers are removed: it sends the final release and leave at
    // AimPose, which takes its pose from the drag gesture and falls back to a default one without
    // it.
    editor->DestroyLaser();
    editor->RemoveDragGestureRecognizer(m_configuration.aimElement, m_configuration.button.id);
    editor->RemoveAnalogGestureRecognizer(m_configuration.analog.id);
}
