/*
 * Carries a manipulator's change of state to its command father. The base class holds the
 * manipulator's name, and the concrete type alone tells which state was reached, since the four
 * final subclasses add no data. A receiver therefore tells them apart by class and reads the name
 * through the base.
 */
#pragma once

#include "core/Export.h"
#include "platform/cmdkit/KryNotification.h"
#include "platform/syskit/KryUnicodeString.h"

/// Tells a manipulator's command father of its new state, which the subclass names.
class PELORN_EXPORT QoManipulatorNotification : public KryNotification {
    QO_DECLARE_CLASS(QoManipulatorNotification, KryNotification)

public:
    // Taken by value and moved into place; with no setter, a notification that is reused keeps the
    // name it was built with.
    explicit QoManipulatorNotification(KryUnicodeString iName) : m_name(std::move(iName)) {}

    /// The name that the manipulator had when it first needed this notification.
    const KryUnicodeString& Name() const { return m_name; }

private:
    KryUnicodeString m_name;
};

// Like its three siblings, it inherits the base constructor, so it too can be built only with a
// name or as a copy the base permits.
class PELORN_EXPORT QoManipulatorActivatedNotification final : public QoManipulatorNotification {
    QO_DECLARE_CLASS(QoManipulatorActivatedNotification, QoManipulatorNotification)

public:
    using QoManipulatorNotification::QoManipulatorNotification;
};

class PELORN_EXPORT QoManipulatorPreactivatedNotification final : public QoManipulatorNotification {
    QO_DECLARE_CLASS(QoManipulatorPreactivatedNotification, QoManipulatorNotification)

public:
    using QoManipulatorNotification::QoManipulatorNotification;
};

class PELORN_EXPORT QoManipulatorSleepingNotification final : public QoManipulatorNotification {
    QO_DECLARE_CLASS(QoManipulatorSleepingNotification, QoManipulatorNotification)

public:
    using QoManipulatorNotification::QoManipulatorNotification;
};

class PELORN_EXPORT QoManipulatorDeactivatedNotification final : public QoManipulatorNotification {
    QO_DECLARE_CLASS(QoManipulatorDeactivatedNotification, QoManipulatorNotification)

public:
    using QoManipulatorNotification::QoManipulatorNotification;
};
