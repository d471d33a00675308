/*
 * Assembles the entities of a room with one user, from the context down to the eyes, and gives
 * them fixed poses. The constructor leaves out controllers and screens, which a test adds by the
 * other methods when it needs them.
 */
#include "support/TestRoom.h"

#include "support/Geometry.h"

TestRoom::TestRoom()
    : ic(MakeNamed<QoSUIInteractionContext>("InteractionContext")),
      environment(MakeNamed<QoSUIPhysicalEnvironment>("PhysicalEnvironment")), user(MakeNamed<QoSUIUser>("User")),
      head(MakeNamed<QoSUIHead>("Head")), cyclops(MakeNamed<QoSUICyclops>("Cyclops")),
      leftEye(MakeNamed<QoSUIEye>("LeftEye")), rightEye(MakeNamed<QoSUIEye>("RightEye")),
      leftHand(MakeNamed<QoSUIHand>("LeftHand")), rightHand(MakeNamed<QoSUIHand>("RightHand")) {
    ic->SetPhysicalEnvironment(environment.Get());
    ic->AddUser(user.Get());
    user->SetHead(head.Get());
    user->SetHands(leftHand.Get(), rightHand.Get());
    head->SetCyclops(cyclops.Get());
    cyclops->SetEyes(leftEye.Get(), rightEye.Get());

    // The head and hands are placed in the room, but the eyes relative to the head: 32.5 to either
    // side makes them 65 apart, and their height of 0 puts them level with the head.
    head->SetPhysicalLocalMatrix(PoseAt(0, 1700, 0));
    leftEye->SetPhysicalLocalMatrix(PoseAt(-32.5, 0, 0));
    rightEye->SetPhysicalLocalMatrix(PoseAt(32.5, 0, 0));
    leftHand->SetPhysicalLocalMatrix(PoseAt(-200, 1200, -300));
    rightHand->SetPhysicalLocalMatrix(PoseAt(200, 1200, -300));
}

// Copies the hands' poses as they are at this call, so a hand moved beforehand takes its
// controller along, while one moved afterwards does not.
void TestRoom::AddControllers() {
    leftController = MakeNamed<QoSUIController>("LeftController", QoSUISide::Left);
    rightController = MakeNamed<QoSUIController>("RightController", QoSUISide::Right);
    leftController->SetPhysicalLocalMatrix(leftHand->GetPhysicalLocalMatrix());
    rightController->SetPhysicalLocalMatrix(rightHand->GetPhysicalLocalMatrix());
    user->SetControllers(leftController.Get(), rightController.Get());
}

QoUnknownPtr<QoSUIScreen> TestRoom::AddWall(const KryUnicodeString& iName, double iWidth, double iHeight,
                                            const KryMathTransformation& iRoomFromScreen) const {
    auto screen = MakeNamed<QoSUIScreen>(iName);
    screen->SetPhysicalSize(iWidth, iHeight);
    // The resolution is fixed whatever the size, so pixels need not be square: on a wall of 3000 x
    // 3000 each is about 1.56 wide and 2.78 high.
    screen->SetDisplayResolution(1920, 1080);
    screen->SetPhysicalLocalMatrix(iRoomFromScreen);
    environment->AddScreen(screen.Get());
    return screen;
}

QoUnknownPtr<QoSUIScreen> TestRoom::AddHeadsetScreen() const {
    auto screen = MakeNamed<QoSUIScreen>("HeadsetScreen");
    screen->SetStereoscopyMode(e_QO_Stereoscopy_Passive_SideBySide);
    screen->SetDisplayResolution(2160, 1200);
    // A tangent of 1 is 45 degrees, so each eye sees 90 degrees across and 90 degrees up and down.
    screen->SetFOV(QoSUISide::Left, {1, 1, 1, 1});
    screen->SetFOV(QoSUISide::Right, {1, 1, 1, 1});
    // The screen belongs to the head and not to the environment, unlike those of AddWall.
    head->AddScreen(screen.Get());
    return screen;
}
