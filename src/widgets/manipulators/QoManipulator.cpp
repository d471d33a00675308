/*
 * Keeps a tree of widgets consistent while their states, visibility, poses, areas and layouts
 * change. State and display changes run a hook, update the member and go down to the children;
 * notifications go up to the command father. A pose change passes through SetPosition(), which
 * moves the children, the area and the layout by what the hooks granted. Changes of a child's area
 * or of its place in its father come back up as events, on which the father refits its own box.
 * Two poses are kept side by side, m_worldFromSelf and m_fatherFromSelf, and the father's frame is
 * derived from them rather than asked of the father.
 */
#include "widgets/manipulators/QoManipulator.h"

#include "platform/ifacekit/stylus/QoIStylusDeviceEditor.h"
#include "platform/uitools/KryBexSingleEventPathBuilder.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisStylusDevice.h"
#include "widgets/QoWidgetSurroundings.h"
#include "widgets/manipulators/QoManipulatorLayout.h"
#include "widgets/manipulators/QoNRGeometricalArea.h"
#include "widgets/manipulators/QoTransformationHelpers.h"
#include "widgets/reps/QoBagRepMatrix.h"
#include "widgets/reps/QoRepDisplayer.h"

namespace {

constexpr const char* kAreaNameSuffix = "_GeomArea";

template <class Notification>
Notification* NotificationIn(QoUnknownPtr<Notification>& ioSlot, const KryUnicodeString& iName) {
    // Made on first use and then sent again each time. The name is read only at that moment, so a
    // later SetName() does not reach a notification that exists already.
    if (!ioSlot)
        ioSlot = qoMake<Notification>(iName);
    return ioSlot.Get();
}

/// Lets an area or a layout die after the frame: it may be the one whose notification is being handled.
template <class Companion>
void Dismiss(QoUnknownPtr<Companion>& ioCompanion) {
    // Detach() empties the slot before the request is made, so the owner no longer sees the
    // companion, and a second Dismiss() on the same slot does nothing.
    if (Companion* const companion = ioCompanion.Detach())
        companion->RequestDelayedDestruction();
}

} // namespace

QoManipulator::QoManipulator(const KryUnicodeString& iName, KryCommandMode /*iMode*/)
    : KryCommand(nullptr, iName), m_name(iName) {}

QoManipulator::QoManipulator(QoRepDisplayer* iParent, const KryUnicodeString& iName, KryCommandMode iMode)
    : QoManipulator(iName, iMode) {
    m_repDisplayer = qoMake<QoRepDisplayer>(iParent);
    // Remembered apart from the displayer, so that RepDisplayer() can make another after
    // DestroyRepDisplayer().
    m_viewer = m_repDisplayer->GetVuzViewer();
}

// The layout and area callbacks are bound to this object, so both have to be removed here, before
// the members go. The stylus editor needs m_viewer to unregister. The children are simply
// released: WillRemove() and its hook do not run for them.
QoManipulator::~QoManipulator() {
    DestroyRepDisplayer();
    ReleaseStylusDeviceEditor();
    QoManipulator::RemoveManipulatorLayout();
    RemoveGeometricalArea();
    m_children.Clear();
}

HRESULT QoManipulator::SetName(const KryUnicodeString& iName) {
    m_name = iName;
    return S_OK;
}

// States. Each change holds a reference of its own, since a listener may let go of the widget that it hears from.

HRESULT QoManipulator::Activate(int iMode, bool iNotify) {
    if (m_state == QoManipulatorState::Activated)
        return S_OK;
    const QoUnknownPtr<QoManipulator> self = qoRetain(this);
    // The hook gets iNotify by reference and may change it, so it has to run before the flag is
    // used for the children and the father. m_state changes only after both, so whatever they call
    // still reads the old state.
    const HRESULT hookResult = ActivateInternal(iMode, iNotify);
    if (m_autoManageChildren)
        SleepOnAllChids(iMode, iNotify);
    m_state = QoManipulatorState::Activated;
    // A failing hook costs only this notification. The state has changed by now, and the caller
    // still gets S_OK.
    if (SUCCEEDED(hookResult) && iNotify)
        NotifyFather(ActivatedNotification());
    return S_OK;
}

HRESULT QoManipulator::Preactivate(double iValue, bool iNotify) {
    if (m_state == QoManipulatorState::Preactivated)
        return S_OK;
    const QoUnknownPtr<QoManipulator> self = qoRetain(this);
    const HRESULT hookResult = PreactivateInternal(iValue, iNotify);
    m_state = QoManipulatorState::Preactivated;
    if (SUCCEEDED(hookResult) && iNotify)
        NotifyFather(PreActivatedNotification());
    return S_OK;
}

// A new manipulator starts out as Deactivated, so this does nothing until it has been in another
// state.
HRESULT QoManipulator::Desactivate(int iMode, bool iNotify) {
    if (m_state == QoManipulatorState::Deactivated)
        return S_OK;
    const QoUnknownPtr<QoManipulator> self = qoRetain(this);
    if (m_layout)
        m_layout->Disable();
    const HRESULT hookResult = DesactivateInternal(iMode, iNotify);
    if (m_autoManageChildren)
        DesactivateOnAllChids(iMode, iNotify);
    m_state = QoManipulatorState::Deactivated;
    if (SUCCEEDED(hookResult) && iNotify)
        NotifyFather(DeactivatedNotification());
    return S_OK;
}

HRESULT QoManipulator::Sleep(int iMode, bool iNotify) {
    if (m_state == QoManipulatorState::Sleeping)
        return S_OK;
    const QoUnknownPtr<QoManipulator> self = qoRetain(this);
    // m_state is still the state being left, so this test must stay ahead of the assignment below.
    // Going from Activated to Sleeping does not touch the layout.
    if (m_state == QoManipulatorState::Deactivated && m_layout)
        m_layout->Enable();
    const HRESULT hookResult = SleepInternal(iMode, iNotify);
    if (m_autoManageChildren)
        SleepOnAllChids(iMode, iNotify);
    m_state = QoManipulatorState::Sleeping;
    if (SUCCEEDED(hookResult) && iNotify)
        NotifyFather(SleepingNotification());
    return S_OK;
}

HRESULT QoManipulator::PreactivateDelegation(double iValue) {
    return Preactivate(iValue, true);
}

HRESULT QoManipulator::ActivateDelegation() {
    return Activate(kInteractiveMode, true);
}

HRESULT QoManipulator::SleepDelegation() {
    return Sleep(kInteractiveMode, true);
}

// Null is refused before anything changes. Otherwise the selected one is activated first, and the
// loop skips it if it is a child, since Sleep() would undo the activation at once.
HRESULT QoManipulator::SelectDelegation(QoManipulator* iSelected) {
    if (!iSelected)
        return E_FAIL;
    const QoUnknownPtr<QoManipulator> self = qoRetain(this);
    iSelected->Activate(kInteractiveMode, true);
    for (const QoUnknownPtr<QoManipulator>& child : Children()) {
        if (child != iSelected)
            child->Sleep(kInteractiveMode, true);
    }
    return S_OK;
}

// The copy made by Children() holds a reference to each child, so one that a listener removes
// during the loop still gets its call. A child already asleep returns at once.
void QoManipulator::SleepOnAllChids(int iMode, bool iNotify) {
    for (const QoUnknownPtr<QoManipulator>& child : Children())
        child->Sleep(iMode, iNotify);
}

void QoManipulator::DesactivateOnAllChids(int iMode, bool iNotify) {
    for (const QoUnknownPtr<QoManipulator>& child : Children())
        child->Desactivate(iMode, iNotify);
}

QoManipulatorActivatedNotification* QoManipulator::ActivatedNotification() {
    return NotificationIn(m_activatedNotification, m_name);
}

QoManipulatorPreactivatedNotification* QoManipulator::PreActivatedNotification() {
    return NotificationIn(m_preactivatedNotification, m_name);
}

QoManipulatorSleepingNotification* QoManipulator::SleepingNotification() {
    return NotificationIn(m_sleepingNotification, m_name);
}

QoManipulatorDeactivatedNotification* QoManipulator::DeactivatedNotification() {
    return NotificationIn(m_deactivatedNotification, m_name);
}

// Visibility

HRESULT QoManipulator::Display(int iMode) {
    if (m_visible)
        return S_OK;
    SetRepsVisibility(true);
    DisplayInternal(iMode);
    // Set after the hook but before the children, so a child's hook that asks its father gets the
    // new visibility.
    m_visible = true;
    for (const QoUnknownPtr<QoManipulator>& child : Children())
        child->Display(iMode);
    return S_OK;
}

HRESULT QoManipulator::Hide(int iMode) {
    if (!m_visible)
        return S_OK;
    SetRepsVisibility(false);
    HideInternal(iMode);
    m_visible = false;
    for (const QoUnknownPtr<QoManipulator>& child : Children())
        child->Hide(iMode);
    return S_OK;
}

HRESULT QoManipulator::SetRepsVisibility(bool iVisible) {
    // Asking through RepDisplayer() may create the displayer, so even hiding can bring one into
    // being.
    QoRepDisplayer* const displayer = RepDisplayer();
    return displayer ? displayer->SetAllRepsVisibility(iVisible) : E_FAIL;
}

// Children

HRESULT QoManipulator::Add(QoManipulator* iChild, bool iUpdate) {
    // The child is in the list before DidAdd() runs, so the area fitted there already counts it.
    if (!m_children.Add(iChild))
        return E_FAIL;
    DidAdd(iChild);
    return UpdateIf(iUpdate);
}

HRESULT QoManipulator::Remove(QoManipulator* iChild, bool iUpdate) {
    // Taken out of the list first, so that the area fitted below no longer counts it. The local
    // reference keeps it alive while the layout and the hook let go of it.
    QoUnknownPtr<QoManipulator> child = m_children.Take(iChild);
    if (!child)
        return E_FAIL;
    WillRemove(child.Get(), iUpdate);
    child.Reset();
    UpdateGeometricalAreaToTakeIntoAccountChildrenGeomArea();
    return UpdateIf(iUpdate);
}

HRESULT QoManipulator::RemoveAll(bool iUpdate) {
    // Takes children from the end until the list is empty. The list is read anew at each turn, so
    // a child added by a hook meanwhile is removed too.
    while (const QoUnknownPtr<QoManipulator> child = m_children.TakeLast())
        WillRemove(child.Get(), iUpdate);
    return UpdateIf(iUpdate);
}

HRESULT QoManipulator::DidAdd(QoManipulator* iChild) {
    if (!iChild)
        return E_FAIL;
    // The child's world pose so far is read as its pose in this manipulator. With this one at x =
    // 10 and the child put at x = 2 by SetPositionInFatherRef(), the child's world pose becomes x
    // = 12 while its m_fatherFromSelf stays at 2, so its FatherRefInWorld() gives 10. The move
    // comes before the layout and the area look at the child.
    iChild->ApplyTransfo(m_worldFromSelf, false);
    if (m_layout)
        m_layout->AddManipulator(iChild, true);
    if (iChild->ShouldBeIncludedInFatherGeomArea())
        FollowAreaOf(*iChild);
    DidAddInternal(iChild);
    return S_OK;
}

HRESULT QoManipulator::WillRemove(QoManipulator* iChild, bool iUpdate) {
    if (!iChild)
        return E_FAIL;
    if (m_layout)
        m_layout->RemoveManipulator(iChild, iUpdate);
    WillRemoveInternal(iChild);
    return S_OK;
}

QoManipulator* QoManipulator::Manip(const KryUnicodeString& iName) const {
    // Walks the list itself rather than a copy, since comparing names runs no hook or listener.
    for (const QoUnknownPtr<QoManipulator>& child : m_children) {
        if (child->m_name == iName)
            return child.Get();
    }
    return nullptr;
}

// Position

KryMathTransformation QoManipulator::FatherRefInWorld() const {
    return m_worldFromSelf * m_fatherFromSelf.Inverse();
}

KryMathTransformation QoManipulator::TransfoInWorld(const KryMathTransformation& iMotionInFather) const {
    return qoConjugateTransformation(iMotionInFather, FatherRefInWorld());
}

// A motion is converted on both sides, unlike a pose. If the father is turned by 90 degrees about
// z, so that its x axis lies along the world's y, a shift of 1 along the world's y becomes a shift
// of 1 along the father's x.
KryMathTransformation QoManipulator::TransfoInFatherRef(const KryMathTransformation& iMotionInWorld) const {
    const KryMathTransformation worldFromFather = FatherRefInWorld();
    return worldFromFather.Inverse() * iMotionInWorld * worldFromFather;
}

// Both outputs start as copies of their inputs, so a hook that writes nothing accepts what was
// asked. The result of the first hook is ignored; if the second fails, no member has changed yet.
HRESULT QoManipulator::SetPosition(const KryMathTransformation& iWorldFromSelf, bool iUpdate) {
    KryMathTransformation adjusted = iWorldFromSelf;
    WillSetPositionInternal(iWorldFromSelf, adjusted);
    KryMathTransformation accepted = adjusted;
    if (FAILED(SetPositionInternal(adjusted, accepted)))
        return E_FAIL;

    // Measured from the old pose, so it must precede the assignment below, and up to the granted
    // pose. If x = 5 is asked for at x = 3 and a hook allows 4, the children move by 1, not by 2.
    const KryMathTransformation motion = qoRelativeTransformation(m_worldFromSelf, accepted);
    m_worldFromSelf = accepted;
    ApplyTransfoOnChilds(motion);
    // Creates the area if there is none. A new area is placed from m_worldFromSelf, which
    // therefore has to be up to date by now.
    UpdateGeometricalAreaPosition(m_worldFromSelf);
    UpdateLayoutPosition(m_worldFromSelf);
    // Comes last, so that an Update() run from the hook finds the children, the area and the
    // layout in their new places.
    DidSetPositionInternal(m_worldFromSelf, iUpdate);
    return S_OK;
}

HRESULT QoManipulator::ApplyTransfo(const KryMathTransformation& iMotionInWorld, bool iUpdate) {
    // The motion is applied on the left, in world axes and about the world's origin: a quarter
    // turn about z takes a manipulator from x = 1 to y = 1 instead of turning it on the spot.
    return SetPosition(qoMakeIsometric(iMotionInWorld) * m_worldFromSelf, iUpdate);
}

HRESULT QoManipulator::ApplyTransfoOnChilds(const KryMathTransformation& iMotionInWorld) {
    for (const QoUnknownPtr<QoManipulator>& child : Children())
        child->ApplyTransfo(iMotionInWorld, false);
    return S_OK;
}

HRESULT QoManipulator::ApplyTransfoInFatherRef(const KryMathTransformation& iMotionInFather, bool iUpdate) {
    // ApplyTransfo() overwrites m_worldFromSelf, and the motion really made is measured from this
    // copy. If 5 is asked for and the hooks grant 3, m_fatherFromSelf moves by 3.
    const KryMathTransformation before = m_worldFromSelf;
    const HRESULT result = ApplyTransfo(TransfoInWorld(qoMakeIsometric(iMotionInFather)), iUpdate);
    if (FAILED(result))
        return result;
    // The hooks may have granted another motion than the one asked for.
    m_fatherFromSelf = TransfoInFatherRef(qoRelativeTransformation(before, m_worldFromSelf)) * m_fatherFromSelf;
    // Sent once both poses are up to date, since a father that follows this manipulator refits its
    // area in the handler.
    DispatchManipulatorEvent(PositionInFatherRefUpdatedEvent());
    return result;
}

HRESULT QoManipulator::SetPositionInFatherRef(const KryMathTransformation& iFatherFromSelf, bool /*iUpdate*/) {
    // The event raised on the way may lead a listener to drop the last reference, while the
    // members are still used below.
    const QoUnknownPtr<QoManipulator> self = qoRetain(this);
    const HRESULT result = ApplyTransfoInFatherRef(qoRelativeTransformation(m_fatherFromSelf, iFatherFromSelf), false);
    // Tests the member rather than calling RepDisplayer(), so that positioning does not create a
    // displayer.
    if (m_repDisplayer)
        qoSetBagRepMatrix(m_repDisplayer->GetLocalBagRep(true), iFatherFromSelf);
    // Replaces the product computed by ApplyTransfoInFatherRef() with the very matrix passed in,
    // including a scale that the motion has lost.
    m_fatherFromSelf = iFatherFromSelf;
    return result;
}

HRESULT QoManipulator::WillSetPositionInternal(const KryMathTransformation& iRequested,
                                               KryMathTransformation& oPosition) {
    oPosition = iRequested;
    return S_OK;
}

HRESULT QoManipulator::SetPositionInternal(const KryMathTransformation& iRequested, KryMathTransformation& oPosition) {
    oPosition = iRequested;
    return S_OK;
}

// The update that SetPosition() was asked for runs here, so an override that does not call this
// one drops it.
HRESULT QoManipulator::DidSetPositionInternal(const KryMathTransformation& /*iPosition*/, bool& ioUpdate) {
    UpdateIf(ioUpdate);
    return S_OK;
}

// Area

QoNRGeometricalArea* QoManipulator::GeometricalArea(bool iCreate) {
    if (!m_area && iCreate)
        SetGeometricalArea(CreateGeometricalArea().Get());
    return m_area.Get();
}

QoUnknownPtr<QoNRGeometricalArea> QoManipulator::CreateGeometricalArea() {
    return qoMake<QoNRGeometricalArea>(m_name + kAreaNameSuffix);
}

HRESULT QoManipulator::SetGeometricalArea(QoNRGeometricalArea* iArea) {
    if (!iArea || m_area == iArea)
        return E_FAIL;
    RemoveGeometricalArea();
    // Stored before the event at the end is raised, so a handler that asks for the area finds this
    // one instead of creating another.
    m_area = qoRetain(iArea);
    iArea->SetFather(this);
    iArea->SetPosition(m_worldFromSelf);
    m_areaCallback = AddAnalyseNotificationCB(iArea, QoGeomAreaUpdatedNotif::ClassName(),
                                              std::bind_front(&QoManipulator::OnGeomAreaUpdatedCB, this));
    // The callback is registered only after the area has been placed, so the installation is
    // announced here by hand.
    DidUpdateGeomArea(iArea);
    return S_OK;
}

HRESULT QoManipulator::RemoveGeometricalArea() {
    // The callback goes first, so that the area can no longer call back while it waits for its
    // end. The exchange forgets the identifier, so a second call does not remove it twice.
    RemoveAnalyseNotificationCB(std::exchange(m_areaCallback, kNoCallback));
    Dismiss(m_area);
    return S_OK;
}

HRESULT QoManipulator::UpdateGeometricalAreaPosition(const KryMathTransformation& iWorldFromSelf) {
    QoNRGeometricalArea* const area = GeometricalArea(true);
    return area ? area->SetPosition(iWorldFromSelf) : E_FAIL;
}

HRESULT QoManipulator::UpdateGeometricalAreaToTakeIntoAccountChildrenGeomArea() {
    QoNRGeometricalArea* const area = GeometricalArea(true);
    if (!area)
        return E_FAIL;
    // Both boxes are in this manipulator's frame, so they can be joined directly. A change of the
    // area's box raises GeomAreaUpdatedEvent, on which a father that follows this one refits in
    // turn, and so on up the tree.
    QoNRBox box = GetMinimumAreaBox();
    box.Union(ManipulatorsLayoutingBox(ManipList()));
    area->SetBox(box);
    return S_OK;
}

// Goes through the world because the manipulators need not be children. With this one at x = 10, a
// box from 11 to 13 in the world becomes 1 to 3 here. Null entries and those not included are
// skipped; if none is left, the result is a default box.
QoNRBox QoManipulator::ManipulatorsLayoutingBox(const KryListPtrQoManipulator& iManipulators) const {
    QoNRBox whole;
    for (QoManipulator* const manipulator : iManipulators) {
        if (!manipulator || !manipulator->ShouldBeIncludedInFatherGeomArea())
            continue;
        if (const QoNRGeometricalArea* const area = manipulator->GeometricalArea(true)) {
            QoNRBox part = area->BoxInWorld();
            part.Transform(m_worldFromSelf.Inverse());
            whole.Union(part);
        }
    }
    return whole;
}

// The length of the box's U vector, so it does not depend on how the box is turned: U = (3, 4, 0)
// gives 5. The area is created if need be, and 0 stands for having none.
double QoManipulator::LayoutWidth() {
    const QoNRGeometricalArea* const area = GeometricalArea(true);
    return area ? area->Box().U().Norm() : 0.0;
}

double QoManipulator::LayoutHeight() {
    const QoNRGeometricalArea* const area = GeometricalArea(true);
    return area ? area->Box().V().Norm() : 0.0;
}

// Only stores the flag. The father's box takes it into account the next time it is fitted.
HRESULT QoManipulator::SetShouldBeIncludedInFatherGeomArea(bool iIncluded) {
    if (m_includedInFatherArea == iIncluded)
        return E_FAIL;
    m_includedInFatherArea = iIncluded;
    return S_OK;
}

void QoManipulator::OnGeomAreaUpdatedCB(KryCommand* /*iSender*/, KryNotification* /*iNotification*/) {
    DidUpdateGeomArea(GeometricalArea(true));
}

void QoManipulator::DidUpdateGeomArea(QoNRGeometricalArea* iArea) {
    if (!iArea)
        return;
    // The hook runs before the event, so listeners find what the subclass did about the new area.
    DidUpdateGeomAreaInternal(iArea);
    DispatchManipulatorEvent(GeomAreaUpdatedEvent());
}

// Two events are needed, since a child can move within its father without a change of its box.
// When the father itself moves, its children go through ApplyTransfo(), which raises no position
// event, as their place in it stays the same.
void QoManipulator::FollowAreaOf(QoManipulator& ioChild) {
    const auto handler = qoMethodHandler(this, &QoManipulator::OnChildGeomAreaUpdatedCB);
    ioChild.AddHandler(GeomAreaUpdatedEvent(), handler.Get(), kWidgetHandlerOption);
    ioChild.AddHandler(PositionInFatherRefUpdatedEvent(), handler.Get(), kWidgetHandlerOption);
    UpdateGeometricalAreaToTakeIntoAccountChildrenGeomArea();
}

void QoManipulator::OnChildGeomAreaUpdatedCB() {
    UpdateGeometricalAreaToTakeIntoAccountChildrenGeomArea();
}

// Layout

HRESULT QoManipulator::SetManipulatorLayout(QoManipulatorLayout* iLayout) {
    if (!iLayout || m_layout == iLayout)
        return E_FAIL;
    RemoveManipulatorLayout();
    // RemoveManipulatorLayout() is virtual, and an override may keep the layout. The new one is
    // then refused before it has been touched.
    if (m_layout)
        return E_FAIL;

    m_layout = qoRetain(iLayout);
    iLayout->SetPosition(m_worldFromSelf);
    iLayout->SetFather(this);
    m_layoutCallback = AddAnalyseNotificationCB(iLayout, QoLayoutUpdatedNotif::ClassName(),
                                                std::bind_front(&QoManipulator::OnLayoutUpdatedCB, this));
    // The children are handed over once the layout has its position, its father and its callback.
    AddAllChildsToLayout(iLayout);
    // Sleep() enables a layout only when it leaves Deactivated, so one installed on a manipulator
    // already asleep has to be enabled here.
    if (m_state == QoManipulatorState::Sleeping)
        iLayout->Enable();
    return S_OK;
}

HRESULT QoManipulator::RemoveManipulatorLayout() {
    // Same order as for the area: the callback is removed first, then the layout is dismissed.
    // Calling this without a layout is allowed, as the destructor does.
    RemoveAnalyseNotificationCB(std::exchange(m_layoutCallback, kNoCallback));
    Dismiss(m_layout);
    return S_OK;
}

HRESULT QoManipulator::UpdateLayoutPosition(const KryMathTransformation& iWorldFromSelf) {
    if (m_layout)
        m_layout->SetPosition(iWorldFromSelf);
    return S_OK;
}

HRESULT QoManipulator::AddAllChildsToLayout(QoManipulatorLayout* ioLayout) const {
    return ioLayout ? ioLayout->AddManipulators(ManipList(), true) : E_FAIL;
}

void QoManipulator::OnLayoutUpdatedCB(KryCommand* /*iSender*/, KryNotification* /*iNotification*/) {
    // Passes on the installed layout rather than the sender.
    DidUpdateLayout(m_layout.Get());
}

// Events

KryBexEvent* QoManipulator::GeomAreaUpdatedEvent() {
    // Created once, on the first call, and shared by all manipulators, so handlers are registered
    // and events raised with the same pointer.
    static KryBexEvent* const event = NewWidgetEvent<QoManipulator>("GeomAreaUpdatedEvent");
    return event;
}

KryBexEvent* QoManipulator::PositionInFatherRefUpdatedEvent() {
    static KryBexEvent* const event = NewWidgetEvent<QoManipulator>("PositionInFatherRefUpdatedEvent");
    return event;
}

KryBexEventFactory* QoManipulator::GetEventFactory() {
    // A local static, so the factory exists whenever the first event is made, even during the
    // initialization of other statics.
    static KryBexEventFactory factory;
    return &factory;
}

int QoManipulator::AddHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption) {
    // Made for the first handler, so a manipulator that nobody listens to carries just a null
    // pointer.
    if (!m_handlers)
        m_handlers = std::make_unique<KryBexEventHandlersSupport>();
    return m_handlers->AddHandler(iEvent, iHandler, iOption);
}

int QoManipulator::RemoveHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
    return m_handlers ? m_handlers->RemoveHandler(iEvent, iHandler) : 0;
}

int QoManipulator::Dispatch(KryBexEventArgs* iArgs) {
    if (!iArgs)
        return 0;
    // Having no handlers counts as success, hence 1; 0 is kept for null arguments and for what the
    // dispatch itself reports.
    return m_handlers ? KryBexSingleEventPathBuilder(*m_handlers).Dispatch(this, iArgs) : 1;
}

void QoManipulator::DispatchManipulatorEvent(KryBexEvent* iEvent, const KryUnicodeString& iWidgetName) {
    if (!iEvent)
        return;
    const auto args = qoMake<QoManipulatorEventArgs>(iEvent, iWidgetName);
    QO_CHECK_AS(Dispatch(args.Get()), "Dispatch(pEventArgs)");
}

// Reps and stylus

QoRepDisplayer* QoManipulator::RepDisplayer() {
    // m_viewer is weak and is set only by the constructor that takes a parent. Once the viewer is
    // gone, no new displayer is made, but an existing one is still returned.
    if (!m_repDisplayer && m_viewer)
        m_repDisplayer = qoMake<QoRepDisplayer>(m_viewer.Get());
    return m_repDisplayer.Get();
}

// Not final: the next RepDisplayer() makes a new displayer as long as the viewer lives.
void QoManipulator::DestroyRepDisplayer() {
    m_repDisplayer.Reset();
}

void QoManipulator::ReleaseStylusDeviceEditor() {
    // The device is told while m_stylusEditor still holds the editor, since its pointer identifies
    // what to remove. Without a stylus device the editor is just released.
    if (VisStylusDevice* const stylus = qoStylusOf(m_viewer.Get()); stylus && m_stylusEditor)
        stylus->RemoveDeviceEditor(m_stylusEditor.Get());
    m_stylusEditor.Reset();
}
