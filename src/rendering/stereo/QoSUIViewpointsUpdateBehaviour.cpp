/*
 * Runs one updater per driven screen, or one for a left and right pair, at each step. The specs
 * say which updaters are wanted; they are filled by the second Create or by the setters before
 * activation. The first step that finds as many displays as screens builds the updaters, and that
 * step and the later ones call them. Deactivate drops them, so that the next activation builds
 * them afresh from the same specs.
 */
#include "rendering/stereo/QoSUIViewpointsUpdateBehaviour.h"

#include "core/entities/QoSUIModelHelpers.h"
#include "rendering/QoSUIRenderTargetBundle.h"
#include "rendering/stereo/updaters/QoUpdateStereoActive.h"
#include "rendering/stereo/updaters/QoUpdateStereoHolo.h"
#include "rendering/stereo/updaters/QoUpdateStereoLeftRight.h"
#include "rendering/stereo/updaters/QoUpdateStereoNone.h"
#include "rendering/stereo/updaters/QoUpdateStereoSideBySide.h"

#include <algorithm>

namespace {

// Reports a failed creation but passes the null on, so whoever uses the result must test it.
template <class Updater>
QoUnknownPtr<Updater> Checked(QoUnknownPtr<Updater> update) {
    QO_CHECK(update.Get());
    return update;
}

} // namespace

QoUnknownPtr<QoSUIViewpointsUpdateBehaviour>
QoSUIViewpointsUpdateBehaviour::Create(const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget, Screens iScreens) {
    if (!QO_CHECK(iRenderTarget.Get()))
        return {};
    return qoAdopt(new QoSUIViewpointsUpdateBehaviour(iRenderTarget, std::move(iScreens)));
}

QoUnknownPtr<QoSUIViewpointsUpdateBehaviour> QoSUIViewpointsUpdateBehaviour::Create(
    const QoUnknownPtr<QoSUIInteractionContext>& iIC, const QoUnknownPtr<QoSUIRenderTargetBundle>& iRenderTarget,
    const QoDeviceHandles& iDevices, const QoUnknownPtr<QoSUIDeviceMappings>& iMappings) {
    if (!QO_CHECK(iIC.Get()) || !QO_CHECK(iRenderTarget.Get()))
        return {};
    auto behaviour = Create(iRenderTarget, QoSUIModelHelpers::qoGetAllScreens(iIC));
    // The specs are collected once. A stereoscopy mode that changes later does not alter what the
    // next activation builds.
    behaviour->m_specs = QoStereoSpecs::Collect(iIC, iDevices, iMappings);
    return behaviour;
}

QoSUIViewpointsUpdateBehaviour::QoSUIViewpointsUpdateBehaviour(QoUnknownPtr<QoSUIRenderTargetBundle> iRenderTarget,
                                                               Screens iScreens)
    : m_renderTarget(std::move(iRenderTarget)), m_screens(std::move(iScreens)) {}

void QoSUIViewpointsUpdateBehaviour::SetHoloScreen(const QoUnknownPtr<QoSUIScreen>& iScreen) {
    // Build reads the specs only once per activation, so a change made while active could leave
    // them at odds with the running updaters.
    if (!m_activated)
        m_specs.holoScreen = iScreen;
}

void QoSUIViewpointsUpdateBehaviour::SetSideBySideSpec(const QoUnknownPtr<QoSUIHead>& iHead,
                                                       const QoUnknownPtr<QoSUIScreen>& iScreen,
                                                       const QoDeviceComponent& iEyeTracker) {
    if (!m_activated)
        m_specs.sideBySide = QoStereoSpecs::OneScreen{iHead, iScreen, iEyeTracker};
}

HRESULT QoSUIViewpointsUpdateBehaviour::Activate() {
    if (m_activated)
        return E_FAIL;
    m_activated = true;
    return S_OK;
}

HRESULT QoSUIViewpointsUpdateBehaviour::Deactivate() {
    if (!m_activated)
        return E_FAIL;
    // The updaters go, but m_watches stays, so that what was told about an eye outlasts the
    // activation.
    m_sideBySide.Reset();
    m_holo.Reset();
    m_active.clear();
    m_mono.clear();
    m_leftRight.Reset();
    m_isBuilt = false;
    m_activated = false;
    return S_OK;
}

void QoSUIViewpointsUpdateBehaviour::Step(double) {
    // Build is tried again at every step until it succeeds, and the updaters then run in that same
    // step.
    if (!m_activated || (!m_isBuilt && !Build()))
        return;
    if (m_sideBySide)
        m_sideBySide->Update();
    if (m_holo)
        m_holo->Update();
    for (const QoUnknownPtr<QoUpdateStereoActive>& updater : m_active)
        updater->Update();
    for (const QoUnknownPtr<QoUpdateStereoNone>& updater : m_mono)
        updater->Update();
    if (m_leftRight)
        m_leftRight->Update();
}

bool QoSUIViewpointsUpdateBehaviour::Build() {
    if (!QO_CHECK(m_renderTarget.Get()))
        return false;
    const Displays& displays = m_renderTarget->VRDisplays();
    // With 3 screens and 2 displays nothing is built or updated yet. Pairing by index would
    // otherwise reach past the last display.
    if (displays.size() != m_screens.size())
        return false;
    BuildSingleUpdaters(displays);
    m_active = BuildUpdaters<QoUpdateStereoActive>(displays, m_specs.active);
    m_mono = BuildUpdaters<QoUpdateStereoNone>(displays, m_specs.mono);
    // What an updater of the last build told stands: an eye that was behind its screen then is told only when back.
    const auto keepWatches = [this](QoStereoUpdater* ioUpdater) {
        // The single updaters are null where no spec asked for them or their creation failed.
        if (ioUpdater)
            ioUpdater->KeepWatchesIn(m_watches);
    };
    keepWatches(m_sideBySide.Get());
    keepWatches(m_leftRight.Get());
    for (const auto& updater : m_active)
        keepWatches(updater.Get());
    for (const auto& updater : m_mono)
        keepWatches(updater.Get());
    m_isBuilt = true;
    return true;
}

void QoSUIViewpointsUpdateBehaviour::BuildSingleUpdaters(const Displays& iDisplays) {
    if (const auto& spec = m_specs.sideBySide) {
        // A screen that is not in the list leaves the updater null, and Step passes over it.
        if (const QoVRDisplay* const display = DisplayOf(iDisplays, spec->screen))
            m_sideBySide =
                Checked(QoUpdateStereoSideBySide::Create(*display, spec->head, spec->screen, spec->eyeTracker));
    }
    if (const auto& screen = m_specs.holoScreen) {
        if (const QoVRDisplay* const display = DisplayOf(iDisplays, screen))
            m_holo = Checked(QoUpdateStereoHolo::Create(*display, QoSUIModelHelpers::qoGetInteractionContext(screen)));
    }
    if (const auto& spec = m_specs.leftRight) {
        const QoVRDisplay* const left = DisplayOf(iDisplays, spec->left);
        const QoVRDisplay* const right = DisplayOf(iDisplays, spec->right);
        // One updater drives both screens, so a pair with only one display found gets none.
        if (left && right) {
            m_leftRight = Checked(
                QoUpdateStereoLeftRight::Create(*left, spec->left, *right, spec->right, spec->head, spec->eyeTracker));
        }
    }
}

template <class Updater>
std::vector<QoUnknownPtr<Updater>>
QoSUIViewpointsUpdateBehaviour::BuildUpdaters(const Displays& iDisplays,
                                              const std::vector<QoStereoSpecs::OneScreen>& iSpecs) const {
    std::vector<QoUnknownPtr<Updater>> updaters;
    for (const auto& [head, screen, eyeTracker] : iSpecs) {
        const QoVRDisplay* const display = DisplayOf(iDisplays, screen);
        // A screen without a display is reported and skipped, and the remaining specs are still
        // built.
        if (!QO_CHECK_AS(display, "Internal error"))
            continue;
        // Nulls are kept out of the list, because Step calls its entries unchecked.
        if (QoUnknownPtr<Updater> updater = Updater::Create(*display, head, screen, eyeTracker))
            updaters.push_back(std::move(updater));
    }
    return updaters;
}

const QoVRDisplay* QoSUIViewpointsUpdateBehaviour::DisplayOf(const Displays& iDisplays,
                                                             const QoUnknownPtr<QoSUIScreen>& iScreen) const {
    const auto found = std::ranges::find(m_screens, iScreen);
    // The index is valid for the displays only because Build has compared the counts first. The
    // third screen gets iDisplays[2].
    return found != m_screens.end() ? &iDisplays[found - m_screens.begin()] : nullptr;
}
