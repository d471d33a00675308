#pragma once

#include "avatars/engines/QoAvatarEngineLocal.h"

class QoSUIPositionedElement;

/// The user at the master desk: a head that follows one SUI element, and no hands.
class QoAvatarEngineMaster final : public QoAvatarEngineLocal {
public:
    static QoUnknownPtr<QoAvatarEngineMaster> Create() { return qoAdopt(new QoAvatarEngineMaster); }

    /// The first element stays: a second one answers false.
    bool SetSUI(QoUnknownPtr<QoSUIPositionedElement> iSUI);

    QoAvatar::SystemType SystemType(QoAvatar::Role) const override { return QoAvatar::SystemType::Master; }
    bool IsTracking() const override { return m_sui.Get() != nullptr; }
    QoOpt<KryMathTransformation> TrackedObject(QoAvatar::Role iRole) const override;
    QoAvatar::Role FindSUI(const KryUnicodeString& iSUIName) const override;

private:
    QoAvatarEngineMaster() = default;

    QoUnknownPtr<QoSUIPositionedElement> m_sui;
};
