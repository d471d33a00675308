/*
 * Builds small scene graphs for tests and reads back what they would show. The Add functions hand
 * the new rep over to its parent and return a plain pointer for further use, while MakeBox leaves
 * ownership with the caller. ShownUnder flattens a graph into a list of records, and TextsUnder
 * filters that list.
 */
#pragma once

#include "platform/scenekit/Kry3DBagRep.h"
#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/KryPickingRender.h"
#include "platform/scenekit/KryShownPrimitive.h"
#include "platform/scenekit/primitives/Kry2DGeometricTextGP.h"
#include "platform/scenekit/primitives/Kry3DFaceGP.h"
#include "support/Geometry.h"

#include <string>
#include <vector>

// The unary plus promotes each channel to int, so that a byte-sized channel prints as a number and
// not as a character.
inline std::ostream& operator<<(std::ostream& oStream, const KryColor& iColor) {
    return oStream << "rgba(" << +iColor.red << ", " << +iColor.green << ", " << +iColor.blue << ", " << +iColor.alpha
                   << ')';
}

/// A solid box between two corners.
inline KryRepOwner<Kry3DRep> MakeBox(const KryMathPoint& iMin, const KryMathPoint& iMax, const KryColor& iColor = {}) {
    KryMesh mesh;
    mesh.AddBox(iMin, iMax);
    auto box = KryMakeRep<KrySurfacicRep>();
    box->AddGP(Kry3DFaceGP::Create(std::move(mesh)), {.color = iColor});
    return box;
}

/// Leaves a new box to a bag.
inline Kry3DRep* AddBox(Kry3DBagRep& ioBag, const KryMathPoint& iMin, const KryMathPoint& iMax,
                        const KryColor& iColor = {}) {
    // Release gives up ownership because the bag takes the box over; the returned pointer is for
    // access only and must not be deleted by the caller.
    Kry3DRep* const box = MakeBox(iMin, iMax, iColor).Release();
    ioBag.AddChild(box);
    return box;
}

// The corners lie half a side from the centre: side 100 around (0, 0, 0) spans (-50, -50, -50) to
// (50, 50, 50).
inline Kry3DRep* AddCube(Kry3DBagRep& ioBag, const KryMathPoint& iCenter, double iSide) {
    const KryMathVector half(iSide / 2.0, iSide / 2.0, iSide / 2.0);
    return AddBox(ioBag, iCenter - half, iCenter + half);
}

/// Leaves a new, posed bag to another.
inline Kry3DBagRep* AddBag(Kry3DBagRep& ioParent, const KryMathTransformation& iPose = {}) {
    Kry3DBagRep* const bag = Kry3DBagRep::CreateRep();
    bag->SetMatrix(iPose);
    ioParent.AddChild(bag);
    return bag;
}

inline KryPickPathList PickAlong(const Kry3DRep& iRoot, const KryMathPoint& iOrigin, const KryMathVector& iDirection) {
    KryPickPathList paths;
    KryPickingRender::Pick(iRoot, {iOrigin, iDirection}, paths);
    return paths;
}

/// What a renderer would draw of one primitive.
struct Shown {
    // Only the primitive is retained. This pointer and the texture are borrowed, so a record must
    // not be used after the scene it was taken from is gone.
    const KryRep* rep;
    QoUnknownPtr<const KryGraphicPrimitive> primitive;
    KryMathTransformation worldFromLocal;
    KryBoundingBox worldBox;
    KryColor color;
    bool lit;
    const KryPixelImage* texture;
};

// Lists the primitives in the order in which the traversal visits them, with their extents already
// moved into world space.
inline std::vector<Shown> ShownUnder(const KryRep& iRoot) {
    std::vector<Shown> shown;
    KryForEachShownPrimitive(iRoot, [&](const KryShownPrimitive& iItem) {
        shown.push_back({&iItem.rep, qoRetain(&iItem.primitive), iItem.worldFromLocal,
                         iItem.primitive.GetExtent().Transformed(iItem.worldFromLocal), iItem.color, iItem.lit,
                         iItem.texture});
    });
    return shown;
}

// Goes through ShownUnder, so a text that is not shown is not listed. Primitives of other types
// fail the cast and are skipped.
inline std::vector<std::string> TextsUnder(const KryRep& iRoot) {
    std::vector<std::string> texts;
    for (const Shown& shown : ShownUnder(iRoot)) {
        if (const auto* const text = dynamic_cast<const Kry2DGeometricTextGP*>(shown.primitive.Get()))
            texts.push_back(text->GetText().Utf8());
    }
    return texts;
}
