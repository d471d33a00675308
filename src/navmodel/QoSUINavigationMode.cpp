/*
 * Files transforms and constraints by name and looks transforms up again.
 */
#include "navmodel/QoSUINavigationMode.h"

void QoSUINavigationMode::AddTransform(QoUnknownPtr<QoSUINavigationTransform> ispTransform) {
    QO_ASSERT(!!ispTransform);
    // The key is the name at this moment, so a later SetName on the transform does not change
    // where GetTransform finds it.
    m_transforms.try_emplace(ispTransform->GetName(), std::move(ispTransform));
}

void QoSUINavigationMode::AddConstraint(QoUnknownPtr<QoSUINavigationConstraint> ispConstraint) {
    QO_ASSERT(!!ispConstraint);
    m_constraints.try_emplace(ispConstraint->GetName(), std::move(ispConstraint));
}

QoUnknownPtr<QoSUINavigationTransform> QoSUINavigationMode::GetTransform(const KryUnicodeString& iName) const {
    const auto found = m_transforms.find(iName);
    if (found == m_transforms.end())
        return {};
    return found->second;
}
