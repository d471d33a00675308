#pragma once

#include "navmodel/QoSUILimitRange.h"
#include "navmodel/QoSUIMotionCenter.h"
#include "navmodel/QoSUINavigationConstraint.h"

/// Keeps the magnification of the scene, the inverse of the context's scale, within a range; a maximum that is not
/// positive sets no upper bound. A centre without an element is given in the room's frame.
class PELORN_EXPORT QoSUILimitScaleConstraint : public QoSUINavigationConstraint,
                                                public QoSUILimitRange,
                                                public QoSUIMotionCenter {
    QO_DECLARE_CLASS(QoSUILimitScaleConstraint, QoSUINavigationConstraint)

public:
    using QoSUINavigationConstraint::QoSUINavigationConstraint;

    void Apply(const QoUnknownPtr<QoSUIInteractionContext>& iIC) override;
};
