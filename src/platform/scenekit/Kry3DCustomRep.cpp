/*
 * Keeps a leaf's primitives in drawing order and reports each change to them through
 * OnContentsChanged(), so that cached bounds here and above are dropped. No null primitive gets
 * in, which is why drawing and measuring dereference without a check.
 */
#include "platform/scenekit/Kry3DCustomRep.h"

#include <algorithm>

void Kry3DCustomRep::AddGP(QoUnknownPtr<KryGraphicPrimitive> iPrimitive, const KryGraphicAttributeSet& iAttributes) {
    if (!iPrimitive)
        return;
    m_elements.push_back({std::move(iPrimitive), iAttributes});
    OnContentsChanged();
}

void Kry3DCustomRep::RemoveGP(const KryGraphicPrimitive* iPrimitive) {
    // A primitive that was added twice loses both entries here, whereas Modify() replaces just the
    // first.
    if (std::erase_if(m_elements, [&](const Element& iElement) { return iElement.primitive.Get() == iPrimitive; }) > 0)
        OnContentsChanged();
}

bool Kry3DCustomRep::Modify(const KryGraphicPrimitive* iOld, QoUnknownPtr<KryGraphicPrimitive> iNew,
                            const KryGraphicAttributeSet& iAttributes) {
    const auto element =
        std::ranges::find(m_elements, iOld, [](const Element& iElement) { return iElement.primitive.Get(); });
    if (element == m_elements.end() || !iNew)
        return false;
    *element = {std::move(iNew), iAttributes};
    OnContentsChanged();
    return true;
}

void Kry3DCustomRep::Draw(KryRepRender& ioRender) const {
    for (const Element& element : m_elements) {
        if (!element.attributes.Has(KryGraphicAttributeSet::kNoShow))
            element.primitive->Draw(ioRender, element.attributes);
    }
}

KryBoundingBox Kry3DCustomRep::MeasureExtent() const {
    KryBoundingBox extent;
    // Elements flagged kNoShow count too, so the extent can be larger than what Draw() shows.
    for (const Element& element : m_elements)
        extent += element.primitive->GetExtent();
    return extent;
}
