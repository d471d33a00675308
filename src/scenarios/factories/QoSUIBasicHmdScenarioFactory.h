/*
 * Declares a headset factory whose setters mostly write straight into one configuration, which
 * each build then reads. Avatar also keeps its own flag, because Build must know whether the host
 * asked for it.
 */
#pragma once

#include "configuration/QoSUIBasicHmdScenarioConfiguration.h"
#include "core/Export.h"
#include "platform/ifacekit/factories/QoISUIBasicHmdScenarioFactory.h"
#include "scenarios/QoSUIExternalBehaviours.h"

class QoSUIScenarioMultipipe;

/// Builds the smallest headset scenario for one viewer, with behaviours of the host's own.
class PELORN_EXPORT QoSUIBasicHmdScenarioFactory final : public QoISUIBasicHmdScenarioFactory {
    QO_DECLARE_CLASS(QoSUIBasicHmdScenarioFactory, QoISUIBasicHmdScenarioFactory)

public:
    // Returns an empty pointer when there is no viewer. The constructor is private, so a factory
    // made here holds a viewer.
    static QoUnknownPtr<QoSUIBasicHmdScenarioFactory> Create(KryVuzViewer* iViewer);

    void Avatar(bool iShown) override;
    // Like Walk, Teleport and Selection, it counts only if Avatar(true) was called before the
    // build.
    void Fly(bool iOn) override { m_conf->Fly(iOn); }
    void Walk(bool iOn) override { m_conf->Walk(iOn); }
    void Teleport(bool iOn) override { m_conf->Teleport(iOn); }
    void Selection(bool iOn) override { m_conf->Selection(iOn); }
    void Scale(double iScale) override { m_conf->Scale(iScale); }
    void MasterRendering(bool iOn) override { m_conf->MasterRendering(iOn); }
    void Highlight(bool iOn) override { m_conf->Highlight(iOn); }
    void PreHighlight(bool iOn) override { m_conf->PreHighlight(iOn); }
    void MirrorWindow(bool iOn) override { m_conf->MirrorWindow(iOn); }
    void AddExternalBehaviour(QoSUIExternalBehaviourFactory* iBehaviourFactory) override {
        m_externalFactories.Add(iBehaviourFactory);
    }
    QoISUIScenarioMultipipe_var BuildScenario() const override;

    // Does the work of BuildScenario, but returns the concrete class.
    QoUnknownPtr<QoSUIScenarioMultipipe> Build() const;

private:
    explicit QoSUIBasicHmdScenarioFactory(QoUnknownPtr<KryVuzViewer> iViewer);

    /// Whether the host asked for the avatar. The configuration draws it by default all the same.
    bool m_avatar = false;
    // Build is const, yet it still changes the configuration through this pointer.
    QoUnknownPtr<QoSUIBasicHmdScenarioConfiguration> m_conf;
    QoUnknownPtr<KryVuzViewer> m_viewer;
    QoSUIExternalBehaviourFactories m_externalFactories;
};
