#include "avatars/QoSUIAnimatedItemsEditor.h"

#include "avatars/QoAvatarRenderModel.h"
#include "platform/devcore/headsets/QoHeadsetIDs.h"
#include "platform/visbase/VisStylusDevice.h"

#include <array>

namespace {

struct ControllerItem {
    QoAvatar::Role role = QoAvatar::RoleUndef;
    QoDeviceControllerItem item = kSystemItem;
};

/// By button id. The left controller's buttons follow the right one's, in the same order.
constexpr std::array kItemsOfAHand{kSystemItem,  kMenuItem,        kGripItem,        kPadItem,
                                   kTriggerItem, kThirdButtonItem, kFirstButtonItem, kSecondButtonItem};

constexpr QoAtomicID kStylusSystemButton = 20;
constexpr QoAtomicID kStylusButton = 21;

ControllerItem ItemOfButton(QoAtomicID iButton) {
    constexpr std::size_t kPerHand = kItemsOfAHand.size();
    if (iButton < 2 * kPerHand)
        return {iButton < kPerHand ? QoAvatar::HandRight : QoAvatar::HandLeft, kItemsOfAHand[iButton % kPerHand]};
    if (iButton == kStylusSystemButton)
        return {QoAvatar::HandRight, kSystemItem};
    if (iButton == kStylusButton)
        return {QoAvatar::HandRight, kStylusButtonItem};
    return {};
}

QoAvatar::Role HandOfTrigger(QoAtomicID iAnalog) {
    if (iAnalog == QoHeadsetIDs::kRight.triggerValue)
        return QoAvatar::HandRight;
    return iAnalog == QoHeadsetIDs::kLeft.triggerValue ? QoAvatar::HandLeft : QoAvatar::RoleUndef;
}

} // namespace

QoUnknownPtr<QoSUIAnimatedItemsEditor> QoSUIAnimatedItemsEditor::Create(VisStylusDevice* iStylusDevice) {
    return qoAdopt(new QoSUIAnimatedItemsEditor(iStylusDevice ? iStylusDevice->GetQoStylusDevice() : nullptr));
}

void QoSUIAnimatedItemsEditor::SetAvatar(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar) {
    if (QO_CHECK(iAvatar.Get()))
        m_avatar = iAvatar;
}

QoEditorAction QoSUIAnimatedItemsEditor::GetActionForButtonBeganInteraction() {
    return qoEditorAction(&QoSUIAnimatedItemsEditor::ButtonAction);
}

QoEditorAction QoSUIAnimatedItemsEditor::GetActionForButtonChangedInteraction() {
    return qoEditorAction(&QoSUIAnimatedItemsEditor::ButtonAction);
}

QoEditorAction QoSUIAnimatedItemsEditor::GetActionForButtonEndedInteraction() {
    return qoEditorAction(&QoSUIAnimatedItemsEditor::ButtonAction);
}

QoEditorAction QoSUIAnimatedItemsEditor::GetActionForAnalogBeganInteraction() {
    return qoEditorAction(&QoSUIAnimatedItemsEditor::AnalogAction);
}

QoEditorAction QoSUIAnimatedItemsEditor::GetActionForAnalogChangedInteraction() {
    return qoEditorAction(&QoSUIAnimatedItemsEditor::AnalogAction);
}

QoEditorAction QoSUIAnimatedItemsEditor::GetActionForAnalogEndedInteraction() {
    return qoEditorAction(&QoSUIAnimatedItemsEditor::AnalogAction);
}

int QoSUIAnimatedItemsEditor::ButtonAction(KryNotification* iEvent, KryManipulator* /*iFirst*/,
                                           KryManipulator* /*iSecond*/) {
    const auto* const event = dynamic_cast<const VisStylusButtonEvent*>(iEvent);
    const auto avatar = m_avatar.Lock();
    const QoButtonGesture* const gesture = CurrentButtonGesture();
    if (event && avatar && gesture) {
        const auto [role, item] = ItemOfButton(event->GetArgs().GetID());
        avatar->UpdateButtonState(role, item, gesture->State() == QoPressState::Press, 0.0);
    }
    return kContinueActions;
}

int QoSUIAnimatedItemsEditor::AnalogAction(KryNotification* iEvent, KryManipulator* /*iFirst*/,
                                           KryManipulator* /*iSecond*/) {
    const auto* const event = dynamic_cast<const VisStylusAnalogEvent*>(iEvent);
    const auto avatar = m_avatar.Lock();
    if (!event || !avatar)
        return kContinueActions;

    const QoAvatar::Role hand = HandOfTrigger(event->GetArgs().GetID());
    const double value = event->GetArgs().GetValue();
    if (hand != QoAvatar::RoleUndef)
        avatar->UpdateButtonState(hand, kTriggerItem, value != 0.0, value);
    return kContinueActions;
}
