// Runs a headset on a simulated device and prints what the left eye of its first display sees. With --unplugged the
// headset is left out, and the scenario is refused: then it prints why, in the library's words, and keeps the library's
// failed checks, which say where a step gave up, for its log.

#include <platform/devcore/simulation/QoSimulatedDevice.h>
#include <platform/ifacekit/QoISUIErrorManager.h>
#include <platform/ifacekit/QoISUIManager.h>
#include <platform/ifacekit/QoISingletonFactory.h>
#include <platform/ifacekit/factories/QoISUIHmdScenarioFactory.h>
#include <platform/objkit/Check.h>
#include <platform/objkit/KryModeler.h>
#include <platform/visbase/KryVuz3DViewer.h>
#include <platform/visbase/VisRenderer.h>
#include <scenarios/QoSUIEntryPoints.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

/// A headset's first tracker.
constexpr QoAtomicID kHead = 0;

/// Keeps the left eye's view of the first display, as the viewer draws it.
struct FirstLeftEye final : VisRenderer {
    void Render(const VisView& iView) override {
        if (iView.display == 0 && iView.eye == QoVPRole::Left)
            view = iView;
    }
    std::optional<VisView> view;
};

void Print(const VisView& iView) {
    const auto [x, y, z] = iView.eyePosition;
    const VisFrustum& frustum = iView.frustum;
    std::cout << "The left eye of display 0 is at " << x << ", " << y << ", " << z << " in the scene (mm, Z up).\n"
              << "On its near plane, " << frustum.nearDistance << " mm ahead, it sees from " << frustum.left << " to "
              << frustum.right << " across and from " << frustum.bottom << " to " << frustum.top << " up; its far "
              << "plane is " << frustum.farDistance << " mm ahead.\n";
}

/// The library's reasons are kept by its error manager, which its manager factory hands out.
QoISUIErrorManager* ErrorManager() {
    void* manager = nullptr;
    const auto factory = KryInstantiateComponent<QoISingletonFactory>("QoSUIManagerFactory");
    if (!factory || FAILED(factory->GetSingleton(QoISingletonFactory::kSUIErrorManagerId, &manager)))
        return nullptr;
    return static_cast<QoISUIErrorManager*>(manager);
}

/// The library's failed checks, which would otherwise go to the standard error. They are for its developers: the
/// reasons that a user can act on are with the error manager.
class FailedChecks {
public:
    FailedChecks()
        : m_previous(KryCheck::SetHandler([this](const KryFailedCheck& iCheck) {
              m_texts.push_back(std::string(iCheck.file) + ':' + std::to_string(iCheck.line) +
                                ": check failed: " + iCheck.text);
          })) {}
    FailedChecks(const FailedChecks&) = delete;
    ~FailedChecks() { KryCheck::SetHandler(std::move(m_previous)); }

    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    std::vector<std::string> m_texts;
    KryCheck::Handler m_previous;
};

/// Tells the user why, and writes that and the failed checks to the library's log.
int Fail(std::string_view iStep, const FailedChecks& iChecks) {
    std::cerr << "embed: " << iStep << " failed.\n";
    if (QoISUIErrorManager* const errors = ErrorManager()) {
        std::vector<KryError*> reasons;
        errors->GetErrorsList(reasons);
        for (const KryError* const reason : reasons)
            std::cerr << reason->GetNLSRequest().Utf8() << '\n' << reason->GetNLSDiagnostic().Utf8() << '\n';
        for (const std::string& check : iChecks.Texts())
            errors->AddMessageInLogFile(check.c_str());
        errors->SaveInLogFile();
        std::cerr << "embed: the library's log is " << errors->GetLogFilePath().Utf8() << '\n';
    }
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    setenv("KryInstallPath", PELORN_INSTALL_PATH, /*replace=*/0);
    const FailedChecks checks;
    const bool unplugged = argc > 1 && std::string_view(argv[1]) == "--unplugged";
    const auto headset = unplugged ? nullptr : QoSimulatedDevice::PlugHeadset();
    FirstLeftEye eye;
    const auto viewer = KryVuz3DViewer::Create(1280, 720);
    viewer->SetRenderer(&eye);

    const auto scenario = qoAdopt(QoSUIHmdScenarioFactory_Create(viewer.get()))->BuildScenario();
    if (!scenario)
        return Fail("Building the scenario", checks);
    if (FAILED(QoISUIManager::GetManager()->RegisterScenario(scenario)) || FAILED(scenario->Activate(viewer.get())))
        return Fail("Starting the scenario", checks);
    // The user stands, eyes 1.7 m above the floor of the room; the first frame opens the headset's displays, and
    // the second draws on them.
    if (headset)
        headset->SetTracker(kHead, KryMathTransformation::Translation({0, 1700, 0}));
    for (int frame = 0; frame < 2; ++frame) {
        if (FAILED(viewer->RunFrame(/*milliseconds=*/16)) || !scenario->IsActive())
            return Fail("Running a frame", checks);
    }
    if (!eye.view)
        return Fail("Drawing the left eye", checks);
    Print(*eye.view);
    return EXIT_SUCCESS;
}
