// A design review in a headset, on simulated devices. The user teleports towards a crate, selects it with the
// trigger and opens the commands menu, while a colleague at another site of the collaboration wears a headset of
// their own. Each step prints what the user would see, and the program fails when a step does not happen.

#include <core/QoSUIScenario.h>
#include <platform/devcore/headsets/QoHeadsetIDs.h>
#include <platform/devcore/simulation/QoSimulatedDevice.h>
#include <platform/ifacekit/QoISUIManager.h>
#include <platform/ifacekit/entities/QoISUIInteractionContext.h>
#include <platform/ifacekit/factories/QoISUIHmdScenarioFactory.h>
#include <platform/mathcore/KryMathConstants.h>
#include <platform/msgkit/QoSessionServer.h>
#include <platform/objkit/KryModeler.h>
#include <platform/scenekit/Kry3DCustomRep.h>
#include <platform/scenekit/KryReadWvr.h>
#include <platform/scenekit/KryRepOwner.h>
#include <platform/scenekit/primitives/Kry2DGeometricTextGP.h>
#include <platform/streamkit/QoDictionary.h>
#include <platform/visbase/Kry3DViewpoint.h>
#include <platform/visbase/KryVuz3DViewer.h>
#include <platform/visbase/VisRenderer.h>
#include <platform/visbase/VisStylusDevice.h>
#include <scenarios/QoSUIEntryPoints.h>

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

namespace {

using QoHeadsetIDs::kLeft;
using QoHeadsetIDs::kRight;

constexpr QoTicks kFrame = 16;

/// Poses in the room: millimetres, Y up, the user looking along -Z.
KryMathTransformation At(double iX, double iY, double iZ) {
    return KryMathTransformation::Translation({iX, iY, iZ});
}

/// Collects the texts that the left eye of the headset sees, and those that its scene holds hidden.
struct LeftEye final : VisRenderer {
    void BeginFrame() override {
        texts.clear();
        hiddenTexts.clear();
    }
    void Render(const VisView& iView) override {
        if (iView.display == 0 && iView.eye == QoVPRole::Left && iView.viewpoint)
            Collect(*iView.viewpoint->GetBag(), /*iIsShown=*/true);
    }
    /// @param iIsShown whether every bag above the rep is shown
    void Collect(const Kry3DRep& iRep, bool iIsShown) {
        const bool isShown = iIsShown && iRep.IsShown();
        if (const auto* const bag = dynamic_cast<const Kry3DBagRep*>(&iRep)) {
            for (const Kry3DRep* child : bag->GetChildren())
                Collect(*child, isShown);
        } else if (const auto* const leaf = dynamic_cast<const Kry3DCustomRep*>(&iRep)) {
            for (const Kry3DCustomRep::Element& element : leaf->GetElements()) {
                if (const auto* const text = dynamic_cast<const Kry2DGeometricTextGP*>(element.primitive.Get()))
                    (isShown ? texts : hiddenTexts).insert(text->GetText().Utf8());
            }
        }
    }
    std::set<std::string> texts;
    std::set<std::string> hiddenTexts;
};

/// A colleague at another site of the collaboration, with a viewer and a headset scenario of their own, set up from
/// settings as a stored set-up would be. The manager steps only the application's scenario, so the colleague's is
/// stepped here, at its own site.
class Colleague {
public:
    Colleague() {
        const QoSessionServer::Scope atSite(m_site);
        QoDictionary settings;
        settings.Set(QoSUIHmdScenarioKey::NAVMODE, 1); // Examine
        settings.Set(QoSUIHmdScenarioKey::SPEED, 0.5);
        const auto factory = qoAdopt(QoSUIHmdScenarioFactory_CreateFrom(m_viewer.get(), settings));
        m_scenario = qoCast<QoSUIScenario>(factory->BuildScenario());
        m_isActive = m_scenario && SUCCEEDED(m_scenario->Activate(m_viewer.get()));
    }
    ~Colleague() {
        const QoSessionServer::Scope atSite(m_site);
        if (m_scenario)
            m_scenario->Deactivate();
        m_scenario.Reset();
    }
    bool IsActive() const { return m_isActive; }
    void RunFrame() const {
        const QoSessionServer::Scope atSite(m_site);
        m_scenario->UpdateSUIModel();
        m_scenario->CallDirector();
    }

private:
    QoUnknownPtr<QoSessionServer> m_site = QoSessionServer::CreateSite("colleague", "Colleague");
    KryViewerOwner m_viewer = KryVuz3DViewer::Create(640, 360);
    QoUnknownPtr<QoSUIScenario> m_scenario;
    bool m_isActive = false;
};

/// Where the user stands on the floor of the scene, in millimetres.
std::string Place(const KryMathPoint& iPoint) {
    return std::to_string(std::lround(iPoint.x)) + ", " + std::to_string(std::lround(iPoint.y));
}

bool Report(bool iHappened, const std::string& iWhat) {
    std::cout << (iHappened ? "" : "FAILED: ") << iWhat << "\n";
    return iHappened;
}

} // namespace

int main() {
    setenv("KryInstallPath", PELORN_INSTALL_PATH, /*replace=*/0);
    // The trigger selects only when this is set.
    setenv("QO_SELECT_BEHAVIOR", "1", /*replace=*/1);

    const auto headset = QoSimulatedDevice::PlugHeadset();
    const auto track = [&](const KryMathTransformation& iRightController) {
        headset->Feed({QoDeviceSample::Tracker(QoHeadsetIDs::kHead, At(0, 1700, 0)),
                       QoDeviceSample::Tracker(kRight.tracker, iRightController),
                       QoDeviceSample::Tracker(kLeft.tracker, At(-200, 1200, -300))});
    };
    track(At(200, 1200, -300));

    const KryViewerOwner viewer = KryVuz3DViewer::Create(1280, 720);
    LeftEye leftEye;
    viewer->SetRenderer(&leftEye);
    const KryRepOwner<Kry3DBagRep> floor(KryReadWvr(HEADSET_MODELS "/floor.wvr"));
    const KryRepOwner<Kry3DBagRep> crate(KryReadWvr(HEADSET_MODELS "/crate.wvr"));
    if (!Report(floor && crate, "The floor and the crate are read."))
        return EXIT_FAILURE;
    viewer->AddRep(floor.Get());
    viewer->AddRep(crate.Get());

    // The application's own site leads the collaboration: it joins before the scenario is built.
    const QoUnknownPtr<QoSessionServer> site = QoSessionServer::Create();
    const auto factory = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.get()));
    factory->DefaultNavigation(QoISUIHmdScenarioFactory::HmdNavMode::Teleport);
    factory->CommandsMenu(true);
    const QoISUIScenario_var scenario = factory->BuildScenario();
    if (!Report(scenario && SUCCEEDED(QoISUIManager::GetManager()->RegisterScenario(scenario)) &&
                    SUCCEEDED(scenario->Activate(viewer.get())),
                "The headset scenario runs."))
        return EXIT_FAILURE;

    const Colleague colleague;
    const auto run = [&](int iFrames) {
        for (int frame = 0; frame < iFrames; ++frame) {
            viewer->RunFrame(kFrame);
            colleague.RunFrame();
        }
    };
    const auto sceneFromRoom = [&] { return scenario->GetInteractionContext()->GetMatrix(); };
    const auto head = [&] { return sceneFromRoom() * KryMathPoint(0, 1700, 0); };
    run(4);
    // A new viewer's camera stands at (0, -1000, 0) of the scene, and the floor's top is at height 0, 10 mm above its
    // bottom: the user stands beneath the camera, on the model's lowest point.
    const KryMathPoint start = head();
    bool succeeded = Report(start.DistanceTo(KryMathPoint(0, -1000, 1690)) < 1,
                            "The user starts at " + Place(start) + ", beneath the desktop camera.");
    succeeded &= Report(colleague.IsActive(), "The colleague's scenario runs.");
    succeeded &= Report(site->RemoteSessions().size() == 1, "The colleague has joined the collaboration.");

    // Teleport: touching the pad aims a laser at the floor, and letting the pad go jumps where it ends.
    const KryMathPoint before = head();
    track(At(200, 1200, -300) * KryMathTransformation::Rotation(-45 * KryDegreeToRadian, kAxisX));
    headset->SetAnalog(kRight.padY, 0.5);
    run(3);
    headset->SetButton(kRight.padButton, true);
    run(3);
    headset->SetButton(kRight.padButton, false);
    headset->SetAnalog(kRight.padY, 0.0);
    run(3);
    const KryMathPoint after = head();
    succeeded &= Report(before.DistanceTo(after) > 500,
                        "The user has teleported from " + Place(before) + " to " + Place(after) + ".");

    // Selection: the right controller points at the crate; a half-pulled trigger shows the laser, a full pull picks.
    const KryMathPoint crateCentre(0, 2000, 400);
    const KryMathPoint hand = sceneFromRoom() * KryMathPoint(200, 1200, -300);
    const KryMathVector back = (hand - crateCentre).Normalized();
    const KryMathVector right = kAxisZ.Cross(back).Normalized();
    const KryMathTransformation sceneFromHand = KryMathTransformation::Frame(hand, right, back.Cross(right), back);
    track(sceneFromRoom().Inverse() * sceneFromHand);
    headset->SetAnalog(kRight.triggerValue, 0.5);
    run(2);
    headset->SetButton(kRight.triggerButton, true);
    run(2);
    const KryPickPath* const picked = viewer->GetStylusDevice()->GetViewerEvent()->GetPickPathUnder();
    succeeded &= Report(picked && picked->Contains(crate.Get()), "The trigger picks the crate.");
    headset->SetButton(kRight.triggerButton, false);
    headset->SetAnalog(kRight.triggerValue, 0.0);
    run(2);

    // The menu button opens the commands menu beside the left controller, and closes it again.
    headset->SetButton(kRight.menuButton, true);
    headset->SetButton(kRight.menuButton, false);
    run(10);
    succeeded &= Report(leftEye.texts.contains("Commands"), "The menu button opens the commands menu.");
    headset->SetButton(kRight.menuButton, true);
    headset->SetButton(kRight.menuButton, false);
    run(10);
    succeeded &= Report(!leftEye.texts.contains("Commands") && leftEye.hiddenTexts.contains("Commands"),
                        "Pressed again, it closes the menu, which stays in the scene, hidden.");

    succeeded &= Report(SUCCEEDED(scenario->Deactivate()), "The scenario ends.");
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
