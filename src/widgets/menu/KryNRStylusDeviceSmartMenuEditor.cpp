/*
 * Turns the poses of two tracked controllers into a menu selection. While the served manipulator
 * is not active, each move only tests how near the pointer is to it. Once it is active, each move
 * picks the closest target, announces it through the served manipulator and draws the laser. The
 * button handlers act on the target that the latest move picked, so a press before such a move
 * reaches nothing.
 */
#include "widgets/menu/KryNRStylusDeviceSmartMenuEditor.h"

#include "widgets/QoWidgetSurroundings.h"
#include "widgets/manipulators/QoNRGeometricalArea.h"
#include "widgets/menu/QoViewpointMenuButton.h"
#include "widgets/reps/QoBagRepMatrix.h"
#include "widgets/reps/QoRepDisplayer.h"
#include "widgets/reps/QoSUIElasticRep.h"

namespace {

/// A hit value above 0 and up to this one only preactivates.
constexpr double kGreatestNearHit = 1.0;

constexpr const char* kLaserKey = "ClosestChildsSelectionLaser";
constexpr QoRepColor kLaserEndColor{66, 162, 218, 50};
constexpr float kLaserEndRadius = 2.0F;
constexpr QoRepColor kLaserBeamColor{.alpha = 10};
constexpr float kLaserBeamRadius = 1.0F;

// Null counts as not active, so ItemFor() can pass a served manipulator that has gone.
bool IsActive(const QoManipulator* iManipulator) {
    return iManipulator && (iManipulator->State() == QoManipulatorState::Activated ||
                            iManipulator->State() == QoManipulatorState::Preactivated);
}

// A hit of 0.4 preactivates with that value, 1.5 activates, a negative one puts to sleep, and
// exactly 0 changes nothing. Preactivated already counts as active for IsActive(), so from that
// state on OnMoveOver() selects targets and no longer comes here.
void Approach(QoManipulator& ioServed, const KryMathTransformation& iPointer) {
    const QoNRGeometricalArea* const area = ioServed.GeometricalArea(false);
    if (!area)
        return;
    const double hit = area->HitTest(iPointer);
    if (hit > kGreatestNearHit)
        ioServed.Activate(QoManipulator::kInteractiveMode, true);
    else if (hit > 0.0)
        ioServed.Preactivate(hit, true);
    else if (hit < 0.0)
        ioServed.Sleep(QoManipulator::kInteractiveMode, true);
}

// Every setter is passed false; the caller has to finish with Rebuild(), as DrawLaser() does.
void StyleLaser(QoSUIElasticRep& ioLaser) {
    const QoRepColor& end = kLaserEndColor;
    const QoRepColor& beam = kLaserBeamColor;
    ioLaser.SetFirstSphereColor(end.red, end.green, end.blue, end.alpha, false);
    ioLaser.SetFirstSphereRadius(kLaserEndRadius, false);
    ioLaser.SetSecondSphereColor(end.red, end.green, end.blue, end.alpha, false);
    ioLaser.SetSecondSphereRadius(kLaserEndRadius, false);
    ioLaser.SetCylinderColor(beam.red, beam.green, beam.blue, beam.alpha, false);
    ioLaser.SetCylinderRadius(kLaserBeamRadius, false);
    ioLaser.SetCylinderVisible(true, false);
}

} // namespace

KryNRStylusDeviceSmartMenuEditor::KryNRStylusDeviceSmartMenuEditor(QoViewpointMenu* /*iMenu*/,
                                                                   QoIStylusDevice* iStylusDevice,
                                                                   KryVuzViewer* iViewer)
    : QoStylusDeviceEditor(iStylusDevice), m_viewer(qoWeakViewer(iViewer)) {}

KryNRStylusDeviceSmartMenuEditor::~KryNRStylusDeviceSmartMenuEditor() {
    m_targets.Clear();
}

HRESULT KryNRStylusDeviceSmartMenuEditor::AddTarget(QoManipulator* iTarget) {
    return m_targets.Add(iTarget) ? S_OK : E_FAIL;
}

HRESULT KryNRStylusDeviceSmartMenuEditor::RemoveTarget(const QoManipulator* iTarget) {
    // m_currentTarget holds no reference of its own, so it has to be cleared before the list gives
    // the target up. Otherwise the next press would go through a dangling pointer.
    if (iTarget == m_currentTarget)
        m_currentTarget = nullptr;
    return m_targets.Take(iTarget) ? S_OK : E_FAIL;
}

HRESULT KryNRStylusDeviceSmartMenuEditor::SetServedManipulator(QoManipulator* iServed) {
    // The caller keeps the manipulator alive. Once it is gone, moves and button events do nothing.
    m_served = iServed;
    return S_OK;
}

QoEditorAction KryNRStylusDeviceSmartMenuEditor::GetActionForMoveOverInteraction() {
    return qoEditorAction(&KryNRStylusDeviceSmartMenuEditor::OnMoveOver);
}

QoEditorAction KryNRStylusDeviceSmartMenuEditor::GetActionForButtonBeganInteraction() {
    return qoEditorAction(&KryNRStylusDeviceSmartMenuEditor::OnButtonBegan);
}

QoEditorAction KryNRStylusDeviceSmartMenuEditor::GetActionForButtonEndedInteraction() {
    return qoEditorAction(&KryNRStylusDeviceSmartMenuEditor::OnButtonEnded);
}

int KryNRStylusDeviceSmartMenuEditor::OnMoveOver(KryNotification* /*iEvent*/, KryManipulator* /*iFirst*/,
                                                 KryManipulator* /*iSecond*/) {
    const QoUnknownPtr<QoManipulator> served = m_served.Lock();
    // The controllers are those of the set-up that shows the menu.
    const KryVuzViewer* const viewer = m_viewer.Get();
    KryMathTransformation sceneFromTracker;
    // Without a pointer pose nothing is updated, and the target of the last move stays current.
    if (!served || FAILED(qoGetTrackedPoseInModel(viewer, kPointerTracker, sceneFromTracker)))
        return kContinueActions;
    // A carrier that is not tracked counts as lying at the origin.
    KryMathTransformation sceneFromCarrier;
    qoGetTrackedPoseInModel(viewer, kCarrierTracker, sceneFromCarrier);

    // Read from right to left, pointer to tracker to scene: an unrotated tracker at (100, 0, 0)
    // with a pointer offset of (0, 0, -40) puts the pointer at (100, 0, -40).
    const KryMathTransformation sceneFromPointer = sceneFromTracker * m_trackerFromPointer;
    // The approach does without the menu's offset: the served area is scaled far beyond it.
    if (IsActive(served.Get()))
        SelectNearestTarget(*served, sceneFromPointer, sceneFromCarrier * m_carrierFromMenu);
    else
        Approach(*served, sceneFromCarrier.Inverse() * sceneFromPointer);
    return kContinueActions;
}

void KryNRStylusDeviceSmartMenuEditor::SelectNearestTarget(QoManipulator& ioServed,
                                                           const KryMathTransformation& iSceneFromPointer,
                                                           const KryMathTransformation& iSceneFromMenu) {
    // The search runs in the menu's frame, so the pointer is brought there first. Finding no
    // target also clears the current one, and button events then reach no item.
    m_currentTarget = qoClosestManipulator(iSceneFromMenu.Inverse() * iSceneFromPointer, m_targets.Pointers());
    if (!m_currentTarget)
        return;
    // Whoever hears of the selection may remove the target.
    const QoUnknownPtr<QoManipulator> target = qoRetain(m_currentTarget);
    // After this call m_currentTarget may be null, because RemoveTarget() clears it; the lines
    // below therefore use the retained pointer.
    ioServed.SelectDelegation(target.Get());

    const QoNRGeometricalArea* const area = target->GeometricalArea(true);
    // The box centre is taken as given in the menu's frame, while the laser needs both ends in the
    // scene.
    DrawLaser(iSceneFromPointer.GetOrigin(), area ? iSceneFromMenu * area->BoxInWorld().Center() : KryMathPoint());
}

int KryNRStylusDeviceSmartMenuEditor::OnButtonBegan(KryNotification* /*iEvent*/, KryManipulator* /*iFirst*/,
                                                    KryManipulator* /*iSecond*/) {
    // The item is retained for the length of the call, so its handlers may remove it from the
    // targets.
    if (const QoUnknownPtr<QoViewpointMenuButton> item = ItemFor(QoPressState::Press))
        item->OnButtonPressed();
    return kContinueActions;
}

int KryNRStylusDeviceSmartMenuEditor::OnButtonEnded(KryNotification* /*iEvent*/, KryManipulator* /*iFirst*/,
                                                    KryManipulator* /*iSecond*/) {
    if (const QoUnknownPtr<QoViewpointMenuButton> item = ItemFor(QoPressState::Release))
        item->OnButtonReleased();
    return kContinueActions;
}

// The cast also filters out targets that are not menu buttons. Asking for the exact gesture state
// keeps a press from being handled as a release, and the other way round.
QoUnknownPtr<QoViewpointMenuButton> KryNRStylusDeviceSmartMenuEditor::ItemFor(QoPressState iState) const {
    const QoButtonGesture* const gesture = CurrentButtonGesture();
    if (!IsActive(m_served.Get()) || !gesture || gesture->State() != iState)
        return {};
    return qoRetain(dynamic_cast<QoViewpointMenuButton*>(m_currentTarget));
}

void KryNRStylusDeviceSmartMenuEditor::DrawLaser(const KryMathPoint& iStart, const KryMathPoint& iEnd) {
    QoSUIElasticRep* const laser = Laser(iStart, iEnd);
    if (!laser)
        return;
    // Both points are scene coordinates, so the rep's own matrix has to be the identity or the
    // beam would be displaced.
    qoSetBagRepMatrix(laser, KryMathTransformation());
    // Laser() uses the points only when it creates the rep; a reused one still has those of the
    // previous move.
    laser->SetFirstPoint(iStart, false);
    laser->SetSecondPoint(iEnd, false);
    StyleLaser(*laser);
    laser->Rebuild();
    m_laserDisplayer->SetRepVisibility(kLaserKey, true);
}

QoSUIElasticRep* KryNRStylusDeviceSmartMenuEditor::Laser(const KryMathPoint& iStart, const KryMathPoint& iEnd) {
    if (!m_viewer)
        return nullptr;
    if (!m_laserDisplayer)
        m_laserDisplayer = qoMake<QoRepDisplayer>(m_viewer.Get());
    if (auto* const existing = dynamic_cast<QoSUIElasticRep*>(m_laserDisplayer->Rep(kLaserKey)))
        return existing;
    auto laser = KryMakeRep<QoSUIElasticRep>(iStart, iEnd);
    // The local owner keeps the rep until the displayer has accepted it. Releasing it earlier
    // would leak it when AddRep() fails.
    return SUCCEEDED(m_laserDisplayer->AddRep(kLaserKey, laser.Get())) ? laser.Release() : nullptr;
}
