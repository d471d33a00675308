/*
 * Builds a minimal model and finds elements in one, so that callers need not test each link
 * themselves. Most lookups start at an interaction context, take its first user through qoGetUser
 * and go on to the head, hands or controllers. A null argument is reported by a check at the first
 * function that receives it, and the null or empty result then passes quietly through the rest.
 * The unnamed namespace holds the bodies that the left and right versions, and the head and room
 * versions, share.
 */
#include "core/entities/QoSUIModelHelpers.h"

namespace QoSUIModelHelpers {

namespace {

/// @param iHolder a head or a physical environment; null has no screens
template <class Holder>
ScreenList ScreensOf(const QoUnknownPtr<Holder>& iHolder) {
    ScreenList screens;
    // A null holder counts as 0 screens, so the loop body, which dereferences it, does not run.
    // The list follows the holder's index order, which makes its front Screen(0).
    const unsigned int count = iHolder ? iHolder->GetScreenCount() : 0;
    for (unsigned int index = 0; index < count; ++index)
        screens.push_back(iHolder->Screen(index));
    return screens;
}

QoUnknownPtr<QoSUIHand> UserHand(const QoUnknownPtr<QoSUIInteractionContext>& iIC, unsigned int iSide) {
    const auto user = qoGetUser(iIC);
    return user ? user->Hand(iSide) : nullptr;
}

QoUnknownPtr<QoSUIController> UserController(const QoUnknownPtr<QoSUIInteractionContext>& iIC, unsigned int iSide) {
    const auto user = qoGetUser(iIC);
    return user ? user->Controller(iSide) : nullptr;
}

// One body serves both eyes; iEyeCheck is the text that tells in a report which of them was
// missing.
KryMathTransformation EyeMatrix(const QoUnknownPtr<QoSUIHead>& iHead, unsigned int iSide, const char* iEyeCheck) {
    if (!QO_CHECK(iHead.Get()))
        return {};
    const auto cyclops = iHead->Cyclops();
    if (!QO_CHECK(cyclops.Get()))
        return {};
    const auto eye = cyclops->Eye(iSide);
    return QO_CHECK_AS(eye.Get(), iEyeCheck) ? eye->GetPhysicalLocalMatrix() : KryMathTransformation();
}

} // namespace

QoUnknownPtr<QoSUIInteractionContext> qoCreateSingleScreenModel() {
    // Not const, so that the return can move the pointer out.
    auto context = qoMake<QoSUIInteractionContext>();
    const auto environment = qoMake<QoSUIPhysicalEnvironment>();
    context->SetPhysicalEnvironment(environment.Get());
    // The new screen, like the user below, is held by a temporary that ends with the statement;
    // being a child of the model is what keeps it alive.
    environment->AddScreen(qoMake<QoSUIScreen>().Get());
    context->AddUser(qoMake<QoSUIUser>().Get());
    return context;
}

QoUnknownPtr<QoSUIUser> qoGetUser(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    return QO_CHECK(iIC.Get()) ? iIC->User(0) : nullptr;
}

QoUnknownPtr<QoSUIHead> qoGetHead(const QoUnknownPtr<QoSUIUser>& iUser) {
    return QO_CHECK(iUser.Get()) ? iUser->Head() : nullptr;
}

QoUnknownPtr<QoSUIHead> qoGetUserHead(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    const auto user = qoGetUser(iIC);
    // Goes straight to Head() and not through qoGetHead, whose check would report a missing user
    // as an error.
    return user ? user->Head() : nullptr;
}

QoUnknownPtr<QoSUIHand> qoGetUserLeftHand(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    return UserHand(iIC, QoSUISide::Left);
}

QoUnknownPtr<QoSUIHand> qoGetUserRightHand(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    return UserHand(iIC, QoSUISide::Right);
}

QoUnknownPtr<QoSUIController> qoGetUserLeftController(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    return UserController(iIC, QoSUISide::Left);
}

QoUnknownPtr<QoSUIController> qoGetUserRightController(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    return UserController(iIC, QoSUISide::Right);
}

QoUnknownPtr<QoSUIPhysicalEnvironment> qoGetPhysicalEnvironment(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    return QO_CHECK(iIC.Get()) ? iIC->PhysicalEnvironment() : nullptr;
}

ScreenList qoGetPhysicalEnvironmentScreens(const QoUnknownPtr<QoSUIPhysicalEnvironment>& iPhyEnv) {
    // ScreensOf accepts null by itself; the check is there to report it.
    return QO_CHECK(iPhyEnv.Get()) ? ScreensOf(iPhyEnv) : ScreenList();
}

ScreenList qoGetEnvironmentScreens(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    // A null context is reported inside the inner call, while a context without a room simply
    // gives an empty list.
    return ScreensOf(qoGetPhysicalEnvironment(iIC));
}

ScreenList qoGetHeadScreens(const QoUnknownPtr<QoSUIHead>& iHead) {
    return QO_CHECK(iHead.Get()) ? ScreensOf(iHead) : ScreenList();
}

ScreenList qoGetUserHeadScreens(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    return ScreensOf(qoGetUserHead(iIC));
}

QoUnknownPtr<QoSUIScreen> qoGetUserHeadScreen(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    const auto head = qoGetUserHead(iIC);
    return head ? head->Screen(0) : nullptr;
}

ScreenList qoGetAllScreens(const QoUnknownPtr<QoSUIInteractionContext>& iIC) {
    const auto head = qoGetUserHead(iIC);
    // Finding a head proves that iIC is not null, so it can be dereferenced here without a second
    // check.
    const auto environment = head ? iIC->PhysicalEnvironment() : nullptr;
    if (!environment)
        return {};
    ScreenList screens = ScreensOf(head);
    const ScreenList roomScreens = ScreensOf(environment);
    // With one head screen and four room screens, index 0 is the head's and 1 to 4 are the room's.
    screens.insert(screens.end(), roomScreens.begin(), roomScreens.end());
    return screens;
}

QoUnknownPtr<QoSUIInteractionContext> qoGetInteractionContext(const QoUnknownPtr<QoSUIElement>& iElt) {
    if (!QO_CHECK(iElt.Get()))
        return {};
    // Starts at the element itself, so a context passed in is its own answer, and climbs until
    // Parent() gives null.
    for (auto element = iElt; element; element = element->Parent()) {
        if (auto context = qoCast<QoSUIInteractionContext>(element))
            return context;
    }
    // The top was reached without meeting a context, as for an element not yet added to a model.
    // This is not a failed check.
    return {};
}

KryMathTransformation qoGetLeftEyeMatrix(const QoUnknownPtr<QoSUIHead>& iHead) {
    return EyeMatrix(iHead, QoSUISide::Left, "leftEye.Get()");
}

KryMathTransformation qoGetRightEyeMatrix(const QoUnknownPtr<QoSUIHead>& iHead) {
    return EyeMatrix(iHead, QoSUISide::Right, "rightEye.Get()");
}

double qoGetPupillaryDistance(const QoUnknownPtr<QoSUIHead>& iHead) {
    // A null head is reported and a missing cyclops is not, yet both give -1. Test for that value
    // before calculating with the distance.
    const auto cyclops = QO_CHECK(iHead.Get()) ? iHead->Cyclops() : nullptr;
    return cyclops ? cyclops->PupillaryDistance() : kNoPupillaryDistance;
}

} // namespace QoSUIModelHelpers
