/*
 * Runs four navigations as one behaviour by switching them on and off through a small state
 * machine. At rest all four are active and are stepped in turn; the first of jump, air grab and
 * arrow to report itself engaged decides the next state, whose Enter handler deactivates the
 * navigations that may not run beside it. Each Leave handler deactivates what its state still had
 * running, so the return to rest activates everything afresh. Settings are not kept here but
 * passed on to the navigation that owns them, and the tie at the top exposes them through
 * QoINavigationNextBehaviour.
 */
#include "navigation/headset/QoNavigationNextBehaviour.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navigation/headset/QoArrowNavigationBehaviour.h"
#include "navigation/headset/QoJumpNavigationBehaviour.h"
#include "navigation/headset/QoManualNavigationMode.h"
#include "navigation/headset/QoRotateNavigationBehaviour.h"
#include "navigation/headset/QoSUIAirGrabBehaviour.h"
#include "platform/objkit/KryModeler.h"

namespace {

// Implements the interface by forwarding each call to Target(), so the behaviour class itself need
// not derive from QoINavigationNextBehaviour.
template <class Impl>
class QoINavigationNextBehaviourTie : public KryTie<Impl, QoINavigationNextBehaviour> {
    void ToggleNavigation(QO_NAVIGATION_TYPE iType, bool iOn) override { this->Target().ToggleNavigation(iType, iOn); }
    void ToggleScaling(bool iOn) override { this->Target().ToggleScaling(iOn); }
    void ToggleTooltips(bool iOn) override { this->Target().ToggleTooltips(iOn); }
    void SetMaxNavSpeed(float iSpeed) override { this->Target().SetMaxNavSpeed(iSpeed); }
    float GetMaxNavSpeed() const override { return this->Target().GetMaxNavSpeed(); }
    void SetContinuousRotation(bool iContinuous) override { this->Target().SetContinuousRotation(iContinuous); }
    bool GetContinuousRotation() const override { return this->Target().GetContinuousRotation(); }
    void SetRotationAngle(double iDegrees) override { this->Target().SetRotationAngle(iDegrees); }
    double GetRotationAngle() const override { return this->Target().GetRotationAngle(); }
    void SetRotationSpeed(double iDegreesPerSecond) override { this->Target().SetRotationSpeed(iDegreesPerSecond); }
    double GetRotationSpeed() const override { return this->Target().GetRotationSpeed(); }
};

/// The four navigations read the clock themselves.
constexpr double kNoDeltaTime = 0.0;

/// Steps a navigation, and answers whether it has the user then.
template <class Navigation>
bool StepEngages(Navigation& ioNavigation) {
    ioNavigation.Step(kNoDeltaTime);
    return ioNavigation.Engaged();
}

} // namespace

QO_BIND_TIE(QoINavigationNextBehaviour, QoNavigationNextBehaviour);

// The rows are in the order of the QoState values, INIT 0 to JUMP 3, and must move together with
// them. INIT has no Leave handler: which navigations stop depends on the state that follows, so
// the Enter handlers do it.
const QoNavigationNextBehaviour::Machine::Handlers QoNavigationNextBehaviour::kStates[] = {
    {&Self::State_INIT_Enter, &Self::State_INIT_Step, nullptr},
    {&Self::State_AIRGRAB_Enter, &Self::State_AIRGRAB_Step, &Self::State_AIRGRAB_Leave},
    {&Self::State_ARROW_Enter, &Self::State_ARROW_Step, &Self::State_ARROW_Leave},
    {&Self::State_JUMP_Enter, &Self::State_JUMP_Step, &Self::State_JUMP_Leave},
};

// The arrow, rotate and jump navigations are built here from the same four objects, while the air
// grab is the caller's and is shared. A factory that yields null ends the creation at once.
QoUnknownPtr<QoNavigationNextBehaviour> QoNavigationNextBehaviour::Create(
    const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoUnknownPtr<QoRenderTarget>& iRenderTarget,
    const QoUnknownPtr<QoDeviceHandle>& iDevice, const QoUnknownPtr<QoAvatarRenderModel>& iAvatar,
    const QoUnknownPtr<QoSUIAirGrabBehaviour>& iAirGrab) {
    if (!(QO_CHECK(iIC) && QO_CHECK(iRenderTarget) && QO_CHECK(iDevice) && QO_CHECK(iAvatar) && QO_CHECK(iAirGrab)))
        return {};
    const auto arrowNav = qoCreateArrowNavigation(iDevice, iIC, iRenderTarget, iAvatar);
    if (!QO_CHECK(arrowNav))
        return {};
    const auto rotateNav = qoCreateRotateNavigation(iDevice, iIC, iRenderTarget, iAvatar);
    if (!QO_CHECK(rotateNav))
        return {};
    const auto jumpNav = qoCreateJumpNavigation(iDevice, iIC, iRenderTarget, iAvatar);
    if (!QO_CHECK(jumpNav))
        return {};
    // Reached only when every part exists, so a failed creation does not set the context's mode
    // here.
    iIC->NavigationMode(kManualNavigationMode);
    return qoAdopt(new QoNavigationNextBehaviour(arrowNav, iAirGrab, rotateNav, jumpNav));
}

QoNavigationNextBehaviour::QoNavigationNextBehaviour(QoUnknownPtr<QoArrowNavigationBehaviour> iArrow,
                                                     QoUnknownPtr<QoSUIAirGrabBehaviour> iAirGrab,
                                                     QoUnknownPtr<QoRotateNavigationBehaviour> iRotate,
                                                     QoUnknownPtr<QoJumpNavigationBehaviour> iJump)
    : m_arrow(std::move(iArrow)), m_airGrab(std::move(iAirGrab)), m_rotate(std::move(iRotate)),
      m_jump(std::move(iJump)), m_machine(*this, kStates) {}

HRESULT QoNavigationNextBehaviour::Activate() {
    if (m_activated)
        return S_OK;
    // State_INIT_Step only steps the navigations and does not activate them, so they have to be
    // active before the first step.
    State_INIT_Enter();
    m_activated = true;
    return S_OK;
}

HRESULT QoNavigationNextBehaviour::Deactivate() {
    if (!m_activated)
        return S_OK;
    m_machine.Stop();
    // All four are deactivated whatever the state was, so there is no need to know which of them
    // it had left on. For one that is already off, as the rotate and air grab behaviours show, the
    // call returns at once.
    m_arrow->Deactivate();
    m_rotate->Deactivate();
    m_airGrab->Deactivate();
    m_jump->Deactivate();
    m_activated = false;
    return S_OK;
}

void QoNavigationNextBehaviour::Step(double /*iDeltaTime*/) {
    if (m_activated)
        m_machine.Step();
}

// Each of the other states leaves all four navigations inactive, between its Enter and its Leave
// handler, so on the way back to rest these calls start every one of them anew.
void QoNavigationNextBehaviour::State_INIT_Enter() {
    m_arrow->Activate();
    m_rotate->Activate();
    m_airGrab->Activate();
    // Activate() returns at once for an air grab that the caller had already activated, and its
    // device would then keep the mode it had. This call sets the mode in that case too.
    m_airGrab->ToggleUI(false);
    m_jump->Activate();
}

QoNavigationNextBehaviour::QoState QoNavigationNextBehaviour::State_INIT_Step() {
    // The result of turning is not asked for, so a turn alone never leaves INIT and can go on
    // beside the listening of the others.
    m_rotate->Step(kNoDeltaTime);
    // Each return skips the steps below it. If a jump and a grab start together, JUMP is returned
    // and the air grab is not stepped at all, so two navigations cannot both move the context.
    if (StepEngages(*m_jump))
        return QoState::JUMP;
    if (StepEngages(*m_airGrab))
        return QoState::AIRGRAB;
    return StepEngages(*m_arrow) ? QoState::ARROW : QoState::INIT;
}

// The air grab itself stays active: it is already engaged, and deactivating it would stop the very
// grab that led here.
void QoNavigationNextBehaviour::State_AIRGRAB_Enter() {
    m_arrow->Deactivate();
    m_rotate->Deactivate();
    m_jump->Deactivate();
    m_airGrab->ToggleUI(true);
}

QoNavigationNextBehaviour::QoState QoNavigationNextBehaviour::State_AIRGRAB_Step() {
    return StepEngages(*m_airGrab) ? QoState::AIRGRAB : QoState::INIT;
}

void QoNavigationNextBehaviour::State_AIRGRAB_Leave() {
    // Needed so that the Activate() in State_INIT_Enter runs in full and records the poses of the
    // scaled scene as the new starting point. Left active, the air grab would base the next
    // scaling on the older poses.
    m_airGrab->Deactivate();
}

// The rotate navigation is left on because State_ARROW_Step keeps stepping it.
void QoNavigationNextBehaviour::State_ARROW_Enter() {
    m_airGrab->Deactivate();
    m_jump->Deactivate();
}

QoNavigationNextBehaviour::QoState QoNavigationNextBehaviour::State_ARROW_Step() {
    m_rotate->Step(kNoDeltaTime);
    // Only the arrow decides when the flight ends; a turn that is still going does not prolong it.
    return StepEngages(*m_arrow) ? QoState::ARROW : QoState::INIT;
}

void QoNavigationNextBehaviour::State_ARROW_Leave() {
    m_arrow->Deactivate();
    // The rotate navigation ran through the flight, so it is stopped here along with the arrow,
    // which makes the state leave all four inactive like the others.
    m_rotate->Deactivate();
}

// Unlike a flight, a jump stops turning as well, so State_JUMP_Step has a single navigation to
// step.
void QoNavigationNextBehaviour::State_JUMP_Enter() {
    m_arrow->Deactivate();
    m_rotate->Deactivate();
    m_airGrab->Deactivate();
}

QoNavigationNextBehaviour::QoState QoNavigationNextBehaviour::State_JUMP_Step() {
    return StepEngages(*m_jump) ? QoState::JUMP : QoState::INIT;
}

void QoNavigationNextBehaviour::State_JUMP_Leave() {
    m_jump->Deactivate();
}

// The pointer is borrowed: the members own the navigations and are const, so it stays valid as
// long as this object does.
QoSUIBehaviour* QoNavigationNextBehaviour::Navigation(QO_NAVIGATION_TYPE iType) const {
    switch (iType) {
    case QO_NAVIGATION_TYPE::AirGrab:
        return m_airGrab.Get();
    case QO_NAVIGATION_TYPE::Arrow:
        return m_arrow.Get();
    case QO_NAVIGATION_TYPE::Rotate:
        return m_rotate.Get();
    case QO_NAVIGATION_TYPE::Jump:
        return m_jump.Get();
    }
    return nullptr;
}

// Acts on the navigation directly, without regard to m_activated or to the state of the machine. A
// type that Navigation() does not know is ignored.
void QoNavigationNextBehaviour::ToggleNavigation(QO_NAVIGATION_TYPE iType, bool iOn) {
    QoSUIBehaviour* const navigation = Navigation(iType);
    if (!navigation)
        return;
    if (iOn)
        navigation->Activate();
    else
        navigation->Deactivate();
}

void QoNavigationNextBehaviour::ToggleScaling(bool iOn) {
    m_airGrab->ToggleScaling(iOn);
}

void QoNavigationNextBehaviour::ToggleTooltips(bool iOn) {
    m_airGrab->ToggleTooltips(iOn);
}

void QoNavigationNextBehaviour::SetMaxNavSpeed(float iSpeed) {
    m_arrow->SetMaxNavSpeed(iSpeed);
}

float QoNavigationNextBehaviour::GetMaxNavSpeed() const {
    return m_arrow->GetMaxNavSpeed();
}

void QoNavigationNextBehaviour::SetContinuousRotation(bool iContinuous) {
    m_rotate->SetContinuousRotation(iContinuous);
}

bool QoNavigationNextBehaviour::GetContinuousRotation() const {
    return m_rotate->GetContinuousRotation();
}

// The angle is the increment of a snap turn and has no effect on a continuous one. It is held in
// radians, so 45 degrees is stored as about 0.785 and converted back by the getter.
void QoNavigationNextBehaviour::SetRotationAngle(double iDegrees) {
    m_rotate->SetRotationIncrement(iDegrees);
}

double QoNavigationNextBehaviour::GetRotationAngle() const {
    return m_rotate->GetRotationIncrement();
}

void QoNavigationNextBehaviour::SetRotationSpeed(double iDegreesPerSecond) {
    m_rotate->SetRotationSpeed(iDegreesPerSecond);
}

double QoNavigationNextBehaviour::GetRotationSpeed() const {
    return m_rotate->GetRotationSpeed();
}
