#pragma once

#include "navmodel/QoSUIMotionCenter.h"
#include "navmodel/QoSUINavigationTransform.h"

/// Grows or shrinks the room about a centre; its speed is the relative growth per second. A centre without an element
/// is given in the room's frame.
class PELORN_EXPORT QoSUINavigationScale : public QoSUINavigationTransform, public QoSUIMotionCenter {
    QO_DECLARE_CLASS(QoSUINavigationScale, QoSUINavigationTransform)

public:
    using QoSUINavigationTransform::QoSUINavigationTransform;

    void Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double iDeltaTime) override;
};
