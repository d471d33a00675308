/*
 * Lets the head of the master user stand wherever one SUI element stands. Once SetSUI has taken an
 * element, that element answers for the HMD role, by pose and by name, and the other roles stay
 * without either.
 */
#include "avatars/engines/QoAvatarEngineMaster.h"

#include "core/entities/QoSUIPositionedElement.h"

bool QoAvatarEngineMaster::SetSUI(QoUnknownPtr<QoSUIPositionedElement> iSUI) {
    if (!QO_CHECK(iSUI.Get()) || m_sui)
        return false;
    m_sui = std::move(iSUI);
    return true;
}

QoOpt<KryMathTransformation> QoAvatarEngineMaster::TrackedObject(QoAvatar::Role iRole) const {
    if (!QO_CHECK(iRole!=QoAvatar::RoleUndef) || iRole != QoAvatar::HMD || !m_sui)
        return {};
    return m_sui->GetVirtualGlobalMatrix();
}

QoAvatar::Role QoAvatarEngineMaster::FindSUI(const KryUnicodeString& iSUIName) const {
    QO_CHECK(iSUIName!="");
    return m_sui && m_sui->GetName() == iSUIName ? QoAvatar::HMD : QoAvatar::RoleUndef;
}
