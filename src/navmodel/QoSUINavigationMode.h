#pragma once

#include "navmodel/QoSUINavigationConstraint.h"
#include "navmodel/QoSUINavigationTransform.h"

#include <map>

/// One way of moving through the scene: a named set of transforms and of the constraints that limit them.
/// The configuration fills it; the navigation behaviours only read it.
class PELORN_EXPORT QoSUINavigationMode final : public KryBaseUnknown {
    QO_DECLARE_CLASS(QoSUINavigationMode, KryBaseUnknown)

public:
    using Transforms = std::map<KryUnicodeString, QoUnknownPtr<QoSUINavigationTransform>>;
    using Constraints = std::map<KryUnicodeString, QoUnknownPtr<QoSUINavigationConstraint>>;

    QoSUINavigationMode(const KryUnicodeString& iName, bool iIsDefault) : m_name(iName), m_isDefault(iIsDefault) {}

    /// Stores the transform under its present name, unless that name is taken.
    void AddTransform(QoUnknownPtr<QoSUINavigationTransform> ispTransform);
    /// Stores the constraint under its present name, unless that name is taken.
    void AddConstraint(QoUnknownPtr<QoSUINavigationConstraint> ispConstraint);

    /// Null when the mode has no transform of that name.
    QoUnknownPtr<QoSUINavigationTransform> GetTransform(const KryUnicodeString& iName) const;
    const Transforms& GetTransforms() const { return m_transforms; }
    /// In name order, which is the order in which they apply.
    const Constraints& GetConstraints() const { return m_constraints; }

    KryUnicodeString GetName() const { return m_name; }
    void SetName(const KryUnicodeString& iName) { m_name = iName; }

    /// Whether navigation starts in this mode.
    bool IsDefault() const { return m_isDefault; }
    void SetDefault(bool iIsDefault) { m_isDefault = iIsDefault; }

    /// Whether an overlay announces the mode when it becomes current.
    bool IsOverlay() const { return m_isOverlay; }
    void SetOverlay(bool iIsOverlay) { m_isOverlay = iIsOverlay; }

private:
    KryUnicodeString m_name;
    bool m_isDefault;
    bool m_isOverlay = true;
    Transforms m_transforms;
    Constraints m_constraints;
};
