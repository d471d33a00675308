#pragma once

#include "core/entities/QoSUIModelHelpers.h"

/// A room without screens, and one user who stands at its origin looking along -Z: the head at (0, 1700, 0) with the
/// eyes 65 apart, the hands at (-200, 1200, -300) and (200, 1200, -300). The context's matrix is the identity.
///
/// The elements are named "InteractionContext", "PhysicalEnvironment", "User", "Head", "Cyclops", "LeftEye",
/// "RightEye", "LeftHand" and "RightHand".
struct TestRoom {
    TestRoom();

    /// Gives the user "LeftController" and "RightController", where the hands are.
    void AddControllers();

    /// Adds a mono screen of 1920 x 1080 pixels to the room.
    QoUnknownPtr<QoSUIScreen> AddWall(const KryUnicodeString& iName, double iWidth, double iHeight,
                                      const KryMathTransformation& iRoomFromScreen) const;

    /// Adds "HeadsetScreen" to the head: side by side, 2160 x 1200 pixels, all tangents 1, not yet split.
    QoUnknownPtr<QoSUIScreen> AddHeadsetScreen() const;

    QoUnknownPtr<QoSUIInteractionContext> ic;
    QoUnknownPtr<QoSUIPhysicalEnvironment> environment;
    QoUnknownPtr<QoSUIUser> user;
    QoUnknownPtr<QoSUIHead> head;
    QoUnknownPtr<QoSUICyclops> cyclops;
    QoUnknownPtr<QoSUIEye> leftEye;
    QoUnknownPtr<QoSUIEye> rightEye;
    QoUnknownPtr<QoSUIHand> leftHand;
    QoUnknownPtr<QoSUIHand> rightHand;
    QoUnknownPtr<QoSUIController> leftController;  ///< null until AddControllers
    QoUnknownPtr<QoSUIController> rightController; ///< null until AddControllers
};

/// A new entity of that name.
template <class Entity, class... Arguments>
QoUnknownPtr<Entity> MakeNamed(const KryUnicodeString& iName, Arguments... iArguments) {
    auto entity = qoMake<Entity>(iArguments...);
    entity->SetName(iName);
    return entity;
}
