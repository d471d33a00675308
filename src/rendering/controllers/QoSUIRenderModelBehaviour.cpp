/*
 * Keeps a tracked user's avatar in line with the two controllers and the current navigation mode.
 * Creation prepares the textures per mode and hands them to the controllers; while active, Step
 * and the controllers' update events copy meshes and tooltips to the avatar, and Step also places
 * the mode's textures. If the avatar animates its components, an editor on the viewer's stylus
 * device is installed on demand and removed by Deactivate.
 */
#include "rendering/controllers/QoSUIRenderModelBehaviour.h"

#include "avatars/QoAvatarRenderModel.h"
#include "avatars/QoSUIAnimatedItemsEditor.h"
#include "core/entities/QoSUIModelHelpers.h"
#include "platform/devcore/QoDeviceHandle.h"
#include "platform/visbase/KryVuzViewer.h"
#include "platform/visbase/VisStylusDevice.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/controllers/QoComponentPlacement.h"
#include "rendering/controllers/QoModeTextures.h"

#include <algorithm>

namespace {

// Entries in the collection may be null; the result is null when all of them are, or when there
// are none.
QoUnknownPtr<QoDeviceHandle> FirstDevice(const QoDeviceHandles& iDevices) {
    const auto first = std::ranges::find_if(iDevices, [](const auto& iDevice) { return iDevice.Get() != nullptr; });
    return first != iDevices.end() ? *first : nullptr;
}

void UpdateTooltip(QoAvatarRenderModel& ioAvatar, QoAvatar::Role iHand, const QoISUIController& iController,
                   QoDeviceControllerItem iItem) {
    KryUnicodeString text;
    iController.GetItemTooltip(iItem, text);
    ioAvatar.UpdateTooltip(iHand, iItem, text);
}

void PlaceTexture(QoAvatarRenderModel& ioAvatar, const QoSUIController& iController,
                  const QoSUIComponentTexture& iEntry) {
    const auto placement = QoComponentPlacement::Of(iEntry.type, iEntry.id);
    if (!placement)
        return;
    // A stylus stands in for a hand that is not tracked.
    const QoAvatar::Role role = ioAvatar.Role(placement->role) ? placement->role : QoAvatar::Stylus;
    // Clears one slot at this location and no more, so the component's other slots keep their
    // textures.
    if (iEntry.texture.IsEmpty()) {
        ioAvatar.ResetTexture(role, placement->location, iEntry.slot);
        return;
    }

    // These defaults, a single slot outside a ring, are what an analog gets.
    int slotCount = 1;
    bool inRing = false;
    // Layouts go by button id, and an analog's id would name some unrelated button.
    if (iEntry.type == QoAtomicType::BUTTON)
        iController.GetTooltipLayout(iEntry.id, slotCount, inRing);
    ioAvatar.Texture(role, placement->location, iEntry.texture, iEntry.slot, slotCount, inRing, iEntry.size);
}

} // namespace

QoUnknownPtr<QoSUIRenderModelBehaviour> QoSUIRenderModelBehaviour::Create(
    const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
    const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings,
    const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle, const QoSUINavigationModes& iNavigationModes) {
    // The render bundle is not among the checks: it serves just to reach the stylus device, and
    // StylusDevice copes without it.
    if (!QO_CHECK(iAvatar.Get()) || !QO_CHECK(iIC.Get()) || !QO_CHECK(iDevices.size()) || !QO_CHECK(iMappings.Get()))
        return {};
    const auto deviceHandle = FirstDevice(iDevices);
    if (!QO_CHECK(deviceHandle.Get()))
        return {};

    const auto left = QoSUIModelHelpers::qoGetUserLeftController(iIC);
    const auto right = QoSUIModelHelpers::qoGetUserRightController(iIC);
    // Both controllers or neither: with one missing, the other gets no mode textures either.
    if (left && right) {
        left->SetModeTextures(qoBuildModeTextures(iNavigationModes, *deviceHandle, iMappings, QoAvatar::HandLeft));
        right->SetModeTextures(qoBuildModeTextures(iNavigationModes, *deviceHandle, iMappings, QoAvatar::HandRight));
    }
    // The conversions to KryBaseUnknown_var select the overload below, which takes a single device
    // and accepts missing controllers.
    return Create(iAvatar, iIC, deviceHandle, iRenderBundle, KryBaseUnknown_var(left), KryBaseUnknown_var(right));
}

QoUnknownPtr<QoSUIRenderModelBehaviour> QoSUIRenderModelBehaviour::Create(
    const QoUnknownPtr<QoAvatarRenderModel>& iAvatar, const QoUnknownPtr<QoSUIInteractionContext>& iIC,
    const QoUnknownPtr<QoDeviceHandle>& iDevice, const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderBundle,
    const KryBaseUnknown_var& iLeftController, const KryBaseUnknown_var& iRightController) {
    if (!QO_CHECK(iAvatar.Get()) || !QO_CHECK(iIC.Get()))
        return {};
    // The device may be null here, which turns the animated items off; see AnimatesItems.
    return qoAdopt(new QoSUIRenderModelBehaviour(iAvatar, iIC, iDevice, iRenderBundle,
                                                 QoISUIController_var(iLeftController),
                                                 QoISUIController_var(iRightController)));
}

QoSUIRenderModelBehaviour::QoSUIRenderModelBehaviour(QoUnknownPtr<QoAvatarRenderModel> iAvatar,
                                                     QoUnknownPtr<QoSUIInteractionContext> iIC,
                                                     QoUnknownPtr<QoDeviceHandle> iDevice,
                                                     QoUnknownPtr<QoSUIRenderTargetBundle> iRenderBundle,
                                                     QoISUIController_var iLeftController,
                                                     QoISUIController_var iRightController)
    : m_avatar(std::move(iAvatar)), m_IC(std::move(iIC)), m_deviceHandle(std::move(iDevice)),
      m_renderBundle(std::move(iRenderBundle)), m_leftController(std::move(iLeftController)),
      m_rightController(std::move(iRightController)) {}

QoSUIRenderModelBehaviour::~QoSUIRenderModelBehaviour() = default;

HRESULT QoSUIRenderModelBehaviour::Activate() {
    if (m_activated)
        return E_FAIL;
    m_avatar->Display(true);
    m_activated = true;
    // Without controllers the avatar is still shown and stepped, but there is nobody to subscribe
    // to.
    if (HasControllers()) {
        m_leftControllerCB = SubscribeTo(m_leftController);
        m_rightControllerCB = SubscribeTo(m_rightController);
    }
    return S_OK;
}

HRESULT QoSUIRenderModelBehaviour::Deactivate() {
    if (!m_activated)
        return E_FAIL;
    m_avatar->Display(false);
    // The handlers are bound to this object, so the subscriptions are dropped along with the
    // display; Activate makes new ones.
    m_leftControllerCB.Reset();
    m_rightControllerCB.Reset();
    if (AnimatesItems())
        RemoveAnimatedItemsEditor();
    m_activated = false;
    return S_OK;
}

void QoSUIRenderModelBehaviour::Step(double /*iDeltaTime*/) {
    if (!m_activated)
        return;
    // Tried again at each step until it succeeds, because the stylus device may not be there yet
    // when the behaviour is activated.
    if (AnimatesItems() && !m_animatedItemsEditor)
        InstallAnimatedItemsEditor();
    m_avatar->Step();
    UpdateMeshesAndTooltips();

    // The old mode's textures are cleared before the new ones are placed, since the two modes may
    // cover different components. Going from a mode with textures on pad and trigger to one with
    // the trigger alone would otherwise leave the pad's behind.
    if (KryUnicodeString mode = m_IC->NavigationMode(); mode != m_currentNavigationMode) {
        PlaceTextures({});
        m_currentNavigationMode = std::move(mode);
    }
    // Repeated at each step, not just on a change of mode, so that entries the controllers have
    // changed in the meantime reach the avatar.
    PlaceTextures(m_currentNavigationMode);
}

bool QoSUIRenderModelBehaviour::GetComponentPosition(QoAtomicType::Type iType, QoAtomicID iID,
                                                     KryMathTransformation& oLocal, KryMathTransformation& oWorld,
                                                     float& oWidth, float& oHeight) const {
    return m_avatar->GetComponentPosition(iType, iID, oLocal, oWorld, oWidth, oHeight);
}

// A side that is neither hand applies to both controllers. The flag is set on the controllers, and
// it is OnControllerUpdated that passes it on to the avatar.
void QoSUIRenderModelBehaviour::SetRenderModelVisibility(bool iVisible, QoAvatar::Role iSide) {
    if (!HasControllers())
        return;
    if (iSide != QoAvatar::HandRight)
        m_leftController->SetDisplayed(iVisible);
    if (iSide != QoAvatar::HandLeft)
        m_rightController->SetDisplayed(iVisible);
}

KryBexSubscription QoSUIRenderModelBehaviour::SubscribeTo(const QoISUIController_var& iController) {
    return {qoCast<QoSUIController>(iController.Get()), QoSUIController::QoSUIControllerUpdated(),
            qoMethodHandler(this, &QoSUIRenderModelBehaviour::OnControllerUpdated)};
}

void QoSUIRenderModelBehaviour::OnControllerUpdated(KryBaseUnknown* iSender, KryBexEventArgs* /*iArgs*/) {
    // Refreshes both hands, whichever controller sent the event. Display and analog feedback are
    // set for the sender's hand alone, and are skipped when the sender is not a QoSUIController.
    UpdateMeshesAndTooltips();
    if (const auto* const controller = qoCast<QoSUIController>(iSender)) {
        const QoAvatar::Role hand = controller->IsRight() ? QoAvatar::HandRight : QoAvatar::HandLeft;
        m_avatar->DisplayController(controller->IsDisplayed(), hand);
        m_avatar->DisplayAnalogFeedback(controller->IsAnalogFeedback(), hand);
    }
}

void QoSUIRenderModelBehaviour::UpdateMeshesAndTooltips() {
    // Runs before the test for controllers, so the avatar's mesh is updated even when there are
    // none.
    m_avatar->UpdateRenderModelMesh(m_leftController, m_rightController);
    if (!HasControllers())
        return;
    // The cast relies on the item values running from 0 to kControllerItemCount - 1 without gaps.
    for (int index = 0; index < kControllerItemCount; ++index) {
        const auto item = static_cast<QoDeviceControllerItem>(index);
        UpdateTooltip(*m_avatar, QoAvatar::HandLeft, *m_leftController, item);
        UpdateTooltip(*m_avatar, QoAvatar::HandRight, *m_rightController, item);
    }
}

void QoSUIRenderModelBehaviour::PlaceTextures(const KryUnicodeString& iModeName) {
    if (!HasControllers())
        return;
    if (iModeName.IsEmpty()) {
        // The stylus is cleared too, because PlaceTexture falls back on it for a hand that the
        // avatar lacks.
        for (const QoAvatar::Role role : {QoAvatar::HandRight, QoAvatar::HandLeft, QoAvatar::Stylus})
            m_avatar->ResetTextures(role);
        return;
    }

    // Tooltips are collected through the concrete class, not the interface. If either controller
    // is of another class, neither gets textures.
    auto* const left = qoCast<QoSUIController>(m_leftController.Get());
    auto* const right = qoCast<QoSUIController>(m_rightController.Get());
    if (!left || !right)
        return;
    // When the avatar has neither hand, the entries of both controllers go to the stylus, and
    // those of the right one are placed last.
    for (QoSUIController* const controller : {left, right}) {
        controller->SetAvatarRenderModel(m_avatar);
        QoSUIComponentTextures entries;
        controller->CollectTooltips(iModeName, entries);
        for (const QoSUIComponentTexture& entry : entries)
            PlaceTexture(*m_avatar, *controller, entry);
    }
}

// The handle is tested here because InstallAnimatedItemsEditor dereferences it to list the
// component ids.
bool QoSUIRenderModelBehaviour::AnimatesItems() const {
    return m_avatar->AnimatedComponentActivated() && m_deviceHandle;
}

// Null when the bundle or its viewer is missing, which is reported, or when the viewer has no
// stylus device, which is not.
VisStylusDevice* QoSUIRenderModelBehaviour::StylusDevice() const {
    const KryVuzViewer* const vuzViewer = m_renderBundle ? m_renderBundle->Viewer() : nullptr;
    return QO_CHECK(vuzViewer) ? vuzViewer->GetStylusDevice() : nullptr;
}

void QoSUIRenderModelBehaviour::InstallAnimatedItemsEditor() {
    VisStylusDevice* const stylus = StylusDevice();
    if (!stylus)
        return;
    m_animatedItemsEditor = QoSUIAnimatedItemsEditor::Create(stylus);
    m_animatedItemsEditor->SetAvatar(m_avatar);
    stylus->AddDeviceEditor(m_animatedItemsEditor.Get());

    std::vector<QoAtomicID> allButtonIDs;
    // A failed query is reported but does not stop the installation: the loop adds recognizers for
    // whatever ids the list holds, and the analogs are still tried.
    QO_CHECK(SUCCEEDED(m_deviceHandle->GetButtonIDs(allButtonIDs)));
    for (const QoAtomicID button : allButtonIDs)
        m_animatedItemsEditor->AddButtonGestureRecognizer(button);

    std::vector<QoAtomicID> allAnalogIDs;
    QO_CHECK(SUCCEEDED(m_deviceHandle->GetAnalogIDs(allAnalogIDs)));
    for (const QoAtomicID analog : allAnalogIDs)
        m_animatedItemsEditor->AddAnalogGestureRecognizer(analog);
}

void QoSUIRenderModelBehaviour::RemoveAnimatedItemsEditor() {
    VisStylusDevice* const stylus = StylusDevice();
    if (!stylus || !m_animatedItemsEditor)
        return;
    // The stylus device has to let go of the editor before the reference held here is released.
    stylus->RemoveDeviceEditor(m_animatedItemsEditor.Get());
    // The editor takes its gesture recognizers along.
    m_animatedItemsEditor.Reset();
}
