#pragma once

#include "navmodel/QoSUINavigationTransform.h"

/// A transform that only carries a name and attributes.
class PELORN_EXPORT QoSUINavigationNone : public QoSUINavigationTransform {
    QO_DECLARE_CLASS(QoSUINavigationNone, QoSUINavigationTransform)

public:
    using QoSUINavigationTransform::QoSUINavigationTransform;

    void Step(const QoUnknownPtr<QoSUIInteractionContext>& /*iIC*/, double /*iDeltaTime*/) override {}
};
