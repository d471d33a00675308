#pragma once

#include "platform/cmdkit/KryCommand.h"
#include "platform/uitools/KryBexEventFactory.h"
#include "platform/uitools/KryBexEventHandlersSupport.h"
#include "widgets/manipulators/QoManipulatorEventArgs.h"
#include "widgets/manipulators/QoManipulatorList.h"
#include "widgets/manipulators/QoManipulatorNotification.h"
#include "widgets/manipulators/QoNRBox.h"

#include <cstdint>
#include <memory>

class KryVuzViewer;
class QoIStylusDeviceEditor;
class QoManipulatorLayout;
class QoNRGeometricalArea;
class QoRepDisplayer;

enum class QoManipulatorState : std::uint32_t {
    Activated = 1,
    Preactivated = 2,
    Deactivated = 3,
    Sleeping = 4, ///< ready for the user, who is not acting on it
};

/// Base of every 3D widget: a node of a tree, with a state, a pose, an area for picking and layout, and reps.
///
/// Its changes of state are sent to its command father, which Add() does not set: whoever creates a child does.
/// "The world" is the frame in which the root of the tree is placed. Subclasses put their behaviour into the
/// ...Internal hooks. Raw pointers that it returns carry no reference.
class PELORN_EXPORT QoManipulator : public KryCommand {
    QO_DECLARE_CLASS(QoManipulator, KryCommand)

public:
    /// @{
    /// The modes that widgets pass to the state and display operations, which hand them on without reading them.
    static constexpr int kPlainMode = 0;
    static constexpr int kInteractiveMode = 1;
    /// @}

    /// The option with which widgets and layouts listen to other widgets.
    static constexpr int kWidgetHandlerOption = 0;

    /// Without a rep displayer. The command mode is not used.
    QoManipulator(const KryUnicodeString& iName, KryCommandMode iMode);
    /// With a rep displayer under `iParent`; under a null parent it has no bags.
    QoManipulator(QoRepDisplayer* iParent, const KryUnicodeString& iName, KryCommandMode iMode);
    QoManipulator(const QoManipulator&) = delete;
    QoManipulator& operator=(const QoManipulator&) = delete;
    ~QoManipulator() override;

    KryUnicodeString Name() const { return m_name; }
    virtual HRESULT SetName(const KryUnicodeString& iName);

    /// Rebuilds the content. Operations with an `iUpdate` argument run it on request.
    virtual HRESULT Update() { return S_OK; }
    /// The box that the area covers whatever the children, in this manipulator's frame.
    virtual QoNRBox GetMinimumAreaBox() const { return {}; }
    virtual bool AutoManageActivationBehavior() const { return true; }

    /// @name States
    /// A change runs its hook, is passed on to the children and is then sent to the command father, unless `iNotify` is
    /// false or the hook fails. Asking for the present state does nothing.
    /// @{
    QoManipulatorState State() const { return m_state; }
    /// Puts the children to sleep.
    HRESULT Activate(int iMode, bool iNotify);
    /// Leaves the children alone.
    HRESULT Preactivate(double iValue, bool iNotify);
    /// Disables the layout.
    HRESULT Desactivate(int iMode, bool iNotify);
    /// Enables the layout when the manipulator was deactivated.
    HRESULT Sleep(int iMode, bool iNotify);

    virtual HRESULT PreactivateDelegation(double iValue);
    virtual HRESULT ActivateDelegation();
    virtual HRESULT SleepDelegation();
    /// Activates a manipulator, which need not be a child, and puts all other children to sleep.
    virtual HRESULT SelectDelegation(QoManipulator* iSelected);

    /// Whether changes of state are passed on to the children; true at first.
    bool& GetShouldAutoManageChildState() { return m_autoManageChildren; }

    QoManipulatorActivatedNotification* ActivatedNotification();
    QoManipulatorPreactivatedNotification* PreActivatedNotification();
    QoManipulatorSleepingNotification* SleepingNotification();
    QoManipulatorDeactivatedNotification* DeactivatedNotification();
    /// @}

    /// @name Visibility
    /// A change reaches the reps and the children; asking for the present visibility reaches neither.
    /// @{
    bool IsVisible() const { return m_visible; }
    HRESULT Display(int iMode);
    HRESULT Hide(int iMode);
    /// @}

    /// @name Children
    /// @{
    /// Takes a reference, and takes the child's present position as relative to this manipulator.
    /// E_FAIL for null and for a child.
    HRESULT Add(QoManipulator* iChild, bool iUpdate);
    /// E_FAIL for a stranger.
    HRESULT Remove(QoManipulator* iChild, bool iUpdate);
    /// Unlike Remove(), leaves the area as it is.
    HRESULT RemoveAll(bool iUpdate);
    /// The work of Add() and Remove() on a child, without changing the list of children.
    HRESULT DidAdd(QoManipulator* iChild);
    HRESULT WillRemove(QoManipulator* iChild, bool iUpdate);

    /// The first child of that name, or null.
    QoManipulator* Manip(const KryUnicodeString& iName) const;
    KryListPtrQoManipulator ManipList() const { return m_children.Pointers(); }
    int NbManips() const { return m_children.Size(); }
    /// @}

    /// @name Position
    /// Children move along. Motions lose their scale.
    /// @{
    KryMathTransformation Position() const { return m_worldFromSelf; }
    KryMathTransformation PositionInFatherRef() const { return m_fatherFromSelf; }
    /// The father's frame as these two imply it.
    KryMathTransformation FatherRefInWorld() const;
    KryMathTransformation TransfoInWorld(const KryMathTransformation& iMotionInFather) const;
    KryMathTransformation TransfoInFatherRef(const KryMathTransformation& iMotionInWorld) const;

    /// Leaves PositionInFatherRef() and the reps alone. E_FAIL when SetPositionInternal() refuses.
    HRESULT SetPosition(const KryMathTransformation& iWorldFromSelf, bool iUpdate);
    HRESULT ApplyTransfo(const KryMathTransformation& iMotionInWorld, bool iUpdate);
    HRESULT ApplyTransfoOnChilds(const KryMathTransformation& iMotionInWorld);
    HRESULT ApplyTransfoInFatherRef(const KryMathTransformation& iMotionInFather, bool iUpdate);
    /// The only one of these that moves the reps too. It never runs Update(), whatever the flag.
    HRESULT SetPositionInFatherRef(const KryMathTransformation& iFatherFromSelf, bool iUpdate);
    /// @}

    /// @name Area
    /// @{
    QoNRGeometricalArea* GeometricalArea(bool iCreate);
    /// Takes a reference. E_FAIL for null and for the installed area.
    HRESULT SetGeometricalArea(QoNRGeometricalArea* iArea);
    HRESULT RemoveGeometricalArea();
    HRESULT UpdateGeometricalAreaPosition(const KryMathTransformation& iWorldFromSelf);
    /// Fits the area to the minimum box and the areas of the children that are included in it.
    virtual HRESULT UpdateGeometricalAreaToTakeIntoAccountChildrenGeomArea();
    /// The box around the areas of those of the manipulators that are included in their father's, in this one's frame.
    QoNRBox ManipulatorsLayoutingBox(const KryListPtrQoManipulator& iManipulators) const;

    /// The size of the area's box.
    double LayoutWidth();
    double LayoutHeight();

    bool ShouldBeIncludedInFatherGeomArea() const { return m_includedInFatherArea; }
    /// A father follows the changes of a child only if it was included when it was added. E_FAIL when unchanged.
    HRESULT SetShouldBeIncludedInFatherGeomArea(bool iIncluded);
    /// @}

    /// @name Layout
    /// @{
    virtual QoManipulatorLayout* ManipulatorLayout() const { return m_layout.Get(); }
    /// Takes a reference. E_FAIL for null and for the installed layout.
    HRESULT SetManipulatorLayout(QoManipulatorLayout* iLayout);
    virtual HRESULT RemoveManipulatorLayout();
    HRESULT UpdateLayoutPosition(const KryMathTransformation& iWorldFromSelf);
    HRESULT AddAllChildsToLayout(QoManipulatorLayout* ioLayout) const;
    /// @}

    /// @name Events
    /// All carry QoManipulatorEventArgs. The three operations answer non-zero for success.
    /// @{
    /// An area was installed, or its box has changed.
    static KryBexEvent* GeomAreaUpdatedEvent();
    static KryBexEvent* PositionInFatherRefUpdatedEvent();
    static KryBexEventFactory* GetEventFactory();

    virtual int AddHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption);
    virtual int RemoveHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler);
    virtual int Dispatch(KryBexEventArgs* iArgs);
    /// Raises an event under this manipulator's name.
    void DispatchManipulatorEvent(KryBexEvent* iEvent) { DispatchManipulatorEvent(iEvent, m_name); }
    /// @}

    /// When there is none, makes a root displayer on the viewer of the constructor's parent; null without that viewer.
    QoRepDisplayer* RepDisplayer();
    void DestroyRepDisplayer();

protected:
    virtual QoUnknownPtr<QoNRGeometricalArea> CreateGeometricalArea();
    virtual void OnGeomAreaUpdatedCB(KryCommand* iSender, KryNotification* iNotification);
    virtual void DidUpdateGeomAreaInternal(QoNRGeometricalArea* /*iArea*/) {}

    /// @{
    /// Each may change the position asked for; only the second may refuse it, by failing.
    virtual HRESULT WillSetPositionInternal(const KryMathTransformation& iRequested, KryMathTransformation& oPosition);
    virtual HRESULT SetPositionInternal(const KryMathTransformation& iRequested, KryMathTransformation& oPosition);
    /// @}
    virtual HRESULT DidSetPositionInternal(const KryMathTransformation& iPosition, bool& ioUpdate);

    virtual HRESULT DisplayInternal(int /*iMode*/) { return S_OK; }
    virtual HRESULT HideInternal(int /*iMode*/) { return S_OK; }

    /// @{
    /// Run while State() is still the old one. Clearing `ioNotify` silences this manipulator and its children; failing
    /// silences only this one. Neither stops the change.
    virtual HRESULT PreactivateInternal(double /*iValue*/, bool& /*ioNotify*/) { return S_OK; }
    virtual HRESULT ActivateInternal(int /*iMode*/, bool& /*ioNotify*/) { return S_OK; }
    virtual HRESULT DesactivateInternal(int /*iMode*/, bool& /*ioNotify*/) { return S_OK; }
    virtual HRESULT SleepInternal(int /*iMode*/, bool& /*ioNotify*/) { return S_OK; }
    /// @}

    virtual HRESULT DidAddInternal(QoManipulator* /*iChild*/) { return S_OK; }
    virtual HRESULT WillRemoveInternal(QoManipulator* /*iChild*/) { return S_OK; }

    virtual void OnLayoutUpdatedCB(KryCommand* iSender, KryNotification* iNotification);
    virtual void DidUpdateLayoutInternal(QoManipulatorLayout* /*iLayout*/) {}

    void DidUpdateGeomArea(QoNRGeometricalArea* iArea);
    void DidUpdateLayout(QoManipulatorLayout* iLayout) { DidUpdateLayoutInternal(iLayout); }

    void SleepOnAllChids(int iMode, bool iNotify);
    void DesactivateOnAllChids(int iMode, bool iNotify);

    /// A widget event of the class `Owner`, for its accessor to keep in a static.
    template <class Owner>
    static KryBexEvent* NewWidgetEvent(const char* iName) {
        return GetEventFactory()->NewEvent<QoManipulatorEventArgs, Owner>(iName);
    }
    /// Raises an event that is about another widget.
    void DispatchManipulatorEvent(KryBexEvent* iEvent, const KryUnicodeString& iWidgetName);

    /// For the root of a tree, which makes its own displayer.
    void SetRepDisplayer(QoUnknownPtr<QoRepDisplayer> iDisplayer) { m_repDisplayer = std::move(iDisplayer); }
    /// Shows or hides everything in the displayer, whatever IsVisible() says. E_FAIL without displayer or bags.
    HRESULT SetRepsVisibility(bool iVisible);

    /// @{
    /// An editor that the subclass has registered with the viewer's stylus device. One that is still here when the
    /// manipulator dies is unregistered.
    QoIStylusDeviceEditor* StylusDeviceEditor() const { return m_stylusEditor.Get(); }
    void SetStylusDeviceEditor(QoUnknownPtr<QoIStylusDeviceEditor> iEditor) { m_stylusEditor = std::move(iEditor); }
    /// @}

private:
    /// A copy, since a child's listeners may add and remove children.
    QoManipulatorList Children() const { return m_children; }
    void FollowAreaOf(QoManipulator& ioChild);
    /// A child's area or its place in this manipulator has changed.
    void OnChildGeomAreaUpdatedCB();
    void NotifyFather(KryNotification* iNotification) { SendNotification(GetFather(), iNotification); }
    HRESULT UpdateIf(bool iUpdate) { return iUpdate ? Update() : S_OK; }
    void ReleaseStylusDeviceEditor();

    KryUnicodeString m_name;
    QoManipulatorState m_state = QoManipulatorState::Deactivated;
    bool m_visible = true;
    KryMathTransformation m_worldFromSelf;
    KryMathTransformation m_fatherFromSelf;

    QoManipulatorList m_children;
    bool m_includedInFatherArea = true;
    bool m_autoManageChildren = true;

    QoUnknownPtr<QoNRGeometricalArea> m_area;
    KryCallbackId m_areaCallback = kNoCallback;
    QoUnknownPtr<QoManipulatorLayout> m_layout;
    KryCallbackId m_layoutCallback = kNoCallback;

    QoWeakPtr<KryVuzViewer> m_viewer;
    QoUnknownPtr<QoRepDisplayer> m_repDisplayer;
    QoUnknownPtr<QoIStylusDeviceEditor> m_stylusEditor;

    QoUnknownPtr<QoManipulatorActivatedNotification> m_activatedNotification;
    QoUnknownPtr<QoManipulatorPreactivatedNotification> m_preactivatedNotification;
    QoUnknownPtr<QoManipulatorSleepingNotification> m_sleepingNotification;
    QoUnknownPtr<QoManipulatorDeactivatedNotification> m_deactivatedNotification;
    std::unique_ptr<KryBexEventHandlersSupport> m_handlers;
};
