/*
 * Builds the demonstration scene out of boxes, cylinders and polygons whose measures are the
 * constants below. AddBox and AddRod each turn one entry into one coloured primitive of a
 * representation, and the larger functions call them in loops. AddRover gathers its shapes in the
 * rover's own frame and places them with a matrix, while AddHall writes its parts straight in
 * scene coordinates. CreateViewer comes first, since the others add to the viewer it returns or
 * turn its camera.
 */
#include "setups/Model.h"

#include "platform/scenekit/Kry3DCustomRep.h"
#include "platform/scenekit/primitives/Kry3DFaceGP.h"
#include "platform/scenekit/primitives/Kry3DTubeGP.h"
#include "platform/visbase/Kry3DViewpoint.h"

namespace {

constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr VisBackgroundColor kSky{0.72F, 0.83F, 0.93F};
constexpr KryMathPoint kCameraEye{0, -5500, 1700};
constexpr KryMathPoint kCameraTarget{0, 0, 850};

constexpr KryColor kOrange{240, 130, 40};
constexpr KryColor kWhite{240, 240, 235};
constexpr KryColor kBlue{45, 85, 170};
constexpr KryColor kSteel{150, 158, 168};
constexpr KryColor kRubber{60, 62, 68};
constexpr KryColor kRed{200, 70, 60};
constexpr KryColor kTeal{50, 140, 150};
constexpr KryColor kTiles[] = {{205, 205, 198}, {165, 170, 170}};

// Lies along the axes, between two opposite corners.
struct Box {
    KryMathPoint low;
    KryMathPoint high;
    KryColor color;
};

// axis gives the length as well as the direction: the first rod of the rover starts at height 980
// and, with an axis of 520 along Z, ends at 1500, where a white box begins.
struct Rod {
    KryMathPoint base;
    KryMathVector axis;
    double radius;
    KryColor color;
};

// The rover heads along +X.
constexpr Box kRoverBoxes[] = {
    {{-1050, -480, 420}, {1050, 480, 820}, kOrange}, {{250, -400, 820}, {950, 400, 980}, kWhite},
    {{-1200, -700, 1080}, {100, 700, 1110}, kBlue},  {{520, -220, 1500}, {760, 220, 1680}, kWhite},
    {{1050, -420, 460}, {1200, 420, 560}, kRubber},
};
constexpr Rod kRoverRods[] = {
    {{620, 0, 980}, {0, 0, 520}, 40, kSteel},     {{-550, 0, 820}, {0, 0, 260}, 90, kSteel},
    {{760, -110, 1590}, {50, 0, 0}, 55, kRubber}, {{760, 110, 1590}, {50, 0, 0}, 55, kRubber},
    {{-950, 350, 1110}, {0, 0, 600}, 12, kRed},
};
constexpr double kAxlePositions[] = {-800, 0, 800};
// Also the height of the wheels' centres, so that they touch the floor at 0.
constexpr double kWheelRadius = 300;
// The negative angle turns the rover's front from +X towards -Y, the side where the camera stands.
constexpr double kRoverHeading = -35 * KryDegreeToRadian;

constexpr double kTileSize = 500;
constexpr int kTilesToTheEdge = 14;
// Half the side of the square floor: 500 * 14 = 7000.
constexpr double kHallRadius = kTileSize * kTilesToTheEdge;
// Must divide the hall's full length of 14000, here into four bays, for the last frame to stand on
// the far edge.
constexpr double kBayLength = 3500;
constexpr double kAisleRadius = 3500;
constexpr double kBeamHeight = 3000;
constexpr double kRailHeight = 1000;

void AddBox(Kry3DCustomRep& ioRep, const Box& iBox) {
    KryMesh mesh;
    mesh.AddBox(iBox.low, iBox.high);
    ioRep.AddGP(Kry3DFaceGP::Create(std::move(mesh)), {.color = iBox.color});
}

void AddRod(Kry3DCustomRep& ioRep, const Rod& iRod) {
    // The allowed deviation from a true circle grows with the radius, 3 for a wheel of 300 and
    // 0.12 for a rod of 12, so thick and thin rods look equally round.
    const double sag = iRod.radius / 100;
    ioRep.AddGP(Kry3DCylinderGP::Create(iRod.base, iRod.axis, iRod.radius, sag), {.color = iRod.color});
}

void AddWheels(Kry3DCustomRep& ioRep) {
    for (const double x : kAxlePositions) {
        AddRod(ioRep, {{x, -780, kWheelRadius}, {0, 1560, 0}, 110, kSteel});
        // A wheel reaches from 520 to 760 on its side, so the axle, which ends at 780, sticks out
        // by 20.
        for (const double side : {-1.0, 1.0})
            AddRod(ioRep, {{x, side * 520, kWheelRadius}, {0, side * 240, 0}, kWheelRadius, kRubber});
    }
}

void AddFloor(Kry3DCustomRep& ioRep) {
    // One mesh for each shade makes the floor two primitives and not 28 * 28 = 784.
    KryMesh tiles[std::size(kTiles)];
    for (int row = -kTilesToTheEdge; row < kTilesToTheEdge; ++row) {
        for (int column = -kTilesToTheEdge; column < kTilesToTheEdge; ++column) {
            const KryMathPoint corner(column * kTileSize, row * kTileSize, 0);
            const KryMathVector across = kAxisX * kTileSize;
            const KryMathVector along = kAxisY * kTileSize;
            // & 1 gives 0 or 1 for negative sums too: -14 + -13 = -27 gives 1, where % 2 would
            // give -1 and index outside the array.
            tiles[(row + column) & 1].AddPolygon({corner, corner + across, corner + across + along, corner + along});
        }
    }
    for (std::size_t shade = 0; shade < std::size(kTiles); ++shade)
        ioRep.AddGP(Kry3DFaceGP::Create(std::move(tiles[shade])), {.color = kTiles[shade]});
}

void AddFrames(Kry3DCustomRep& ioRep) {
    // y takes the values -7000, -3500, 0, 3500 and 7000. They are exact in a double, so <= does
    // reach the last one.
    for (double y = -kHallRadius; y <= kHallRadius; y += kBayLength) {
        AddRod(ioRep, {{-kAisleRadius, y, kBeamHeight}, kAxisX * (2 * kAisleRadius), 70, kTeal});
        for (const double x : {-kAisleRadius, kAisleRadius})
            AddBox(ioRep, {{x - 100, y - 100, 0}, {x + 100, y + 100, kBeamHeight + 100}, kWhite});
    }
    for (const double x : {-kAisleRadius, kAisleRadius}) {
        AddRod(ioRep, {{x, -kHallRadius, kBeamHeight}, kAxisY * (2 * kHallRadius), 70, kTeal});
        AddRod(ioRep, {{x, -kHallRadius, kRailHeight}, kAxisY * (2 * kHallRadius), 40, kRed});
    }
    // Only the +Y end gets a rail across, so the end towards the camera stays open at that height.
    AddRod(ioRep, {{-kAisleRadius, kHallRadius, kRailHeight}, kAxisX * (2 * kAisleRadius), 40, kRed});
}

} // namespace

KryViewerOwner CreateViewer() {
    KryViewerOwner viewer = KryVuz3DViewer::Create(kWindowWidth, kWindowHeight);
    viewer->SetBackgroundColor(kSky);
    AimCamera(*viewer, kCameraEye, kCameraTarget);
    return viewer;
}

void AimCamera(KryVuzViewer& ioViewer, const KryMathPoint& iEye, const KryMathPoint& iTarget) {
    Kry3DViewpoint& camera = *ioViewer.GetMain3DViewpoint();
    camera.Set(iEye, iTarget - iEye, kAxisZ);
    // The focus lies on the target: for the first camera, 5500 along Y and 850 down make about
    // 5565.
    camera.SetFocus(static_cast<float>(iEye.DistanceTo(iTarget)));
}

void AddRover(KryVuzViewer& ioViewer, const KryMathTransformation& iSceneFromRover) {
    KrySurfacicRep* const rover = KrySurfacicRep::CreateRep();
    for (const Box& box : kRoverBoxes)
        AddBox(*rover, box);
    for (const Rod& rod : kRoverRods)
        AddRod(*rover, rod);
    AddWheels(*rover);

    Kry3DBagRep* const placed = Kry3DBagRep::CreateRep();
    // The heading is applied first, in the rover's own frame, so even the default pose shows the
    // rover turned by 35 degrees.
    placed->SetMatrix(iSceneFromRover * KryMathTransformation::Rotation(kRoverHeading, kAxisZ));
    placed->AddChild(rover);
    ioViewer.AddRep(placed);
}

void AddHall(KryVuzViewer& ioViewer) {
    // The floor and the frames each get a representation of their own, filled before the viewer
    // receives it.
    for (const auto addPart : {AddFloor, AddFrames}) {
        KrySurfacicRep* const part = KrySurfacicRep::CreateRep();
        addPart(*part);
        ioViewer.AddRep(part);
    }
}
