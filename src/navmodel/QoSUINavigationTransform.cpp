/*
 * Holds what the transforms share: attributes, the checked input, the sorting into kinds and the
 * tests that gate a step. A subclass's Step asks IsDriven before it touches the context.
 */
#include "navmodel/QoSUINavigationTransform.h"

#include "core/entities/QoSUIInteractionContext.h"
#include "navmodel/QoSUINavigationRotate.h"
#include "navmodel/QoSUINavigationScale.h"
#include "navmodel/QoSUINavigationTeleport.h"
#include "navmodel/QoSUINavigationTranslate.h"
#include "navmodel/QoSUIResetHorizontal.h"
#include "navmodel/QoSUIResetScale.h"

namespace {

/// A stick at rest seldom reads exactly 0.
constexpr double kDeadZone = 0.01;

} // namespace

void QoSUINavigationTransform::AddAttribute(const KryUnicodeString& iKey, const KryUnicodeString& iValue) {
    m_attributes.try_emplace(iKey, iValue);
}

KryUnicodeString QoSUINavigationTransform::GetAttribute(const KryUnicodeString& iKey) const {
    const auto found = m_attributes.find(iKey);
    return found == m_attributes.end() ? KryUnicodeString() : found->second;
}

void QoSUINavigationTransform::SetSpeedFactor(double iSpeedFactor) {
    // A refused value, NaN included, leaves the previous input in force.
    if (QO_CHECK(-1.0 <= iSpeedFactor && iSpeedFactor <= 1.0))
        m_speedFactor = iSpeedFactor;
}

bool QoSUINavigationTransform::IsContinuous() const {
    // The kinds are listed by class, subclasses included, so a new continuous motion that derives
    // from none of these must be added here.
    return IsAKindOf(QoSUINavigationTranslate::ClassName()) || IsAKindOf(QoSUINavigationRotate::ClassName()) ||
           IsAKindOf(QoSUINavigationScale::ClassName());
}

bool QoSUINavigationTransform::IsANavigation() const {
    return IsContinuous() || IsAKindOf(QoSUIResetScale::ClassName()) || IsAKindOf(QoSUIResetHorizontal::ClassName());
}

bool QoSUINavigationTransform::IsATeleport() const {
    return IsAKindOf(QoSUINavigationTeleport::ClassName());
}

bool QoSUINavigationTransform::CanStep(const QoUnknownPtr<QoSUIInteractionContext>& iIC) const {
    // A disabled transform answers before the context is checked, so it reports no null context.
    return m_enabled && QO_CHECK(iIC.Get());
}

bool QoSUINavigationTransform::IsDriven(const QoUnknownPtr<QoSUIInteractionContext>& iIC) const {
    // CanStep must come first, as it guards the use of iIC after it. An input of 0.01 still counts
    // as rest, while -0.02 drives the transform backwards.
    return CanStep(iIC) && !iIC->IsNavigationSuspended() && std::abs(m_speedFactor) > kDeadZone;
}
