/*
 * Derives an element's poses from its two stored matrices, the local one and the virtual mapping,
 * by recursing through the parents at each call. The physical chain multiplies local matrices
 * alone, while the virtual chain also applies virtual mappings and ends at the interaction
 * context. The setters only store, so a change takes effect at the next query.
 */
#include "core/entities/QoSUIPositionedElement.h"

#include "core/entities/QoSUIElementTies.h"
#include "core/entities/QoSUIInteractionContext.h"

QO_BIND_TIE(QoISUIPositionedElement, QoSUIPositionedElement);

KryMathPoint QoSUIPositionedElement::GetVirtualGlobalPose() const {
    return GetVirtualGlobalMatrix().GetOrigin();
}

KryMathTransformation QoSUIPositionedElement::GetVirtualGlobalMatrix() const {
    const auto parent = Parent();
    // Ancestors stand on the left. The order of the factors must stay, since matrix products do
    // not commute.
    if (const auto* const positioned = qoCast<QoSUIPositionedElement>(parent.Get()))
        return positioned->GetVirtualGlobalMatrix() * GetVirtualMapping() * GetPhysicalLocalMatrix();
    // Ends the recursion, so changing the mapping or local matrix of a direct child of the context
    // leaves its virtual pose as it is.
    if (const auto* const context = qoCast<QoSUIInteractionContext>(parent.Get()))
        return context->GetMatrix();
    return {};
}

KryMathTransformation QoSUIPositionedElement::GetPhysicalGlobalMatrix() const {
    if (const auto parent = qoCast<QoSUIPositionedElement>(Parent()))
        return parent->GetPhysicalGlobalMatrix() * GetPhysicalLocalMatrix();
    return GetPhysicalLocalMatrix();
}

KryMathTransformation QoSUIPositionedElement::GetPhysicalLocalMatrix() const {
    return m_physicalLocal;
}

KryMathTransformation QoSUIPositionedElement::GetVirtualMapping() const {
    return m_virtualMapping;
}

HRESULT QoSUIPositionedElement::SetPhysicalLocalMatrix(const KryMathTransformation& iMatrix) {
    m_physicalLocal = iMatrix;
    return S_OK;
}

HRESULT QoSUIPositionedElement::SetVirtualMapping(const KryMathTransformation& iMatrix) {
    m_virtualMapping = iMatrix;
    return S_OK;
}

KryMathTransformation QoSUIPositionedElement::GetInteractionContextMatrix() const {
    QoUnknownPtr<QoSUIElement> root;
    GetRootElement(root.Out());
    const auto context = qoCast<QoSUIInteractionContext>(root);
    return context ? context->GetMatrix() : KryMathTransformation();
}
