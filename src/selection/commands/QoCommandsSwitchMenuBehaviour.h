#pragma once

#include "core/QoSUIBehaviour.h"
#include "core/QoSUICollections.h"
#include "platform/ifacekit/QoISUIBehaviour.h"
#include "platform/objkit/QoOpt.h"
#include "platform/runcore/QoClock.h"
#include "platform/uitools/KryBexSubscription.h"

#include <cstdint>
#include <map>

class KryVuzViewer;
class QoButtonEvtArgs;
class QoManipulatorEventArgs;
class QoSUIInteractionContext;
class QoViewpointMenu;

/// Lets a headset's user choose which of the scenario's commands runs, from a menu that the right controller's menu
/// button opens and closes. No command runs while the menu is open, so that the user can point at it.
///
/// A switch is made by the first step after a short wait, never inside the event that asks for it.
class QoCommandsSwitchMenuBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoCommandsSwitchMenuBehaviour, QoSUIBehaviour)

public:
    /// From NavigationNext to Interaction, each command that is given gets an item.
    enum class QoCommandType : std::int32_t {
        Navigation = 0,     ///< never activated as this type; loses its rotations and its left stick to ProductExplore
        AirGrab = 1,        ///< runs along with Interaction
        NavigationNext = 2, ///< chosen at each activation
        ProductExplore = 3,
        Cameras = 4,
        Capture = 5,
        Interaction = 6, ///< select and examine
        None = 7,
        Selection = 8, ///< runs along with all but ProductExplore, if QO_SELECT_BEHAVIOR is defined
    };

    using Commands = std::map<QoCommandType, QoISUIBehaviour_var>;

    /// @param iViewer held weakly
    /// @param iDevices the first, if any, has the menu button
    static QoUnknownPtr<QoCommandsSwitchMenuBehaviour> Create(KryVuzViewer* iViewer, const QoDeviceHandles& iDevices,
                                                              const QoUnknownPtr<QoSUIInteractionContext>& iIC,
                                                              Commands iCommands);

    ~QoCommandsSwitchMenuBehaviour() override;

    /// @{
    /// Repeating either answers E_FAIL. Deactivating leaves the menu and the commands as they are.
    HRESULT Activate() override;
    HRESULT Deactivate() override;
    /// @}
    void Step(double iDeltaTime) override;
    KryUnicodeString GetName() const override { return "SwitchMenu"; }

private:
    QoCommandsSwitchMenuBehaviour(KryVuzViewer* iViewer, QoUnknownPtr<QoDeviceHandle> iDevice,
                                  QoUnknownPtr<QoSUIInteractionContext> iIC, Commands iCommands);

    /// Creates it, hidden, on first use.
    QoViewpointMenu& GetMenu();
    void InitializeVRMenu();
    void AddCommandInMenu(QoCommandType iType);
    void DisplayMenu();
    void HideMenu();
    /// Says on the controller what the menu button does next.
    void SetUI(const KryUnicodeString& iLabel, const KryUnicodeString& iIcon) const;

    void OnButtonEvent(const QoButtonEvtArgs& iArgs);
    void OnItemActivatedInMenuEvent(const QoManipulatorEventArgs& iArgs);

    /// Starts the wait anew.
    void Choose(QoCommandType iType);
    void SwitchToChosenCommand() const;
    /// Null when there is none of that type.
    QoISUIBehaviour_var Command(QoCommandType iType) const;
    void ActivateCommand(QoCommandType iType) const;

    const QoWeakPtr<KryVuzViewer> m_viewer;
    const QoUnknownPtr<QoDeviceHandle> m_device; ///< may be null
    const QoUnknownPtr<QoSUIInteractionContext> m_IC;
    const Commands m_commands;
    KryBexSubscription m_buttonCB;

    QoUnknownPtr<QoViewpointMenu> m_menu;
    bool m_menuShown = false;
    bool m_displayPending = false;

    QoOpt<QoTicks> m_waitStart; ///< empty while no switch is pending
    QoCommandType m_chosenType = QoCommandType::None;
    QoCommandType m_savedType = QoCommandType::None; ///< chosen when the menu closes
};
