#pragma once

#include "platform/devcore/avatar/QoTrackedObjectRenderRep.h"
#include "platform/ifacekit/entities/QoISUIController.h"

#include <array>

/// The drawing of one avatar: a rep for each role that has been given one, and for each extra tracker.
class QoAvatarRenderRep final : public QoRenderRep {
public:
    using Trackers = std::map<QoAtomicID, QoUnknownPtr<QoTrackedObjectRenderRep>>;

    /// Null without a render target.
    static QoUnknownPtr<QoAvatarRenderRep> Create(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode);

    /// Null when the role has none.
    QoTrackedObjectRenderRep* TrackedObject(QoAvatar::Role iRole) const;
    /// Replaces the role's rep. Null for a value that is no role.
    QoTrackedObjectRenderRep* CreateTrackedObject(QoAvatar::Role iRole, QoAvatar::SystemType iSystem, bool iAnimated);
    /// The system for which the role's rep was made; Invalid when it has none.
    QoAvatar::SystemType SystemType(QoAvatar::Role iRole) const;

    const Trackers& GenericTrackedObjects() const { return m_trackers; }
    QoTrackedObjectRenderRep* CreateGenericTrackedObject(QoAtomicID iID);

    /// Gives each hand the mesh that its controller names for the hand's system. A null controller changes nothing.
    void UpdateRenderModelMesh(const QoISUIController_var& iLeft, const QoISUIController_var& iRight);

    /// Shows or hides the mark on the controller that has the analog. A stylus takes the mark of its hand.
    /// @param iPose in the controller's frame
    void DisplayAnalogFeedback(bool iShown, QoAtomicID iAnalogID, const KryMathTransformation& iPose);

private:
    using QoRenderRep::QoRenderRep;

    void UpdateMesh(QoAvatar::Role iHand, const QoISUIController_var& iController);

    std::array<QoUnknownPtr<QoTrackedObjectRenderRep>, QoAvatar::Stylus + 1> m_objects; ///< by role
    Trackers m_trackers;
};
