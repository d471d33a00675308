#include "selection/QoLaserHelpers.h"

#include "avatars/QoAvatarRenderModel.h"
#include "core/QoSUIBehaviourHelpers.h"
#include "core/entities/QoSUIPositionedElement.h"

using namespace QoSUIBehaviourHelpers;

namespace {

/// @{
/// Up to these, in millimetres and radians, the aim counts as held still.
constexpr double kSmallDistance = 10.0;
constexpr double kSmallAngle = 0.2;
/// @}

constexpr QoLaserProp kSharedLaserLook(2.0, 136, 189, 213, 255, QoCollabVisibility::PeersOnly);

/// @param iReport ReportInvalidAnalogMapping or ReportInvalidButtonMapping
void ReportUnresolved(const KryUnicodeString& iBehaviourName, const QoDeviceComponent& iComponent,
                      const KryUnicodeString& iQualComponentName,
                      void (&iReport)(const KryUnicodeString&, const KryUnicodeString&, int)) {
    if (!iComponent.device)
        iReport(iBehaviourName, iQualComponentName, kUnknownDevice);
    if (iComponent.id == QoAtomicID_INVALID)
        iReport(iBehaviourName, iQualComponentName, kUnknownComponent);
}

} // namespace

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
    ReportUnresolved(iBehaviourName, analog, analogMapping.analog, ReportInvalidAnalogMapping);
    ReportUnresolved(iBehaviourName, button, buttonMapping.button, ReportInvalidButtonMapping);
    if (!analog || !button)
        return {};
    return QoLaserInteraction{button, analog, aimElement, interaction->GetAxis()};
}

bool QoLaserHelpers::qoIsSmallMotion(const KryMathTransformation& iFrom, const KryMathTransformation& iTo,
                                     const KryMathVector& iLaserDirection) {
    return iFrom.GetOrigin().DistanceTo(iTo.GetOrigin()) <= kSmallDistance &&
           (iFrom * iLaserDirection).GetAngleTo(iTo * iLaserDirection) <= kSmallAngle;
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
