/*
 * Builds the drawn shapes from tables of axis-aligned boxes. Each table becomes one mesh in one
 * rep, and a shape pairs a body of fixed colour with an accent that is recoloured later. Role and
 * system choose the tables, while keys are made from the size they are given.
 */
#include "platform/devcore/avatar/QoAvatarShapes.h"

#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/primitives/Kry3DFaceGP.h"

#include <span>

namespace QoAvatarShapes {

namespace {

struct Box {
    KryMathPoint min;
    KryMathPoint max;
};

constexpr KryColor kBodyColor{70, 74, 82};
// A key reaches this far behind its face. One placed at y = 8 on the wand fills y from 4 to 8 and
// so sinks 1 mm into the body, whose top is at 5.
constexpr double kKeyDepth = 4.0;

// A visor in front of the eyes, and a strap around the head.
constexpr Box kHeadsetBody[] = {
    {{-90, -45, -80}, {90, 45, -5}},
    {{-90, -12, -5}, {-80, 12, 150}},
    {{80, -12, -5}, {90, 12, 150}},
    {{-80, -25, 140}, {80, 25, 155}},
};
constexpr Box kHeadsetAccent[] = {{{-80, -35, -84}, {80, 35, -80}}};

// A monitor on its stand. The head of a desktop user looks along +Z.
constexpr Box kDeskBody[] = {
    {{-140, -85, -12}, {140, 85, 0}},
    {{-15, -120, -24}, {15, 0, -12}},
    {{-60, -126, -50}, {60, -120, 20}},
};
constexpr Box kDeskAccent[] = {{{-130, -75, 0}, {130, 75, 2}}};

constexpr Box kWandBody[] = {
    {{-22, -20, 6}, {22, 5, 70}},
    {{-18, -32, 70}, {18, 5, 165}},
};
// The accent is the tip: it starts at the origin and ends at z = 6, where the body begins.
constexpr Box kWandAccent[] = {{{-24, -22, 0}, {24, 6, 6}}};

constexpr Box kStylusBody[] = {{{-7, -7, 12}, {7, 7, 150}}};
constexpr Box kStylusAccent[] = {{{-2, -2, 0}, {2, 2, 12}}};

constexpr Box kTrackerBody[] = {{{-35, -35, -20}, {35, 35, 0}}};
constexpr Box kTrackerAccent[] = {{{-20, -20, -28}, {20, 20, -20}}};

KryRepOwner<Kry3DRep> MakeBoxes(std::span<const Box> iBoxes, const KryColor& iColor) {
    KryMesh mesh;
    for (const Box& box : iBoxes)
        mesh.AddBox(box.min, box.max);
    auto rep = KryMakeRep<Kry3DCustomRep>();
    rep->AddGP(Kry3DFaceGP::Create(std::move(mesh)), {.color = iColor});
    return rep;
}

QoAvatarShape MakeShape(std::span<const Box> iBody, std::span<const Box> iAccent) {
    QoAvatarShape shape{MakeBoxes(iBody, kBodyColor), MakeBoxes(iAccent, KryColor())};
    // The accent's faces carry a default colour. The mode is set so that a colour given to the rep
    // afterwards applies to them.
    shape.accent->SetInheritanceMode(KryRep::kInheritColor);
    return shape;
}

} // namespace

QoAvatarShape OfRole(QoAvatar::Role iRole, QoAvatar::SystemType iSystem) {
    if (iRole == QoAvatar::HMD) {
        return iSystem == QoAvatar::SystemType::Master ? MakeShape(kDeskBody, kDeskAccent)
                                                       : MakeShape(kHeadsetBody, kHeadsetAccent);
    }
    // Away from the head the system alone decides: the Stylus role made with another system still
    // gets the wand.
    return iSystem == QoAvatar::SystemType::Stylus ? MakeShape(kStylusBody, kStylusAccent)
                                                   : MakeShape(kWandBody, kWandAccent);
}

QoAvatarShape Tracker() {
    return MakeShape(kTrackerBody, kTrackerAccent);
}

KryRepOwner<Kry3DRep> Key(double iWidth, double iHeight, const KryColor& iColor) {
    // The face lies at z = 0, so a control's pose can be used as the key's matrix unchanged. An 8
    // by 8 key spans -4 to 4 in x and y.
    const Box key[] = {{{-iWidth / 2.0, -iHeight / 2.0, -kKeyDepth}, {iWidth / 2.0, iHeight / 2.0, 0.0}}};
    return MakeBoxes(key, iColor);
}

} // namespace QoAvatarShapes
