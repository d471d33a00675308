#pragma once

#include "platform/ifacekit/stylus/QoStylusDeviceEditor.h"

class QoAvatarRenderModel;
class VisStylusDevice;

/// Makes the keys and triggers of an avatar's controllers follow the user's fingers. Its owner registers it with the
/// stylus device, and gives it a gesture for every button and analog.
class QoSUIAnimatedItemsEditor final : public QoStylusDeviceEditor {
    QO_DECLARE_CLASS(QoSUIAnimatedItemsEditor, QoStylusDeviceEditor)

public:
    static QoUnknownPtr<QoSUIAnimatedItemsEditor> Create(VisStylusDevice* iStylusDevice);

    /// The avatar is held weakly.
    void SetAvatar(const QoUnknownPtr<QoAvatarRenderModel>& iAvatar);

    QoEditorAction GetActionForButtonBeganInteraction() override;
    QoEditorAction GetActionForButtonChangedInteraction() override;
    QoEditorAction GetActionForButtonEndedInteraction() override;
    QoEditorAction GetActionForAnalogBeganInteraction() override;
    QoEditorAction GetActionForAnalogChangedInteraction() override;
    QoEditorAction GetActionForAnalogEndedInteraction() override;

private:
    explicit QoSUIAnimatedItemsEditor(QoIStylusDevice* iStylusDevice) : QoStylusDeviceEditor(iStylusDevice) {}

    int ButtonAction(KryNotification* iEvent, KryManipulator* iFirst, KryManipulator* iSecond);
    int AnalogAction(KryNotification* iEvent, KryManipulator* iFirst, KryManipulator* iSecond);

    QoWeakPtr<QoAvatarRenderModel> m_avatar;
};
