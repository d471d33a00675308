#pragma once

#include "support/Geometry.h"
#include "widgets/manipulators/QoManipulator.h"
#include "widgets/manipulators/QoNRGeometricalArea.h"
#include "widgets/reps/QoRepDisplayer.h"

#include <string>
#include <vector>

inline std::ostream& operator<<(std::ostream& oStream, const QoNRBox& iBox) {
    return oStream << "{at " << iBox.Origin() << ", edges " << iBox.U() << ", " << iBox.V() << ", " << iBox.W() << '}';
}

/// A box along the axes.
inline QoNRBox BoxAt(const KryMathPoint& iOrigin, const KryMathVector& iSize) {
    return {iOrigin, kAxisX * iSize.x, kAxisY * iSize.y, kAxisZ * iSize.z};
}

/// A bare widget whose area reaches from its origin to `iSize`.
inline QoUnknownPtr<QoManipulator> MakeWidget(const KryUnicodeString& iName, const KryMathVector& iSize) {
    auto widget = qoMake<QoManipulator>(iName, KryCommandMode::Undefined);
    widget->GeometricalArea(true)->SetBox(BoxAt({}, iSize));
    return widget;
}

/// A parent for widgets that needs no viewer. What they show is under its `GetLocalBagRep(true)`.
inline QoUnknownPtr<QoRepDisplayer> MakeDetachedDisplayer() {
    return qoMake<QoRepDisplayer>(qoMake<QoRepDisplayer>("Without bags", nullptr).Get());
}

/// A command father that notes the changes of state below it, as "name Sleeping".
class NotificationLog final : public KryCommand {
public:
    NotificationLog() {
        Note<QoManipulatorActivatedNotification>("Activated");
        Note<QoManipulatorPreactivatedNotification>("Preactivated");
        Note<QoManipulatorDeactivatedNotification>("Deactivated");
        Note<QoManipulatorSleepingNotification>("Sleeping");
    }

    /// The notes since the last call.
    std::vector<std::string> Take() { return std::exchange(m_notes, {}); }

private:
    template <class Notification>
    void Note(const char* iState) {
        AddAnalyseNotificationCB(nullptr, Notification::ClassName(),
                                 [this, iState](KryCommand*, KryNotification* iSent) {
                                     m_notes.push_back(static_cast<Notification*>(iSent)->Name().Utf8() + " " + iState);
                                 });
    }

    std::vector<std::string> m_notes;
};
