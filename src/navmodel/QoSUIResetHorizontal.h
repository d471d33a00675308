#pragma once

#include "navmodel/QoSUINavigationTransform.h"

/// Stands the room upright at scale 1, keeping its place and heading, when the control is released.
class PELORN_EXPORT QoSUIResetHorizontal : public QoSUINavigationTransform {
    QO_DECLARE_CLASS(QoSUIResetHorizontal, QoSUINavigationTransform)

public:
    using QoSUINavigationTransform::QoSUINavigationTransform;

    void Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double iDeltaTime) override;
    void Interrupt() override;

private:
    bool m_wasHeld = false;
};
