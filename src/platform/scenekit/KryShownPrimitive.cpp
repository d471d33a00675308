/*
 * Works out the final look of each shown primitive and hands it to the visitor. The walk of
 * KryRepRender brings the primitives; for each, the colour starts from its own attributes, is
 * changed by the nearest material, and last by the reps on the path.
 */
#include "platform/scenekit/KryShownPrimitive.h"

#include "platform/scenekit/Kry3DRep.h"
#include "platform/scenekit/KryGraphicMaterial.h"
#include "platform/scenekit/KryRepRender.h"

#include <algorithm>

namespace {

std::uint8_t Scaled(std::uint8_t iAlpha, double iFactor) {
    // Rounds to the nearest: 200 at 0.75 gives 150, and 255 at 0.5 gives 128. The clamp keeps the
    // result within a byte.
    return static_cast<std::uint8_t>(std::lround(iAlpha * std::clamp(iFactor, 0.0, 1.0)));
}

void ApplyMaterial(const KryGraphicMaterial& iMaterial, KryShownPrimitive& ioShown) {
    ioShown.texture = iMaterial.GetTextureImage();
    // A replacing texture sets aside the primitive's own colour and the material's transparency.
    // Reps on the path can still tint or fade it, as they come later.
    if (ioShown.texture && iMaterial.GetTextureFunction() == KryGraphicMaterial::TextureFunction::Replace) {
        ioShown.color = KryColor();
        ioShown.lit = false;
    } else if (iMaterial.AreMaterialPropertiesActive()) {
        const float transparency = iMaterial.GetCoefficient(KryGraphicMaterial::Coefficient::Transparency);
        ioShown.color.alpha = Scaled(ioShown.color.alpha, 1.0 - transparency);
    }
}

void InheritFrom(const KryRep& iRep, KryShownPrimitive& ioShown) {
    const KryGraphicAttributeSet& attributes = iRep.GetGraphicAttributeSet();
    if ((iRep.GetInheritanceMode() & KryRep::kInheritColor) != 0)
        ioShown.color = {attributes.color.red, attributes.color.green, attributes.color.blue, ioShown.color.alpha};
    if ((iRep.GetInheritanceMode() & KryRep::kInheritAlpha) != 0)
        ioShown.color.alpha = Scaled(ioShown.color.alpha, attributes.color.alpha / double{KryColor::kFull});
    // Works without any inheritance mode, and one way only: no rep turns the light back on.
    if (attributes.Has(KryGraphicAttributeSet::kUnlit))
        ioShown.lit = false;
}

class ShowingRender final : public KryRepRender {
public:
    explicit ShowingRender(const std::function<void(const KryShownPrimitive&)>& iVisit) : m_visit(iVisit) {}

    void DrawPrimitive(const KryGraphicPrimitive& iPrimitive, const KryGraphicAttributeSet& iAttributes) override {
        // The path is never empty here during a walk, since Traverse pushes the rep before it
        // calls Draw.
        KryShownPrimitive shown{*Path().back(), iPrimitive, WorldFromLocal(), iAttributes.color,
                                !iAttributes.Has(KryGraphicAttributeSet::kUnlit)};
        if (const KryGraphicMaterial* const material = NearestMaterial())
            ApplyMaterial(*material, shown);
        // From the leaf up, so that the outermost colour wins.
        std::for_each(Path().rbegin(), Path().rend(), [&shown](const KryRep* iRep) { InheritFrom(*iRep, shown); });
        m_visit(shown);
    }

private:
    // Climbs from the leaf. The leaf's own material counts whatever its inheritance, an ancestor's
    // only if it is meant for the subtree.
    const KryGraphicMaterial* NearestMaterial() const {
        for (auto rep = Path().rbegin(); rep != Path().rend(); ++rep) {
            const auto* const rep3D = dynamic_cast<const Kry3DRep*>(*rep);
            if (rep3D && rep3D->GetGraphicMaterial() &&
                (*rep == Path().back() || rep3D->GetMaterialInheritance() == Kry3DRep::kMaterialOnSubtree))
                return rep3D->GetGraphicMaterial();
        }
        return nullptr;
    }

    // Refers to the caller's function, so the render must not outlive the call that made it.
    const std::function<void(const KryShownPrimitive&)>& m_visit;
};

} // namespace

void KryForEachShownPrimitive(const KryRep& iRoot, const std::function<void(const KryShownPrimitive&)>& iVisit) {
    ShowingRender(iVisit).Traverse(iRoot);
}
