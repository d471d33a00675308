#include "selection/QoLaserHelpers.h"

#include "avatars/QoAvatarRenderModel.h"
#include "core/QoSUIBehaviourHelpers.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "navigation/QoNavigationLookup.h"
#include "rendering/QoSharedLaserLook.h"

using namespace QoSUIBehaviourHelpers;

QoOpt<QoLaserInteraction> QoLaserHelpers::qoReadLaserInteraction(const KryUnicodeString& iType,
                                                                 const KryUnicodeString& iBehaviourName,
                                                                 const QoSUIInteractionModes& iInteractions,
                                                                 const QoDeviceHandles& iDevices,
                                                                 const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!QO_CHECK(iInteractions.size()) || !QO_CHECK(iDevices.size()))
        return {};
    if (!QO_CHECK(iMappings.Get()))
        return {};
    const auto interaction = FindInteractionByType(iType, iInteractions);
    if (!interaction)
        return {};
    const auto& aimElement = interaction->GetAxisElement();
    const KryUnicodeString aimName = aimElement ? aimElement->GetName() : KryUnicodeString();
    if (!QO_CHECK(aimName!=""))
        return {};

    KryUnicodeString action;
    AnalogMapping analogMapping;
    if (!FindInteractionAction(action, "Preactivate", interaction) ||
        !FindAnalogMapping(analogMapping, action, iMappings))
        return {};
    ButtonMapping buttonMapping;
    if (!FindInteractionAction(action, "Activate", interaction) || !FindButtonMapping(buttonMapping, action, iMappings))
        return {};

    const QoDeviceComponent analog = FindDeviceComponent(iDevices, QoAtomicType::ANALOG, analogMapping.analog);
    const QoDeviceComponent button = FindDeviceComponent(iDevices, QoAtomicType::BUTTON, buttonMapping.button);
    const bool hasAnalog = qoCheckMappedAnalog(analog, analogMapping.analog, iBehaviourName);
    const bool hasButton = qoCheckMappedButton(button, buttonMapping.button, iBehaviourName);
    if (!hasAnalog || !hasButton)
        return {};
    return QoLaserInteraction{button, analog, aimElement, interaction->GetAxis()};
}

void QoLaserHelpers::qoShareLaser(QoAvatarRenderModel* ioAvatar, const QoPointerInfo& iPointer) {
    if (!ioAvatar)
        return;
    if (iPointer.shown)
        ioAvatar->Laser(QoAvatar::HandRight, KryMathTransformation::Translation(iPointer.end.AsVector()),
                        kSharedLaserLook);
    else
        ioAvatar->ResetLaser(QoAvatar::HandRight);
}
