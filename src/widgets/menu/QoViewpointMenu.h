#pragma once

#include "platform/ifacekit/QoIDeviceHandle.h"
#include "platform/syskit/KryString.h"
#include "widgets/manipulators/QoManipulator.h"

#include <map>

class Kry3DBagRep;
class KryNRStylusDeviceSmartMenuEditor;
class QoNRRepManipulator;
class QoNRStackManipulator;
enum class QoRepAttachId : std::uint32_t;

/// The message catalog with the titles and entries of the library's menus.
inline constexpr const char* kViewpointsMenuCatalog = "QoViewpointsMenu";

/// A list to choose from, carried by the left hand and pointed at with the right: a title above one button per entry.
///
/// Sleep() shows it and Desactivate() hides it. It starts deactivated yet visible, so its creator does both once.
/// Entries become buttons when it is next shown, and a button stays until RemoveBodyItem(), even without its entry.
/// Only a menu that is shown while the viewer's stylus device is running can be pointed at.
class PELORN_EXPORT QoViewpointMenu final : public QoManipulator {
    QO_DECLARE_CLASS(QoViewpointMenu, QoManipulator)

public:
    /// @param iViewer held weakly; may be null
    QoViewpointMenu(const KryUnicodeString& iName, KryVuzViewer* iViewer, KryCommandMode iMode);
    ~QoViewpointMenu() override;

    /// Raised under the name of an item as it is pressed. A listener may hide the menu, change it or let go of it.
    static KryBexEvent* ItemActivatedEvent();

    /// @name Entries
    /// An entry's data is the name of its icon, without ".png" or "_Active.png".
    /// @{
    void AddVP(const KryString& iName, const KryString& iData);
    /// Removes the first entry of that name, if any.
    void RemoveVP(const KryString& iName);
    /// Renames the first entry of that name, if any.
    void ModifyVP(const KryString& iName, const KryString& iNewName);
    /// Appends entries. Names beyond the end of the data get the empty string.
    void SetVPData(const KryListValKryString& iNames, const KryListValKryString& iData);
    /// Appends to the lists.
    void GetVPData(KryListValKryString& oNames, KryListValKryString& oData) const;
    /// @}

    KryUnicodeString Title() const { return m_title; }
    void SetTitle(const KryUnicodeString& iTitle);

    /// Places the menu's upper left corner. Pointing follows from the next time that the menu is shown.
    void SetOffsetTransfoInLocalRef(const KryMathTransformation& iHandFromMenu);

    /// @name Parts
    /// @{
    /// E_FAIL when there is a button of that name.
    HRESULT AddBodyItem(const KryUnicodeString& iName, const KryUnicodeString& iData);
    /// E_FAIL when there is none.
    HRESULT RemoveBodyItem(const KryUnicodeString& iName);

    /// The title; created on first use.
    QoNRRepManipulator* Header();
    /// The father of the buttons, which bear the names of their entries; created on first use.
    QoNRStackManipulator* Body();
    /// E_FAIL when there is none.
    HRESULT DestroyBody();
    /// Puts the body below the header.
    HRESULT UpdateLayout();
    /// @}

    /// @name The editor, which is there while the menu is shown
    /// @{
    /// Does nothing when there is one already, or no viewer.
    void AddSmartMenuEditor(QoManipulator* iServed);
    void RemoveSmartMenuEditor();
    /// Lets the editor, if there is one, point at an item.
    void AddInternalToSmartMenuEditor(QoManipulator* iItem);
    void RemoveInternalToSmartMenuEditor(QoManipulator* iItem);
    /// @}

    /// @name Labels on the controllers
    /// @{
    /// Replaces the label beside a grip.
    /// @param iGrip the grip's button id
    /// @param iName in which a backslash followed by "n" breaks the line
    /// @param iDevice tells where the grip is on its controller; may be null
    HRESULT DisplayGripName(unsigned int iGrip, const KryUnicodeString& iName, const QoIDeviceHandle_var& iDevice);
    /// Shows a rep at a grip, in place of the one of that name. On failure the rep stays with its present owner.
    HRESULT AddGripRep(unsigned int iGrip, Kry3DBagRep* ioRep, const KryUnicodeString& iRepName,
                       const QoIDeviceHandle_var& iDevice);
    /// @}

private:
    HRESULT DesactivateInternal(int iMode, bool& ioNotify) override;
    HRESULT SleepInternal(int iMode, bool& ioNotify) override;

    QoNRRepManipulator* CreateHeader();
    QoNRStackManipulator* CreateBody();
    QoRepDisplayer& GripDisplayer(unsigned int iGrip);

    void OnHeaderGeomAreaUpdatedEvent();
    void OnBodyGeomAreaUpdatedEvent();
    void OnButtonSelectedEvent(KryBaseUnknown* iSender, QoManipulatorEventArgs* iArgs);

    KryNRStylusDeviceSmartMenuEditor* SmartMenuEditor() const;

    KryUnicodeString m_title;
    KryListValKryString m_names;
    KryListValKryString m_data; ///< one for each name
    QoWeakPtr<KryVuzViewer> m_menuViewer;
    KryMathTransformation m_handFromMenu;
    std::map<QoRepAttachId, QoUnknownPtr<QoRepDisplayer>> m_gripDisplayers;
};
