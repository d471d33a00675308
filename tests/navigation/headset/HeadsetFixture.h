#pragma once

#include "navigation/headset/QoHeadsetNavigationFactories.h"
#include "platform/runcore/QoClock.h"
#include "support/Checks.h"
#include "support/RenderBundle.h"
#include "support/Scene.h"
#include "support/TestAvatar.h"

#include <algorithm>

using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

inline KryMathTransformation Turn(double iDegrees, const KryMathVector& iAxis) {
    return KryMathTransformation::Rotation(iDegrees * KryDegreeToRadian, iAxis);
}

/// A user with a headset in an upright room, and a behaviour to step. In the scene, the head is at (0, 0, 1700) and the
/// level controllers are at (-/+200, 300, 1200); all look along +Y.
struct HeadsetFixture : testing::Test {
    HeadsetFixture() {
        avatar.room.AddControllers();
        ic->SetMatrix(UprightRoom());
    }

    void Start(QoUnknownPtr<QoSUIBehaviour> iBehaviour) {
        behaviour = std::move(iBehaviour);
        ASSERT_EQ(behaviour->Activate(), S_OK);
        Frame();
    }

    void Frame(QoTicks iLength = 10) const {
        QoClock::Advance(iLength);
        behaviour->Step(0.0);
    }

    void Run(QoTicks iDuration, QoTicks iFrameLength = 10) const {
        for (QoTicks elapsed = 0; elapsed < iDuration; elapsed += iFrameLength)
            Frame(iFrameLength);
    }

    /// Presses or releases, and runs a frame.
    void Button(QoAtomicID iButton, bool iPressed) const {
        headset->SetButton(iButton, iPressed);
        Frame();
    }

    /// Turns the right controller where it is at first.
    void AimRight(const KryMathTransformation& iTurn) const {
        headset->SetTracker(kRight.tracker, PoseAt(200, 1200, -300) * iTurn);
    }

    /// Where the room's origin is in the scene.
    KryMathPoint Position() const { return ic->GetMatrix().GetOrigin(); }

    const Kry3DBagRep& Display() const { return *viewer.DisplayViewpoint(0).GetBag(); }

    bool Shows(const KryColor& iColor) const {
        return std::ranges::count(ShownUnder(Display()), iColor, &Shown::color) > 0;
    }

    static constexpr KryColor kLevelArrow{255, 255, 0, 255};
    static constexpr KryColor kGrabLink{0, 200, 255, 255};

    TestViewer viewer;
    const QoUnknownPtr<QoSUIRenderTargetBundle> bundle = MakeActiveBundle(viewer);
    TestAvatar avatar{ReadyHeadset(), bundle};
    const TestDevice& headset = avatar.headset;
    const QoUnknownPtr<QoSUIInteractionContext> ic = avatar.room.ic;
    QoUnknownPtr<QoSUIBehaviour> behaviour;
};
