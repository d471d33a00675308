#pragma once

#include "core/entities/QoSUIController.h"
#include "core/entities/QoSUICyclops.h"
#include "core/entities/QoSUIEye.h"
#include "core/entities/QoSUIHand.h"
#include "core/entities/QoSUIHead.h"
#include "core/entities/QoSUIInteractionContext.h"
#include "core/entities/QoSUIPhysicalEnvironment.h"
#include "core/entities/QoSUIScreen.h"
#include "core/entities/QoSUIUser.h"

#include <vector>

class QoDeviceHandle;

/// Short ways through the model. "The user" is the first one of an interaction context. A null argument is a failed
/// check; an element that is missing on the way is not. Both give null, or an empty list.
namespace QoSUIModelHelpers {

using ScreenList = std::vector<QoUnknownPtr<QoSUIScreen>>;

/// What qoGetPupillaryDistance answers when there is no cyclops.
inline constexpr double kNoPupillaryDistance = -1.0;

/// A new model of a room with one screen, and a user without head or hands.
QoUnknownPtr<QoSUIInteractionContext> qoCreateSingleScreenModel();

QoUnknownPtr<QoSUIUser> qoGetUser(const QoUnknownPtr<QoSUIInteractionContext>& iIC);
QoUnknownPtr<QoSUIHead> qoGetHead(const QoUnknownPtr<QoSUIUser>& iUser);
QoUnknownPtr<QoSUIHead> qoGetUserHead(const QoUnknownPtr<QoSUIInteractionContext>& iIC);
QoUnknownPtr<QoSUIHand> qoGetUserLeftHand(const QoUnknownPtr<QoSUIInteractionContext>& iIC);
QoUnknownPtr<QoSUIHand> qoGetUserRightHand(const QoUnknownPtr<QoSUIInteractionContext>& iIC);
QoUnknownPtr<QoSUIController> qoGetUserLeftController(const QoUnknownPtr<QoSUIInteractionContext>& iIC);
QoUnknownPtr<QoSUIController> qoGetUserRightController(const QoUnknownPtr<QoSUIInteractionContext>& iIC);
QoUnknownPtr<QoSUIPhysicalEnvironment> qoGetPhysicalEnvironment(const QoUnknownPtr<QoSUIInteractionContext>& iIC);

ScreenList qoGetPhysicalEnvironmentScreens(const QoUnknownPtr<QoSUIPhysicalEnvironment>& iPhyEnv);
ScreenList qoGetEnvironmentScreens(const QoUnknownPtr<QoSUIInteractionContext>& iIC);
ScreenList qoGetHeadScreens(const QoUnknownPtr<QoSUIHead>& iHead);
ScreenList qoGetUserHeadScreens(const QoUnknownPtr<QoSUIInteractionContext>& iIC);
/// The first screen of the user's head.
QoUnknownPtr<QoSUIScreen> qoGetUserHeadScreen(const QoUnknownPtr<QoSUIInteractionContext>& iIC);
/// The head's screens, then the room's. Empty unless both a head and a room exist.
ScreenList qoGetAllScreens(const QoUnknownPtr<QoSUIInteractionContext>& iIC);

/// The element itself or its nearest ancestor that is an interaction context.
QoUnknownPtr<QoSUIInteractionContext> qoGetInteractionContext(const QoUnknownPtr<QoSUIElement>& iElt);

/// @{
/// An eye's pose relative to the cyclops. A missing cyclops or eye is a failed check, and gives the identity.
KryMathTransformation qoGetLeftEyeMatrix(const QoUnknownPtr<QoSUIHead>& iHead);
KryMathTransformation qoGetRightEyeMatrix(const QoUnknownPtr<QoSUIHead>& iHead);
/// @}

double qoGetPupillaryDistance(const QoUnknownPtr<QoSUIHead>& iHead);

/// Copies what a headset reports into the first screen of the user's head, the cyclops and the eyes. Raises no event.
/// @return false when the model lacks that screen or a query fails; what was written until then stays
bool qoConfigureSUIScreensForHMD(const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                 const QoUnknownPtr<QoDeviceHandle>& iHMD);

} // namespace QoSUIModelHelpers
