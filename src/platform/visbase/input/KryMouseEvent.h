/*
 * Mouse events that differ by class rather than by a type field: listeners receive a
 * KryNotification and tell from its class what happened. Their data is set at construction and has
 * no setters, so each listener of an event reads the same values.
 */
#pragma once

#include "platform/cmdkit/KryNotification.h"
#include "platform/mathcore/KryMathPoint2D.h"

// Numbering starts at 1, so a zero value names no button.
enum class KryMouseButton { Left = 1, Middle = 2, Right = 3 };

/// Base of what the mouse tells a viewer's listeners.
class KryMouseEvent : public KryNotification {
    KRY_DECLARE_CLASS(KryMouseEvent, KryNotification)

public:
    explicit KryMouseEvent(const KryMathPoint2D& iPosition) : m_position(iPosition) {}

    /// In pixels, from the top left corner of the window.
    const KryMathPoint2D& GetPosition() const { return m_position; }

private:
    KryMathPoint2D m_position;
};

// Stands for all moves since the last delivery: moves to (1,1), (2,2) and (3,3) before a press
// give one motion at (3,3). It carries no button, so a listener that follows a drag must remember
// the press.
class KryMotionEvent final : public KryMouseEvent {
    KRY_DECLARE_CLASS(KryMotionEvent, KryMouseEvent)

public:
    using KryMouseEvent::KryMouseEvent;
};

class KryMouseButtonEvent : public KryMouseEvent {
    KRY_DECLARE_CLASS(KryMouseButtonEvent, KryMouseEvent)

public:
    KryMouseButtonEvent(const KryMathPoint2D& iPosition, KryMouseButton iButton)
        : KryMouseEvent(iPosition), m_button(iButton) {}

    KryMouseButton GetButton() const { return m_button; }

private:
    KryMouseButton m_button;
};

class KryPressEvent final : public KryMouseButtonEvent {
    KRY_DECLARE_CLASS(KryPressEvent, KryMouseButtonEvent)

public:
    using KryMouseButtonEvent::KryMouseButtonEvent;
};

class KryReleaseEvent final : public KryMouseButtonEvent {
    KRY_DECLARE_CLASS(KryReleaseEvent, KryMouseButtonEvent)

public:
    using KryMouseButtonEvent::KryMouseButtonEvent;
};

class KryDoubleClick final : public KryMouseButtonEvent {
    KRY_DECLARE_CLASS(KryDoubleClick, KryMouseButtonEvent)

public:
    using KryMouseButtonEvent::KryMouseButtonEvent;
};
