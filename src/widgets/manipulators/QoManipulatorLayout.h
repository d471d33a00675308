#pragma once

#include "core/Export.h"
#include "platform/cmdkit/KryCommand.h"
#include "platform/mathcore/KryMathTransformation.h"
#include "widgets/manipulators/QoManipulatorList.h"

class KryBexEventArgs;

/// Tells a layout's command father that the layout has been computed.
class PELORN_EXPORT QoLayoutUpdatedNotif final : public KryNotification {
    QO_DECLARE_CLASS(QoLayoutUpdatedNotif, KryNotification)
};

/// Base of what places the children of a manipulator. It starts disabled, and holds a reference on what it lays out.
class PELORN_EXPORT QoManipulatorLayout : public KryCommand {
public:
    explicit QoManipulatorLayout(const KryUnicodeString& iName) : KryCommand(nullptr, iName) {}

    const KryUnicodeString& Name() const { return GetCommandName(); }

    /// Computes the layout at once.
    virtual HRESULT Enable();
    virtual HRESULT Disable();
    bool IsEnabled() const { return m_enabled; }

    /// E_FAIL for null and for one that is there already.
    virtual HRESULT AddManipulator(QoManipulator* iManipulator, bool iUpdate);
    virtual HRESULT AddManipulators(const KryListPtrQoManipulator& iManipulators, bool iUpdate);
    /// E_FAIL for a stranger.
    virtual HRESULT RemoveManipulator(QoManipulator* iManipulator, bool iUpdate);
    virtual HRESULT RemoveAllManipulators();

    /// Places the manipulators.
    virtual HRESULT ComputeLayout() { return E_NOTIMPL; }
    /// Computes the layout and notifies the command father. E_FAIL, and no notification, when it cannot be computed.
    HRESULT Update();

    /// Answers what DidSetPositionInternal() answers.
    HRESULT SetPosition(const KryMathTransformation& iWorldFromOwner);

    QoLayoutUpdatedNotif* GetLayoutUpdatedNotif();

protected:
    virtual HRESULT DidSetPositionInternal(const KryMathTransformation& /*iWorldFromOwner*/) { return E_NOTIMPL; }
    /// Called when the area of a manipulator changes, also after the manipulator has been removed.
    virtual void OnManipulatorGeomAreaUpdated(KryBaseUnknown* /*iOrigin*/, KryBexEventArgs* /*iArgs*/) {}

    QoManipulatorList Manipulators() const { return m_manipulators; }
    HRESULT UpdateIf(bool iUpdate) { return iUpdate ? Update() : S_OK; }

private:
    KryMathTransformation m_worldFromOwner;
    QoManipulatorList m_manipulators;
    bool m_enabled = false;
    QoUnknownPtr<QoLayoutUpdatedNotif> m_updatedNotification;
};
