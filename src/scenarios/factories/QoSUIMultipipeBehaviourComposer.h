#pragma once

#include "configuration/QoSUIScenarioMultipipeParams.h"
#include "scenarios/QoSUIExternalBehaviours.h"
#include "scenarios/factories/QoSUIScenarioMultipipeFlavor.h"
#include "selection/commands/QoCommandsSwitchMenuBehaviour.h"

#include <utility>

class QoAvatarRenderModel;
class QoSUIDeviceMappings;
class QoSUIRenderTargetBundle;

/// Decides which behaviours a multipipe scenario runs, and in which order each frame steps them.
class QoSUIMultipipeBehaviourComposer {
public:
    struct Parts {
        QoSUIScenarioMultipipeFeatures features;
        QoSUIScenarioMultipipeParams params;
        KryVuzViewer* viewer;
        QoISUIScenario_var scenario;
        QoUnknownPtr<QoSUIInteractionContext> ic;
        QoUnknownPtr<QoSUIRenderTargetBundle> bundle;
        QoDeviceHandles devices;
        QoUnknownPtr<QoSUIDeviceMappings> mappings; ///< may be null
        QoSUINavigationModes navigationModes;
        QoSUIInteractionModes interactions;
    };

    /// The scenario's own behaviours and the external ones. Both lists are empty, after a failed check, when any
    /// behaviour that is called for cannot be created.
    static std::pair<QoSUIBehaviours, QoSUIExternalBehaviours> Compose(const Parts& iParts);

private:
    using CommandType = QoCommandsSwitchMenuBehaviour::QoCommandType;

    explicit QoSUIMultipipeBehaviourComposer(const Parts& iParts) : m_parts(iParts) {}

    bool AddAll();

    /// @{
    /// Each adds nothing unless the parts call for it. False when it is called for and cannot be created.
    void AddTracking();
    bool CreateAvatar();
    bool AddNavigation();
    bool AddNavigationNext();
    bool AddViewpoints();
    bool AddCompositor();
    bool AddRenderModel();
    bool AddCollaboration();
    bool AddCameraNavigation();
    bool AddSelectExamine();
    bool AddExamineWithHands();
    bool AddDeviceEvents();
    void AddHumanAvatar();
    void AddInteractions();
    void AddDebugBehaviours();
    void AddCapture();
    bool AddProductExplore();
    bool AddCommandsMenu();
    /// @}

    bool Add(const QoUnknownPtr<QoSUIBehaviour>& iBehaviour);
    /// Adds it, and offers it in the commands menu.
    bool AddCommand(CommandType iType, const QoUnknownPtr<QoSUIBehaviour>& iBehaviour);
    /// Adds a command of the host's. Null, without a report, when the host has no such manager or it makes none.
    QoISUIBehaviour_var AddHostCommand(const char* iManager, const KryUnicodeString& iCommand);

    const Parts& m_parts;
    QoUnknownPtr<QoAvatarRenderModel> m_avatar; ///< null when the flavour has none
    QoSUIBehaviours m_behaviours;
    QoSUIExternalBehaviours m_externalBehaviours;
    QoCommandsSwitchMenuBehaviour::Commands m_commands; ///< used only if there is a menu
};
