/*
 * Turns picking calls into stylus events for the window of the viewer set by SetVuzViewer, and
 * passes laser and preselection settings to the scenario's selection behaviour. Launching,
 * continuing and stopping all end in SendStylusEvent, which drops the event without a viewer.
 * Paths given with an event replace the viewer's own picking, which stays off until RestorePicking
 * is called.
 */
#include "selection/services/QoESUISelectionServices.h"

#include "core/QoSUIManager.h"
#include "core/QoSUIScenario.h"
#include "platform/objkit/KryModeler.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisStylusDevice.h"
#include "selection/stylus/QoSUISelectionBehaviour.h"

QO_BIND_BOA(QoISUISelectionServices, QoESUISelectionServices);
QO_REGISTER_CREATOR("QoESUISelectionServices", QoESUISelectionServices);

namespace {

constexpr int kVIDPickingOn = 1;

} // namespace

void QoESUISelectionServices::SetVuzViewer(KryVuzViewer* iViewer) {
    m_viewer = iViewer;
}

void QoESUISelectionServices::LaunchPicking(const KryPickPathList& iPaths, const KryMathTransformation& iPose) {
    SendStylusEvent(iPose, QO_PRESS, &iPaths);
}

// Without paths, the stylus device's picking state and path list stay as the last call left them.
void QoESUISelectionServices::ContinuePicking(const KryMathTransformation& iPose, bool iPressed,
                                              const KryPickPathList* iPaths) {
    SendStylusEvent(iPose, iPressed ? QO_MOVE_PRESSED : QO_MOVE, iPaths);
}

void QoESUISelectionServices::StopPicking(const KryMathTransformation& iPose, const KryPickPathList* iPaths) {
    SendStylusEvent(iPose, QO_RELEASE, iPaths);
}

// StopPicking does not do this by itself, so it has to follow once the caller stops supplying
// paths.
void QoESUISelectionServices::RestorePicking() {
    if (const KryVuzViewer* const viewer = m_viewer.Get())
        viewer->GetStylusDevice()->EnablePicking();
}

// Only mode 1 touches the preselection; any other mode leaves it as it is. Without a viewer no
// mode is set, but mode 1 still turns on the preselection for the stored viewer's scenario.
void QoESUISelectionServices::SetVIDPicking(KryVuzViewer* iViewer, int iMode) {
    if (iViewer)
        iViewer->GetStylusDevice()->SetStylusVIDPicking(iMode);
    // The viewer that the call names says whose selection it is.
    if (iMode != kVIDPickingOn)
        return;
    if (const auto selection = GetSelectionBehaviour(iViewer ? iViewer : m_viewer.Get()))
        selection->SetConstantPreselection(true);
}

int QoESUISelectionServices::GetVIDPicking(KryVuzViewer* iViewer) {
    return iViewer ? iViewer->GetStylusDevice()->GetStylusVIDPicking() : 0;
}

void QoESUISelectionServices::ToggleSelectionLaser(bool iShow) {
    if (const auto selection = GetSelectionBehaviour(m_viewer.Get()))
        selection->ToggleSelectionLaser(iShow);
}

void QoESUISelectionServices::SetConstantPreselection(bool iOn) {
    if (const auto selection = GetSelectionBehaviour(m_viewer.Get()))
        selection->SetConstantPreselection(iOn);
}

// Looked up afresh at each call, so no behaviour is held between calls. The answer is null without
// a manager or a scenario, which callers must test.
QoUnknownPtr<QoSUISelectionBehaviour> QoESUISelectionServices::GetSelectionBehaviour(const KryVuzViewer* iViewer) {
    const QoSUIManager* const manager = QoSUIManager::GetInstance();
    QoISUIBehaviour_var behaviour;
    if (const QoSUIScenario* const scenario =
            manager ? manager->FindScenarioHolding({.viewer = iViewer}, QoSUIUnheldOrder::LastRegistered, nullptr,
                                                   QoSUISelectionBehaviour::ClassName())
                    : nullptr)
        scenario->GetApplicativeCommandsBehaviour(behaviour, QoSUISelectionBehaviour::ClassName());
    return qoCast<QoSUISelectionBehaviour>(behaviour);
}

void QoESUISelectionServices::SendStylusEvent(const KryMathTransformation& iPose, VisStylusButtonStatus iCode,
                                              const KryPickPathList* iPaths) const {
    const KryVuzViewer* const viewer = m_viewer.Get();
    if (!viewer)
        return;
    // Must precede the event, so that the window handles it with these paths and not with picks of
    // its own.
    if (iPaths) {
        viewer->GetStylusDevice()->DisablePicking();
        viewer->GetStylusDevice()->SetPickPathList(*iPaths);
    }
    viewer->GetSupport()->HandleStylusEvent(iPose, iCode);
}
