#pragma once

#include "platform/mathcore/KryMathTransformation.h"

#include <vector>

class KryGraphicPrimitive;
class KryRep;
struct KryGraphicAttributeSet;

/// A walk through the scene graph, depth first and in the order of the children.
/// The graph must not be changed meanwhile.
class KryRepRender {
public:
    KryRepRender(const KryRepRender&) = delete;
    KryRepRender& operator=(const KryRepRender&) = delete;
    virtual ~KryRepRender() = default;

    /// Steps into the rep, has it draw itself, and steps out again.
    void Traverse(const KryRep& iRep);
    /// Receives a primitive of the rep at the end of Path().
    virtual void DrawPrimitive(const KryGraphicPrimitive& iPrimitive, const KryGraphicAttributeSet& iAttributes) = 0;

protected:
    KryRepRender() = default;

    /// Asked while Path() and WorldFromLocal() are still the parent's. By default, whether the rep is shown.
    virtual bool Enters(const KryRep& iRep);

    /// From the rep at which the walk began down to the current one.
    const std::vector<const KryRep*>& Path() const { return m_path; }
    const KryMathTransformation& WorldFromLocal() const { return m_worldFromLocal; }

private:
    std::vector<const KryRep*> m_path;
    KryMathTransformation m_worldFromLocal;
};
