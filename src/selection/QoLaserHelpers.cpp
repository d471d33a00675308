/*
 * Resolves a configured laser interaction into the device components that aim and act, and shows
 * the laser on the user's avatar. The reader goes from the interaction's type to its aim element,
 * from its two states to their actions, from the actions to the device mappings, and from these to
 * components. A gap in the configuration is recorded for the user and gives an empty result, so a
 * caller never gets a half-resolved interaction.
 */
#include "selection/QoLaserHelpers.h"

#include "avatars/QoAvatarRenderModel.h"
#include "core/QoSUIBehaviourHelpers.h"
#include "core/QoSUIErrorHandler.h"
#include "core/QoSUIInteractionMode.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "navigation/QoNavigationLookup.h"
#include "rendering/QoSharedLaserLook.h"

using namespace QoSUIBehaviourHelpers;

namespace {

constexpr const char* kAimState = "Preactivate";
constexpr const char* kActState = "Activate";

KryUnicodeString ActionFor(const char* iState) {
    return KryUnicodeString("an Action whose state is \"") + iState + "\"";
}

/// @param iElement with its article
KryUnicodeString MappingFor(const char* iElement, const KryUnicodeString& iAction) {
    return KryUnicodeString(iElement) + " in DeviceMapping whose action is \"" + iAction +
           "\", on a component that its device has";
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
    // An interaction that is not configured is no error, so nothing is recorded. Once one is
    // found, whatever it lacks is reported.
    const auto interaction = FindInteractionByType(iType, iInteractions);
    if (!interaction)
        return {};
    const auto& aimElement = interaction->GetAxisElement();
    const KryUnicodeString aimName = aimElement ? aimElement->GetName() : KryUnicodeString();
    if (!QO_CHECK(aimName!="")) {
        qoRecordIncompleteInteraction(*interaction,
                                      "an axis on an entity of the room, such as axis=\"Hand.float3(0, 0, -1)\"");
        return {};
    }

    // Holds the action of one state at a time: the lookup for "Activate" reuses it, so the analog
    // mapping must be found before that. If "Preactivate" names the action "aim", the
    // AnalogMapping whose action is "aim" is the one sought.
    KryUnicodeString action;
    AnalogMapping analogMapping;
    if (!FindInteractionAction(action, kAimState, interaction)) {
        qoRecordIncompleteInteraction(*interaction, ActionFor(kAimState));
        return {};
    }
    if (!FindAnalogMapping(analogMapping, action, iMappings)) {
        qoRecordIncompleteInteraction(*interaction, MappingFor("an AnalogMapping", action));
        return {};
    }
    ButtonMapping buttonMapping;
    if (!FindInteractionAction(action, kActState, interaction)) {
        qoRecordIncompleteInteraction(*interaction, ActionFor(kActState));
        return {};
    }
    if (!FindButtonMapping(buttonMapping, action, iMappings)) {
        qoRecordIncompleteInteraction(*interaction, MappingFor("a ButtonMapping", action));
        return {};
    }

    const QoDeviceComponent analog = FindDeviceComponent(iDevices, QoAtomicType::ANALOG, analogMapping.analog);
    const QoDeviceComponent button = FindDeviceComponent(iDevices, QoAtomicType::BUTTON, buttonMapping.button);
    // Both checks run before either result is tested, so that a user with two wrong components
    // hears of both at once.
    const bool hasAnalog = qoCheckMappedAnalog(analog, analogMapping.analog, iBehaviourName);
    const bool hasButton = qoCheckMappedButton(button, buttonMapping.button, iBehaviourName);
    if (!hasAnalog || !hasButton)
        return {};
    return QoLaserInteraction{button, analog, aimElement, interaction->GetAxis()};
}

void QoLaserHelpers::qoRecordIncompleteInteraction(const QoSUIInteractionMode& iInteraction,
                                                   const KryUnicodeString& iNeed) {
    // An interaction without a known place adds nothing to the message, not even the " at ".
    const KryUnicodeString& place = iInteraction.GetPlace();
    if (QoSUIErrorHandler* const handler = QoSUIErrorHandler::GetInstance()) {
        handler->RecordError(QoSUIErrorKey::kIncompleteInteraction, KryErrorType::Critical, 1, 4,
                             iInteraction.GetName(), iInteraction.GetName(), iInteraction.GetType(), iNeed,
                             place.IsEmpty() ? place : " at " + place);
    }
}

// Passes on only the laser's end point, as a translation without rotation. A pointer that is not
// shown takes the laser away, so calling this at each change keeps the peers in step.
void QoLaserHelpers::qoShareLaser(QoAvatarRenderModel* ioAvatar, const QoPointerInfo& iPointer) {
    if (!ioAvatar)
        return;
    if (iPointer.shown)
        ioAvatar->Laser(QoAvatar::HandRight, KryMathTransformation::Translation(iPointer.end.AsVector()),
                        kSharedLaserLook);
    else
        ioAvatar->ResetLaser(QoAvatar::HandRight);
}
