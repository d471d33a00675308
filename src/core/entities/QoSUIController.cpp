/*
 * Keeps the display state, meshes and tooltips of one controller, and passes its navigation switch
 * on to the behaviour of the scenario that holds it. Several setters dispatch an update event
 * after changing the state, so listeners can read the new values back. Textures are kept by item
 * and slot, and a layout for each item limits which slots can be set. CollectTooltips turns items
 * into the buttons of the controller's side and adds either the navigation mode's textures or the
 * pad's own. The tie class at the top exposes all this through the public interface.
 */
#include "core/entities/QoSUIController.h"

#include "core/QoSUIManager.h"
#include "core/QoSUIScenario.h"
#include "core/entities/QoSUIComponentSwitch.h"
#include "core/entities/QoSUIElementTies.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/uitools/KryBexEventArgs.h"
#include "platform/uitools/KryBexEventFactory.h"

#include <array>
#include <limits>

namespace {

// One item has a button id on each side: item 0 is button 8 on the left controller and 0 on the
// right. Item 4 has the same id, 21, on both.
struct ItemButtons {
    QoAtomicID left;
    QoAtomicID right;
};

/// The button of each item, on either controller.
constexpr std::array<ItemButtons, QoSUIController::kItemCount> kButtonsOfItem{
    {{8, 0}, {9, 1}, {10, 2}, {12, 4}, {21, 21}, {14, 6}, {15, 7}, {13, 5}, {11, 3}}};

/// The pad or stick, which navigation uses.
constexpr int kPadItem = 8;

// Goes with the empty texture that SetTooltipCount writes into a slot it gives up.
constexpr double kRemovedTooltipSize = 0.03;
/// The size with which the textures of a navigation mode are drawn.
constexpr double kModeTextureSize = -1.0;

const QoControllerIDs& ComponentsOf(const QoSUIController& iController) {
    return iController.IsRight() ? QoHeadsetIDs::kRight : QoHeadsetIDs::kLeft;
}

/// The navigation of the scenario whose model holds the controller: another set-up's is none of its business. Null when
/// that scenario has none, or the manager knows of no such scenario; a controller outside any model belongs to none.
QoISUIBehaviour_var FindNavigationBehaviour(QoSUIController& iController) {
    const QoSUIManager* const manager = QoSUIManager::GetInstance();
    const QoUnknownPtr<QoSUIInteractionContext> context =
        QoSUIModelHelpers::qoGetInteractionContext(qoRetain(&iController));
    if (!manager || !context)
        return {};
    QoISUIBehaviour_var behaviour;
    if (const QoSUIScenario* const scenario =
            manager->FindScenarioHolding({.model = context.Get()}, QoSUIUnheldOrder::LastRegistered))
        scenario->GetApplicativeCommandsBehaviour(behaviour, "QoSUINavigationBehaviour");
    return behaviour;
}

// Forwards the interface to the controller behind it and holds no state. The base class depends on
// a template parameter, so Target() is found only through "this->".
template <class Impl>
class QoISUIControllerTie : public QoISUIPositionedElementTie<Impl, QoISUIController> {
    void SetDisplayed(bool iDisplayed) override { this->Target().SetDisplayed(iDisplayed); }
    bool IsDisplayed() const override { return this->Target().IsDisplayed(); }
    void SetComponentMesh(const KryUnicodeString& iMesh, int iComponentType) override {
        this->Target().SetComponentMesh(iMesh, iComponentType);
    }
    KryUnicodeString GetComponentMesh(int iComponentType) const override {
        return this->Target().GetComponentMesh(iComponentType);
    }
    void SetTooltipCount(int iItem, int iCount, bool iFlag) override {
        this->Target().SetTooltipCount(iItem, iCount, iFlag);
    }
    void GetTooltipCount(int iItem, int& oCount, bool& oFlag) const override {
        this->Target().GetTooltipCount(iItem, oCount, oFlag);
    }
    void SetTooltip(int iItem, const KryUnicodeString& iTexture, double iSize, int iSlot) override {
        this->Target().SetTooltip(iItem, iTexture, iSize, iSlot);
    }
    void GetTooltip(int iItem, KryUnicodeString& oTexture, double& oSize, double& oX, double& oY,
                    int iSlot) const override {
        this->Target().GetTooltip(iItem, oTexture, oSize, oX, oY, iSlot);
    }
    void SetNavigationEnabled(bool iEnabled) override { this->Target().SetNavigationEnabled(iEnabled); }
    void SetItemTooltip(int iItem, const KryUnicodeString& iText) override {
        this->Target().SetItemTooltip(iItem, iText);
    }
    void GetItemTooltip(int iItem, KryUnicodeString& oText) const override {
        this->Target().GetItemTooltip(iItem, oText);
    }
    void RemoveItemTooltip(int iItem) override { this->Target().RemoveItemTooltip(iItem); }
    void ClearItemTooltips() override { this->Target().ClearItemTooltips(); }
    void SetAnalogFeedback(bool iShown) override { this->Target().SetAnalogFeedback(iShown); }
    bool IsAnalogFeedback() const override { return this->Target().IsAnalogFeedback(); }
};

} // namespace

QO_BIND_TIE(QoISUIController, QoSUIController);

KryBexEvent* QoSUIController::QoSUIControllerUpdated() {
    // Made on the first call and shared by all controllers, so that a listener and a dispatch
    // refer to the same event.
    static KryBexEvent* const event =
        KryBexEventFactory().NewEvent<KryBexEventArgs, QoSUIController>("QoSUIControllerUpdated");
    return event;
}

QoSUIController::QoSUIController(unsigned char iSide) : m_side(iSide) {}

void QoSUIController::DispatchUpdated() {
    Dispatch(qoMake<KryBexEventArgs>(QoSUIControllerUpdated()).Get());
}

void QoSUIController::SetDisplayed(bool iDisplayed) {
    // The update goes out even when the value stays the same.
    m_displayed = iDisplayed;
    DispatchUpdated();
}

bool QoSUIController::IsDisplayed() const {
    return m_displayed;
}

void QoSUIController::SetComponentMesh(const KryUnicodeString& iMesh, int iComponentType) {
    // A mesh for every type replaces the particular ones: after A for one type and then B for
    // kEveryComponentType, that type reads B. A particular mesh set afterwards takes precedence
    // again.
    if (iComponentType == kEveryComponentType)
        m_componentMeshes.clear();
    m_componentMeshes[iComponentType] = iMesh;
    DispatchUpdated();
}

KryUnicodeString QoSUIController::GetComponentMesh(int iComponentType) const {
    // The particular type is looked up first and the common entry second. An empty mesh stored for
    // a type counts as an entry, so it hides the common one.
    for (const int type : {iComponentType, kEveryComponentType}) {
        if (const auto mesh = m_componentMeshes.find(type); mesh != m_componentMeshes.end())
            return mesh->second;
    }
    return {};
}

void QoSUIController::SetAnalogFeedback(bool iShown) {
    m_analogFeedback = iShown;
    DispatchUpdated();
}

bool QoSUIController::IsAnalogFeedback() const {
    return m_analogFeedback;
}

// Reads without recording: an item that has no layout yet gets the default one, and the map stays
// as it is.
QoSUIController::TooltipLayout QoSUIController::LayoutOf(int iItem) const {
    const auto layout = m_tooltipLayouts.find(iItem);
    return layout != m_tooltipLayouts.end() ? layout->second : TooltipLayout();
}

QoSUIController::TooltipLayout& QoSUIController::RecordedLayoutOf(int iItem) {
    const bool isControl = iItem >= 0 && iItem < kItemCount;
    // An existing layout is kept. An item outside the known range starts with a count of 0, so
    // SetTooltip drops its textures from slot 0 upwards until SetTooltipCount makes room.
    return m_tooltipLayouts.try_emplace(iItem, isControl ? TooltipLayout() : TooltipLayout{.count = 0}).first->second;
}

void QoSUIController::SetTooltipCount(int iItem, int iCount, bool iFlag) {
    TooltipLayout& layout = RecordedLayoutOf(iItem);
    // The surplus slots are emptied before the count shrinks, because SetTooltip ignores slots at
    // or beyond the count. Going from 4 to 2 writes the empty texture into slots 2 and 3; their
    // entries stay, so that CollectTooltips can pass the removal on. The reference stays valid
    // meanwhile, as SetTooltip finds this item already recorded.
    for (int slot = iCount; slot < layout.count; ++slot)
        SetTooltip(iItem, "", kRemovedTooltipSize, slot);
    layout = {iCount, iFlag};
}

void QoSUIController::GetTooltipCount(int iItem, int& oCount, bool& oFlag) const {
    const TooltipLayout layout = LayoutOf(iItem);
    oCount = layout.count;
    oFlag = layout.flag;
}

void QoSUIController::GetTooltipLayout(QoAtomicID iButtonId, int& oCount, bool& oFlag) const {
    TooltipLayout layout;
    for (int item = 0; const ItemButtons& buttons : kButtonsOfItem) {
        // Ids of either side are accepted, whichever side this controller is: 12 and 4 both lead
        // to item 3. An id that is not in the table gets the default layout.
        if (buttons.left == iButtonId || buttons.right == iButtonId)
            layout = LayoutOf(item);
        ++item;
    }
    oCount = layout.count;
    oFlag = layout.flag;
}

void QoSUIController::SetTooltip(int iItem, const KryUnicodeString& iTexture, double iSize, int iSlot) {
    // Textures for slots beyond the item's count are dropped without notice. Neither this method
    // nor SetTooltipCount dispatches an update, unlike the setters of the item tooltips.
    if (iSlot < RecordedLayoutOf(iItem).count)
        m_tooltips[{iItem, iSlot}] = {iTexture, iSize};
}

void QoSUIController::GetTooltip(int iItem, KryUnicodeString& oTexture, double& oSize, double& oX, double& oY,
                                 int iSlot) const {
    // Without a tooltip in this slot, oTexture and oSize keep what the caller put in them.
    if (const auto tooltip = m_tooltips.find({iItem, iSlot}); tooltip != m_tooltips.end()) {
        oTexture = tooltip->second.texture;
        oSize = tooltip->second.size;
    }
    // The position comes from the render model, which places a slot according to the item's count
    // and flag. Without a model, oX and oY are left as they were.
    if (const QoStickerPoseSource* const model = m_avatarRenderModel.Get()) {
        const TooltipLayout layout = LayoutOf(iItem);
        const QoAvatar::Role role = IsRight() ? QoAvatar::HandRight : QoAvatar::HandLeft;
        model->GetStickerPose(role, iSlot, layout.count, layout.flag, oX, oY);
    }
}

void QoSUIController::SetItemTooltip(int iItem, const KryUnicodeString& iText) {
    // These texts are kept by item alone, apart from the textures in m_tooltips, and a new text
    // replaces the old one.
    m_itemTooltips[iItem] = iText;
    DispatchUpdated();
}

void QoSUIController::GetItemTooltip(int iItem, KryUnicodeString& oText) const {
    // An item without a text leaves oText untouched, so the caller should set it beforehand.
    if (const auto text = m_itemTooltips.find(iItem); text != m_itemTooltips.end())
        oText = text->second;
}

void QoSUIController::RemoveItemTooltip(int iItem) {
    // Removing a text that was not there changes nothing, but the update is still dispatched.
    m_itemTooltips.erase(iItem);
    DispatchUpdated();
}

void QoSUIController::ClearItemTooltips() {
    m_itemTooltips.clear();
    DispatchUpdated();
}

void QoSUIController::CollectTooltips(const KryUnicodeString& iModeName, QoSUIComponentTextures& oEntries) const {
    // The open end lets through the slots beyond the present count, whose empty textures tell the
    // receiver to remove what was there. Entries are appended, and oEntries is not cleared first.
    for (int item = 0; item < kItemCount; ++item)
        CollectItemTooltips(item, std::numeric_limits<int>::max(), oEntries);
    // The pad shows the mode's textures while navigation is on. When it is off, the pad's own
    // tooltips are appended once more after all the others, this time just those within its count.
    if (m_navigationEnabled)
        CollectModeTextures(iModeName, oEntries);
    else
        CollectItemTooltips(kPadItem, LayoutOf(kPadItem).count, oEntries);
}

void QoSUIController::CollectItemTooltips(int iItem, int iEndSlot, QoSUIComponentTextures& oEntries) const {
    // An item outside the table would make at() throw; the callers pass items from 0 to kItemCount
    // - 1.
    const ItemButtons& buttons = kButtonsOfItem.at(static_cast<std::size_t>(iItem));
    const QoAtomicID button = IsRight() ? buttons.right : buttons.left;
    for (const auto& [place, tooltip] : m_tooltips) {
        const auto [item, slot] = place;
        // The end slot is exclusive, and negative slots are left out although SetTooltip stores
        // them. For item 3, slot 1, a right controller yields button 4 and a left one button 12,
        // both with slot 1.
        if (item == iItem && slot >= 0 && slot < iEndSlot)
            oEntries.push_back({button, QoAtomicType::BUTTON, slot, tooltip.size, tooltip.texture});
    }
}

void QoSUIController::CollectModeTextures(const KryUnicodeString& iModeName, QoSUIComponentTextures& oEntries) const {
    const auto textures = m_modeTextures.find(iModeName);
    // A mode without textures for this controller adds nothing.
    if (textures == m_modeTextures.end())
        return;
    const QoControllerIDs& components = ComponentsOf(*this);
    // The pad's button and its axes share one surface: after a texture of an axis, those of the button are left out.
    bool axisShown = false;
    for (const QoSUIComponentTexture& entry : textures->second) {
        const bool isButton = entry.type == QoAtomicType::BUTTON && entry.id == components.padButton;
        const bool isAxis =
            entry.type == QoAtomicType::ANALOG && (entry.id == components.padX || entry.id == components.padY);
        // Textures of components other than the pad are skipped. The order of the list matters:
        // from button, padX, button, the first two are taken and the last is dropped, since an
        // axis came before it. All of them go into slot 0.
        if (isAxis || (isButton && !axisShown))
            oEntries.push_back({entry.id, entry.type, 0, kModeTextureSize, entry.texture});
        axisShown = axisShown || isAxis;
    }
}

void QoSUIController::SetNavigationEnabled(bool iEnabled) {
    if (iEnabled == m_navigationEnabled)
        return;
    // The flag has to change before the refresh, which reads it to tell the behaviour what to do.
    m_navigationEnabled = iEnabled;
    RefreshNavigationEnabled();
}

void QoSUIController::RefreshNavigationEnabled() {
    // Outside a scenario, or without a navigation behaviour, the call ends quietly. The flag is
    // kept, so a later refresh can still deliver it. The variable also holds the behaviour while
    // the plain pointer taken from it is in use.
    const QoISUIBehaviour_var behaviour = FindNavigationBehaviour(*this);
    auto* const navigation = qoCast<QoSUIComponentSwitch>(behaviour.Get());
    if (!navigation)
        return;
    const QoControllerIDs& components = ComponentsOf(*this);
    // Both axes of the pad on this controller's side are switched together; its button is not
    // touched.
    navigation->ToggleComponent(m_navigationEnabled, QoAtomicType::ANALOG, components.padX);
    navigation->ToggleComponent(m_navigationEnabled, QoAtomicType::ANALOG, components.padY);
}
