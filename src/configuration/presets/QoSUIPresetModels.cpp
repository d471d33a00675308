/*
 * Assembles the object tree of a set-up from the inside out: eyes into a cyclops, cyclops into the
 * head, head and hands into the user, user into the context. CreateHeadsetModel starts from
 * CreateModel's tree and adds the screen and the controllers.
 */
#include "configuration/presets/QoSUIPresetModels.h"

#include "core/entities/QoSUIModelHelpers.h"

namespace {

using QoSUIPresets::CreateNamed;

QoUnknownPtr<QoSUIHead> CreateHead(double iPupillaryDistance) {
    const auto cyclops = qoMake<QoSUICyclops>();
    cyclops->SetPupillaryDistance(iPupillaryDistance);
    // The smart pointers here are temporaries that end with the statement, so the eyes live on
    // just through the reference that their new owner holds.
    cyclops->SetEyes(CreateNamed<QoSUIEye>("LeftEye").Get(), CreateNamed<QoSUIEye>("RightEye").Get());
    auto head = CreateNamed<QoSUIHead>("Head");
    head->SetCyclops(cyclops.Get());
    return head;
}

} // namespace

QoUnknownPtr<QoSUIInteractionContext> QoSUIPresets::CreateModel(double iPupillaryDistance) {
    const auto user = CreateNamed<QoSUIUser>("User");
    user->SetHead(CreateHead(iPupillaryDistance).Get());
    user->SetHands(CreateNamed<QoSUIHand>("LeftHand").Get(), CreateNamed<QoSUIHand>("RightHand").Get());
    auto context = CreateNamed<QoSUIInteractionContext>("InteractionContext");
    context->AddUser(user.Get());
    context->SetPhysicalEnvironment(qoMake<QoSUIPhysicalEnvironment>().Get());
    return context;
}

QoUnknownPtr<QoSUIInteractionContext> QoSUIPresets::CreateHeadsetModel() {
    auto context = CreateModel(QoSUICyclops::kDefaultPupillaryDistance);
    // CreateModel has already added the user and given it a head, which the next lines rely on.
    const auto user = context->User();
    user->Head()->AddScreen(CreateNamed<QoSUIScreen>("SideBySideScreen").Get());
    user->SetControllers(CreateNamed<QoSUIController>("LeftController", QoSUISide::Left).Get(),
                         CreateNamed<QoSUIController>("RightController", QoSUISide::Right).Get());
    return context;
}
