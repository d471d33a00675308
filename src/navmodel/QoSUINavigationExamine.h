#pragma once

#include "navmodel/QoSUINavigationTransform.h"

/// Names the hand that grabs the scene for the examine-with-hands behaviour; it moves nothing itself.
class PELORN_EXPORT QoSUINavigationExamine : public QoSUINavigationTransform {
    QO_DECLARE_CLASS(QoSUINavigationExamine, QoSUINavigationTransform)

public:
    using QoSUINavigationTransform::QoSUINavigationTransform;

    void Step(const QoUnknownPtr<QoSUIInteractionContext>& /*iIC*/, double /*iDeltaTime*/) override {}

    QoSUIPositionedElement* GetHandElement() const { return m_handElement; }
    void SetHandElement(QoSUIPositionedElement* iElement) { m_handElement = iElement; }

private:
    QoSUIPositionedElement* m_handElement = nullptr;
};
