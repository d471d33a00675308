/*
 * Turns throws of dice into frames of input. Each frame feeds the devices first, then the mouse,
 * keys and camera as long as the viewer has a window, and runs the stage last, so that the frame
 * meets all of that input. The devices call back into Look to learn where the texts and the model
 * are in the room, which lets their gestures aim at something.
 */
#include "system/RandomUser.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "platform/visbase/KryGraphicWindow.h"
#include "platform/visbase/input/KryMouseDevice.h"
#include "setups/Model.h"
#include "setups/Stage.h"
#include "support/Scene.h"
#include "system/Observation.h"

#include <functional>

namespace {

constexpr KryMathPoint kMiddleOfTheModel{0, 0, 700};

} // namespace

// Each stream takes two dice of its own: stream 0 has 0 and 1, stream 1 has 2 and 3. The lambda
// keeps this object's address, which stays good because RandomDevices cannot be copied, and so
// neither can its owner.
RandomUser::RandomUser(Stage& ioStage, unsigned int iStream)
    : m_stage(ioStage), m_dice(2 * iStream),
      m_devices(ioStage.Devices(), Dice(2 * iStream + 1), [this] { return Look(); }) {}

void RandomUser::RunFrame() {
    // One entry in ten starves the frame of updates and one crowds three into it; events are
    // raised after each update, not once for all three.
    constexpr int kUpdatesInAFrame[] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 3};
    for (int updates = m_dice.OneOf(kUpdatesInAFrame); updates > 0; --updates) {
        m_devices.Post();
        m_devices.RaiseEvents();
    }
    if (m_stage.Viewer().HasWindow()) {
        UseMouse();
        if (m_dice.OneIn(100))
            UseKeyboard();
        if (m_dice.OneIn(40))
            MoveCamera();
        // Not every scenario asks for a picture.
        m_stage.Viewer().Redraw();
    }
    m_stage.RunFrame(FrameDuration());
}

void RandomUser::RunFrames(unsigned int iCount) {
    while (iCount-- > 0)
        RunFrame();
}

void RandomUser::UseMouse() {
    constexpr KryMouseButton kButtons[] = {KryMouseButton::Left, KryMouseButton::Left, KryMouseButton::Middle,
                                           KryMouseButton::Right};
    // Actions are drawn without regard to the last one, so a button may be released that was never
    // pressed, or pressed twice.
    constexpr void (KryMouseDevice::*kActions[])(KryMouseButton) = {&KryMouseDevice::Press, &KryMouseDevice::Release,
                                                                    &KryMouseDevice::DoubleClick};
    KryMouseDevice& mouse = *m_stage.Viewer().GetMouseDevice();
    if (m_dice.OneIn(4)) {
        // Mostly near the middle, where the model is, and sometimes beyond the window.
        const double reach = m_dice.OneIn(4) ? 1.0 : 0.2;
        const VisViewport window = m_stage.Viewer().GetViewport();
        mouse.MoveTo({window.width * (0.5 + m_dice.Within(reach)), window.height * (0.5 + m_dice.Within(reach))});
    }
    if (m_dice.OneIn(10)) {
        const auto action = m_dice.OneOf(kActions);
        std::invoke(action, mouse, m_dice.OneOf(kButtons));
    }
}

void RandomUser::UseKeyboard() {
    constexpr unsigned int kKeys[] = {'J', 'P', ' '};
    const unsigned int key = m_dice.OneOf(kKeys);
    const unsigned int modifiers = m_dice.OneIn(2) ? 0 : KryKeybdEvent::kControl | KryKeybdEvent::kShift;
    // Both events carry the same key and modifiers, so no key stays down into the next frame.
    for (const auto type : {KryKeybdEvent::Type::Press, KryKeybdEvent::Type::Release})
        m_stage.Viewer().GetSupport()->OnKeybdEvent(type, key, modifiers);
}

void RandomUser::MoveCamera() {
    // These are offsets from the middle of the model: straight above and below it, one unit away,
    // and very far off.
    constexpr KryMathVector kOddPlaces[] = {{0, 0, 4000}, {0, 0, -4000}, {0, -1, 0}, {1e7, 1e7, 0}};
    const KryMathVector place = m_dice.OneIn(4) ? m_dice.OneOf(kOddPlaces) : m_dice.VectorWithin(6000);
    AimCamera(m_stage.Viewer(), kMiddleOfTheModel + place, kMiddleOfTheModel);
}

QoTicks RandomUser::FrameDuration() {
    constexpr QoTicks kOddDurations[] = {0, 1, 150, 2000};
    return m_dice.OneIn(20) ? m_dice.OneOf(kOddDurations) : 8 + m_dice.Below(30);
}

RandomDevices::Sight RandomUser::Look() const {
    const auto context = ContextOf(m_stage);
    if (!context)
        return {};
    // The context's matrix leads from the room to the scene, so its inverse brings what is found
    // in the scene into the room, where the devices' poses are.
    const KryMathTransformation roomFromScene = context->GetMatrix().Inverse();
    // An ambiance takes the model to its turntable.
    const Kry3DBagRep* const moved = context->Model();
    const KryMathPoint model = moved ? moved->GetBoundingElement().GetCenter() : kMiddleOfTheModel;
    RandomDevices::Sight sight{{}, roomFromScene * model};
    for (const ShownText& text : TextsShownOn(m_stage))
        sight.texts.push_back(roomFromScene * text.sceneFromText);
    return sight;
}
