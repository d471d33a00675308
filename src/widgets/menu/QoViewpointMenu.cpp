/*
 * Keeps parallel lists of entry names and data and turns them into a left-hand widget with a title
 * header above a stack of buttons. Going to sleep is what shows the menu: it installs a stylus
 * editor, creates the buttons still lacking and registers them as the editor's targets.
 * Deactivation hides the menu and drops the editor, but keeps the buttons. Header and body are
 * looked up by key and created on demand, and an area change in either one places both again. A
 * highlighted button ends up as the menu's own activation event.
 */
#include "widgets/menu/QoViewpointMenu.h"

#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisStylusDevice.h"
#include "widgets/QoWidgetSurroundings.h"
#include "widgets/manipulators/QoNRGeometricalArea.h"
#include "widgets/manipulators/QoNRRepManipulator.h"
#include "widgets/manipulators/QoNRStackManipulator.h"
#include "widgets/menu/KryNRStylusDeviceSmartMenuEditor.h"
#include "widgets/menu/QoViewpointMenuButton.h"
#include "widgets/reps/QoBagRepMatrix.h"
#include "widgets/reps/QoRepDisplayer.h"
#include "widgets/reps/QoSUI2DTextRep.h"

namespace {

constexpr const char* kHeaderKey = "HeaderManipulatorKey";
constexpr const char* kBodyKey = "BodyManipulatorKey";

constexpr float kTitleHeight = 8.0F;
constexpr double kHeaderToBodyGap = 5.0;
constexpr double kItemSpacing = 2.0;
constexpr double kItemMinWidth = 160.0;
constexpr int kBodyAlignment = 1;
/// How many times its own size the body reaches out for an approaching pointer.
constexpr double kApproachScale = 40.0;

constexpr QoAtomicID kPressButton = QoHeadsetIDs::kRight.triggerButton;
/// The pointer lies ahead of its controller.
constexpr KryMathVector kPointerInController{0.0, 0.0, -40.0};

constexpr const char* kGripKeyPrefix = "trackerUI_Button";
constexpr const char* kGripLabelName = "TextHey";
constexpr double kRightGripLabelX = -10.0;
constexpr double kLeftGripLabelX = -110.0;

void MakeWhite(QoSUI2DTextRep& ioText) {
    const QoRepColor white;
    ioText.SetColor(white.red, white.green, white.blue, white.alpha, true);
}

double GripLabelX(unsigned int iGrip) {
    if (iGrip == QoHeadsetIDs::kRight.gripButton)
        return kRightGripLabelX;
    return iGrip == QoHeadsetIDs::kLeft.gripButton ? kLeftGripLabelX : 0.0;
}

} // namespace

QoViewpointMenu::QoViewpointMenu(const KryUnicodeString& iName, KryVuzViewer* iViewer, KryCommandMode iMode)
    : QoManipulator(iName, iMode), m_menuViewer(qoWeakViewer(iViewer)) {
    SetRepDisplayer(qoMake<QoRepDisplayer>(QoRepAttachId::LeftHand, iViewer));
}

QoViewpointMenu::~QoViewpointMenu() {
    // Also withdraws the editor from the stylus device, which would otherwise still have it
    // registered after the menu is gone.
    DestroyBody();
}

KryBexEvent* QoViewpointMenu::ItemActivatedEvent() {
    // Created on the first call and shared by all menus, so handlers can be attached by this
    // pointer before any item is used.
    static KryBexEvent* const event = NewWidgetEvent<QoViewpointMenu>("ItemActivatedEvent");
    return event;
}

void QoViewpointMenu::OnButtonSelectedEvent(KryBaseUnknown* /*iSender*/, QoManipulatorEventArgs* iArgs) {
    DispatchManipulatorEvent(ItemActivatedEvent(), iArgs->Name());
}

// Showing and hiding

HRESULT QoViewpointMenu::SleepInternal(int /*iMode*/, bool& /*ioNotify*/) {
    QoManipulator* const body = Body();
    // Has to come before the loop, since registering a target does nothing without an editor. When
    // there is no stylus, the buttons are still built and shown.
    AddSmartMenuEditor(body);
    // These lists count from 1.
    for (int position = 1; position <= m_names.Size(); ++position) {
        const KryUnicodeString name = m_names[position].Utf8();
        // Fails for a name that already has a button, which is how later shows reuse the old ones.
        // Entries A, B, A give two buttons, and the data of the second A is not used.
        AddBodyItem(name, m_data[position].Utf8());
        // The editor is new, and does not know the buttons of earlier shows.
        AddInternalToSmartMenuEditor(body->Manip(name));
    }
    body->Sleep(kInteractiveMode, true);
    Display(kPlainMode);
    return S_OK;
}

HRESULT QoViewpointMenu::DesactivateInternal(int iMode, bool& /*ioNotify*/) {
    Hide(kPlainMode);
    // The editor's target list goes with it, so the next show has to register each button again.
    RemoveSmartMenuEditor();
    Body()->Desactivate(iMode, true);
    return S_OK;
}

// Entries

void QoViewpointMenu::AddVP(const KryString& iName, const KryString& iData) {
    m_names.Append(iName);
    m_data.Append(iData);
}

void QoViewpointMenu::RemoveVP(const KryString& iName) {
    // The position at which the name was found also selects the data to remove, which keeps the
    // two lists parallel. A button that was already built is taken out by RemoveBodyItem(), not
    // here.
    m_data.RemovePosition(m_names.RemoveValue(iName));
}

void QoViewpointMenu::ModifyVP(const KryString& iName, const KryString& iNewName) {
    // Position 0 means that the name is not in the list. Only the list changes; buttons are made
    // from it when the menu next goes to sleep.
    if (const int position = m_names.Locate(iName))
        m_names[position] = iNewName;
}

// Appends to the present entries and does not replace them. Three names with two data give the
// third an empty datum, and data beyond the last name are ignored.
void QoViewpointMenu::SetVPData(const KryListValKryString& iNames, const KryListValKryString& iData) {
    for (int position = 1; position <= iNames.Size(); ++position)
        AddVP(iNames[position], position <= iData.Size() ? iData[position] : KryString());
}

// Appends as well, so the caller passes empty lists to get just the menu's entries.
void QoViewpointMenu::GetVPData(KryListValKryString& oNames, KryListValKryString& oData) const {
    for (const KryString& name : m_names)
        oNames.Append(name);
    for (const KryString& data : m_data)
        oData.Append(data);
}

// Parts

void QoViewpointMenu::SetTitle(const KryUnicodeString& iTitle) {
    if (iTitle == m_title)
        return;
    m_title = iTitle;
    // Called for its side effect: it creates the header, or writes m_title into the existing one.
    Header();
}

void QoViewpointMenu::SetOffsetTransfoInLocalRef(const KryMathTransformation& iHandFromMenu) {
    // Kept because AddSmartMenuEditor() copies it into each new editor. Set it before the menu is
    // shown, so that the drawn menu and the editor's hit tests use the same frame.
    m_handFromMenu = iHandFromMenu;
    if (QoRepDisplayer* const displayer = RepDisplayer())
        qoSetBagRepMatrix(displayer->GetLocalBagRep(true), iHandFromMenu);
}

HRESULT QoViewpointMenu::AddBodyItem(const KryUnicodeString& iName, const KryUnicodeString& iData) {
    QoManipulator* const body = Body();
    // The name is the key in the body, so it has to be unique there.
    if (body->Manip(iName))
        return E_FAIL;
    const auto item = qoMake<QoViewpointMenuButton>(body->RepDisplayer(), iName, iData,
                                                    static_cast<int>(KryNRStylusDeviceSmartMenuEditor::kPointerTracker),
                                                    static_cast<int>(kPressButton), QoViewpointButton::Kind::MenuItem);
    item->SetFather(this);
    item->Sleep(kPlainMode, true);
    // Highlighting a button is what raises the menu's ItemActivatedEvent, by way of
    // OnButtonSelectedEvent().
    item->AddHandler(QoUIControl::ControlNormalHighlightedEvent(),
                     qoMethodHandler(this, &QoViewpointMenu::OnButtonSelectedEvent).Get(), kWidgetHandlerOption);
    item->Content(true)->SetMinWidth(kItemMinWidth);
    const HRESULT result = body->Add(item.Get(), false);
    // Has an effect only while the menu is shown. For a button added to a hidden menu,
    // SleepInternal() does the registration.
    AddInternalToSmartMenuEditor(item.Get());
    return result;
}

HRESULT QoViewpointMenu::RemoveBodyItem(const KryUnicodeString& iName) {
    QoManipulator* const body = Body();
    // Retained because the body may hold the last reference, and the editor still has to be told
    // which item left.
    const QoUnknownPtr<QoManipulator> item = qoRetain(body->Manip(iName));
    const HRESULT result = body->Remove(item.Get(), true);
    RemoveInternalToSmartMenuEditor(item.Get());
    return result;
}

QoNRRepManipulator* QoViewpointMenu::Header() {
    auto* header = dynamic_cast<QoNRRepManipulator*>(Manip(kHeaderKey));
    if (!header)
        header = CreateHeader();
    // The rep is missing if the displayer refused it in CreateHeader(), hence the test.
    if (auto* const text = dynamic_cast<QoSUI2DTextRep*>(header->Rep(kHeaderKey)))
        text->SetText(m_title, true);
    return header;
}

QoNRRepManipulator* QoViewpointMenu::CreateHeader() {
    KryRepOwner<QoSUI2DTextRep> text = qoMakeTitleRep(m_title, kTitleHeight);
    MakeWhite(*text);

    const auto header = qoMake<QoNRRepManipulator>(RepDisplayer(), kHeaderKey, KryCommandMode::Undefined);
    header->SetFather(this);
    // Set before the handler is attached. Otherwise this change would run UpdateLayout(), whose
    // Header() would not find the unfinished header by its key and would start another one.
    header->GeometricalArea(true)->SetBox(qoTitleBox(*text));
    // Ownership passes to the displayer only on success; a refused rep stays with the local owner.
    if (SUCCEEDED(header->AddRep(kHeaderKey, text.Get())))
        text.Release();
    header->AddHandler(GeomAreaUpdatedEvent(),
                       qoMethodHandler(this, &QoViewpointMenu::OnHeaderGeomAreaUpdatedEvent).Get(),
                       kWidgetHandlerOption);
    Add(header.Get(), false);
    return header.Get();
}

QoNRStackManipulator* QoViewpointMenu::Body() {
    auto* const body = dynamic_cast<QoNRStackManipulator*>(Manip(kBodyKey));
    return body ? body : CreateBody();
}

QoNRStackManipulator* QoViewpointMenu::CreateBody() {
    // The negative Y direction stacks the entries downwards in the order in which they were added.
    const auto body = qoMake<QoNRStackManipulator>(RepDisplayer(), kBodyKey, kItemSpacing, -kAxisY, kBodyAlignment);
    Add(body.Get(), false);
    body->SetFather(this);
    body->GeometricalArea(true)->SetScaleFactors(kApproachScale, kApproachScale, kApproachScale);
    // From here on, adding or resizing a button can change the body's area and so place header and
    // body again.
    body->AddHandler(GeomAreaUpdatedEvent(), qoMethodHandler(this, &QoViewpointMenu::OnBodyGeomAreaUpdatedEvent).Get(),
                     kWidgetHandlerOption);
    return body.Get();
}

HRESULT QoViewpointMenu::DestroyBody() {
    // The editor goes first, because the body is its served manipulator and the buttons are its
    // targets.
    RemoveSmartMenuEditor();
    return Remove(Manip(kBodyKey), false);
}

HRESULT QoViewpointMenu::UpdateLayout() {
    QoManipulator* const header = Header();
    header->SetPositionInFatherRef(KryMathTransformation(), true);
    // The header sits at the menu's origin, so a header 8 high puts the body at Y = -13.
    const double drop = header->LayoutHeight() + kHeaderToBodyGap;
    return Body()->SetPositionInFatherRef(KryMathTransformation::Translation(-kAxisY * drop), true);
}

void QoViewpointMenu::OnHeaderGeomAreaUpdatedEvent() {
    UpdateLayout();
}

void QoViewpointMenu::OnBodyGeomAreaUpdatedEvent() {
    UpdateLayout();
}

// The editor

KryNRStylusDeviceSmartMenuEditor* QoViewpointMenu::SmartMenuEditor() const {
    return dynamic_cast<KryNRStylusDeviceSmartMenuEditor*>(StylusDeviceEditor());
}

void QoViewpointMenu::AddSmartMenuEditor(QoManipulator* iServed) {
    VisStylusDevice* const stylus = qoStylusOf(m_menuViewer.Get());
    // An editor that is already there is kept, so going to sleep twice does not register a second
    // one with the stylus.
    if (!stylus || StylusDeviceEditor())
        return;
    const auto editor = qoMake<KryNRStylusDeviceSmartMenuEditor>(this, stylus->GetQoStylusDevice(), m_menuViewer.Get());
    SetStylusDeviceEditor(editor);
    stylus->AddDeviceEditor(editor.Get());

    editor->SetMenuOffset(m_handFromMenu);
    editor->SetPointerOffset(KryMathTransformation::Translation(kPointerInController));
    editor->SetMoveOverEntity(NULL_var);
    // RemoveSmartMenuEditor() reads the same MoveOverEntity() to withdraw this recognizer, so the
    // entity must not change in between.
    editor->AddMoveOverGestureRecognizer(editor->MoveOverEntity());
    editor->AddButtonGestureRecognizer(kPressButton);
    editor->SetServedManipulator(iServed);
}

void QoViewpointMenu::RemoveSmartMenuEditor() {
    KryNRStylusDeviceSmartMenuEditor* const editor = SmartMenuEditor();
    if (!editor)
        return;
    // The stylus may have gone with the viewer; the remaining steps are still needed then.
    if (VisStylusDevice* const stylus = qoStylusOf(m_menuViewer.Get()))
        stylus->RemoveDeviceEditor(editor);
    editor->RemoveMoveOverGestureRecognizer(editor->MoveOverEntity());
    // Comes last, since it may drop the last reference to the editor that the lines above use.
    SetStylusDeviceEditor(nullptr);
}

void QoViewpointMenu::AddInternalToSmartMenuEditor(QoManipulator* iItem) {
    // The item may be null, as when a lookup by name fails: AddTarget() refuses null, and also a
    // target it already has.
    if (KryNRStylusDeviceSmartMenuEditor* const editor = SmartMenuEditor())
        editor->AddTarget(iItem);
}

void QoViewpointMenu::RemoveInternalToSmartMenuEditor(QoManipulator* iItem) {
    if (KryNRStylusDeviceSmartMenuEditor* const editor = SmartMenuEditor())
        editor->RemoveTarget(iItem);
}

// Labels on the controllers

HRESULT QoViewpointMenu::DisplayGripName(unsigned int iGrip, const KryUnicodeString& iName,
                                         const QoIDeviceHandle_var& iDevice) {
    const bool leftAnchored = iGrip == QoHeadsetIDs::kLeft.gripButton;
    auto owner = KryMakeRep<QoSUI2DTextRep>(KryUnicodeString(), KryUnicodeString(), leftAnchored);
    // A shift along X is not affected by the turn about X that AddGripRep() applies afterwards.
    qoApplyTransformationToBagRep(owner.Get(), KryMathTransformation::Translation(kAxisX * GripLabelX(iGrip)));
    if (FAILED(AddGripRep(iGrip, owner.Get(), kGripLabelName, iDevice)))
        return E_FAIL;
    // Released only now that the displayer has the rep; on the failure path above, the owner still
    // holds it.
    QoSUI2DTextRep* const label = owner.Release();
    MakeWhite(*label);
    // The text may hold a backslash followed by the letter n, which becomes a real line break
    // here.
    label->SetText(iName.ReplaceAll("\\n", "\n"), true);
    return S_OK;
}

HRESULT QoViewpointMenu::AddGripRep(unsigned int iGrip, Kry3DBagRep* ioRep, const KryUnicodeString& iRepName,
                                    const QoIDeviceHandle_var& iDevice) {
    if (!ioRep)
        return E_FAIL;
    // Grip 2 with the name TextHey gives trackerUI_Button2TextHey, so each grip has one rep per
    // name, and a new one replaces the old.
    const KryUnicodeString key = kGripKeyPrefix + KryUnicodeString::BuildFromNum(iGrip) + iRepName;
    QoRepDisplayer& displayer = GripDisplayer(iGrip);
    // Without this test the next call would destroy the very rep that is about to be added.
    if (displayer.Rep(key) == ioRep)
        return E_FAIL;
    displayer.RemoveAndDestroyRep(key);

    qoApplyTransformationToBagRep(ioRep, KryMathTransformation::Rotation(KryPI / 2.0, kAxisX));
    // Only the button's position is taken, so the label does not follow the button's own tilt.
    const KryMathVector gripInController = qoControllerFromButton(iDevice, iGrip).GetVector();
    qoApplyTransformationToBagRep(ioRep, KryMathTransformation::Translation(gripInController));
    const HRESULT result = displayer.AddRep(key, ioRep);
    displayer.SetRepVisibility(key, true);
    return result;
}

QoRepDisplayer& QoViewpointMenu::GripDisplayer(unsigned int iGrip) {
    // Any grip other than the right one is served by the left hand.
    const QoRepAttachId hand =
        iGrip == QoHeadsetIDs::kRight.gripButton ? QoRepAttachId::RightHand : QoRepAttachId::LeftHand;
    // A reference to the map's slot, so the displayer made below is stored and reused for later
    // labels on that hand.
    QoUnknownPtr<QoRepDisplayer>& displayer = m_gripDisplayers[hand];
    if (!displayer)
        displayer = qoMake<QoRepDisplayer>(hand, m_menuViewer.Get());
    return *displayer;
}
