#pragma once

#include "platform/devcore/QoAtomicType.h"
#include "platform/ifacekit/entities/QoISUIEntity.h"
#include "platform/ifacekit/stylus/QoGestureRecognizer.h"
#include "platform/mathcore/KryMathTransformation.h"

// The gestures of stylus editors. They know buttons and analogs by id alone, whichever device sends the event.

enum class QoPressState : std::uint32_t {
    Press = 0,   ///< only during the event of the press
    Held = 1,    ///< drags only
    Release = 2, ///< only during the event of the release
    None = 3,
};

enum class QoAnalogState : std::uint32_t { Deflected = 0, AtRest = 1 };

/// Every move of an entity or, without one, every update of a tracker.
class QoMoveOverGesture final : public QoGestureRecognizer {
    KRY_DECLARE_CLASS(QoMoveOverGesture, QoGestureRecognizer)

public:
    explicit QoMoveOverGesture(QoISUIEntity_var iEntity) : m_entity(std::move(iEntity)) {}

    bool Follows(const QoISUIEntity_var& iEntity) const;

    void OnTrackerEvent(KryBaseUnknown* iSender, const QoTrackerEvtArgs& iArgs) override;
    void OnSUIEntityEvent(KryBaseUnknown* iSender, const QoSUIEntityEvtArgs& iArgs) override;
    QoEditorAction ActionOf(QoIStylusDeviceEditor& ioEditor) const override;

private:
    QoISUIEntity_var m_entity;
};

/// The press of a button, and the release that follows it.
class QoButtonGesture final : public QoGestureRecognizer {
    KRY_DECLARE_CLASS(QoButtonGesture, QoGestureRecognizer)

public:
    explicit QoButtonGesture(QoAtomicID iButton) : m_button(iButton) {}

    bool Follows(QoAtomicID iButton) const { return m_button == iButton; }
    QoPressState State() const;

    void OnButtonEvent(KryBaseUnknown* iSender, const QoButtonEvtArgs& iArgs) override;
    QoEditorAction ActionOf(QoIStylusDeviceEditor& ioEditor) const override;

private:
    QoAtomicID m_button;
};

/// The press of a button, the moves of an entity while it is held, and its release.
class QoDragGesture final : public QoGestureRecognizer {
    KRY_DECLARE_CLASS(QoDragGesture, QoGestureRecognizer)

public:
    QoDragGesture(QoISUIEntity_var iEntity, QoAtomicID iButton) : m_entity(std::move(iEntity)), m_button(iButton) {}

    bool Follows(const QoISUIEntity_var& iEntity, QoAtomicID iButton) const;
    QoPressState State() const;
    /// Where the entity is in the scene now, dragging or not; the identity unless it is a positioned element.
    KryMathTransformation DragPose() const;

    void OnButtonEvent(KryBaseUnknown* iSender, const QoButtonEvtArgs& iArgs) override;
    void OnSUIEntityEvent(KryBaseUnknown* iSender, const QoSUIEntityEvtArgs& iArgs) override;
    QoEditorAction ActionOf(QoIStylusDeviceEditor& ioEditor) const override;

private:
    QoISUIEntity_var m_entity;
    QoAtomicID m_button;
};

/// An analog leaving 0, every sample while it is away, and its return.
class QoAnalogGesture final : public QoGestureRecognizer {
    KRY_DECLARE_CLASS(QoAnalogGesture, QoGestureRecognizer)

public:
    explicit QoAnalogGesture(QoAtomicID iAnalog) : m_analog(iAnalog) {}

    bool Follows(QoAtomicID iAnalog) const { return m_analog == iAnalog; }
    QoAnalogState State() const { return IsInProgress() ? QoAnalogState::Deflected : QoAnalogState::AtRest; }

    void OnAnalogEvent(KryBaseUnknown* iSender, const QoAnalogEvtArgs& iArgs) override;
    QoEditorAction ActionOf(QoIStylusDeviceEditor& ioEditor) const override;

private:
    QoAtomicID m_analog;
};
