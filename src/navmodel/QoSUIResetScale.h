#pragma once

#include "navmodel/QoSUIMotionCenter.h"
#include "navmodel/QoSUINavigationTransform.h"

/// Suspends navigation while the control is held, and brings the room back to scale 1 when it is released. A centre
/// without an element is given in the room's frame.
class PELORN_EXPORT QoSUIResetScale : public QoSUINavigationTransform, public QoSUIMotionCenter {
    QO_DECLARE_CLASS(QoSUIResetScale, QoSUINavigationTransform)

public:
    using QoSUINavigationTransform::QoSUINavigationTransform;

    void Step(const QoUnknownPtr<QoSUIInteractionContext>& iIC, double iDeltaTime) override;
    void Interrupt() override;

private:
    void ResumeNavigation();

    QoWeakPtr<QoSUIInteractionContext> m_suspendedContext; ///< set from the press to the release
};
