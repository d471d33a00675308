/*
 * Declares the room as a positioned element whose screens and markers are children, each kind with
 * its own count, indexed lookup and way to add.
 */
#pragma once

#include "core/entities/QoSUIPositionedElement.h"
#include "platform/ifacekit/entities/QoISUIPhysicalEnvironment.h"

// Forward declarations are enough for the pointers below; code that uses a screen or marker itself
// has to include its header.
class QoSUIMarker;
class QoSUIScreen;

/// The room: it holds the screens of a CAVE or wall, and the tracking markers.
class PELORN_EXPORT QoSUIPhysicalEnvironment : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIPhysicalEnvironment, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIPhysicalEnvironment;

    virtual unsigned int GetScreenCount() const;
    virtual HRESULT GetScreenCount(unsigned int& oCount) const;
    virtual QoISUIScreen_var GetScreen(unsigned int iIndex) const;
    // The type of the pointer passed in selects between this overload and the interface one below.
    virtual HRESULT GetScreen(unsigned int iIndex, QoSUIScreen*& oScreen) const;
    virtual HRESULT GetScreen(unsigned int iIndex, QoISUIScreen*& oScreen) const;
    QoUnknownPtr<QoSUIScreen> Screen(unsigned int iIndex) const;
    virtual HRESULT AddScreen(QoSUIScreen* iScreen);

    // Markers follow the same pattern as screens, with their own indices from 0, and can also be
    // removed.
    virtual unsigned int GetMarkerCount() const;
    virtual HRESULT GetMarkerCount(unsigned int& oCount) const;
    virtual QoISUIMarker_var GetMarker(unsigned int iIndex) const;
    virtual HRESULT GetMarker(unsigned int iIndex, QoSUIMarker*& oMarker) const;
    virtual HRESULT GetMarker(unsigned int iIndex, QoISUIMarker*& oMarker) const;
    QoUnknownPtr<QoSUIMarker> Marker(unsigned int iIndex) const;
    virtual HRESULT AddMarker(QoSUIMarker* iMarker);
    virtual HRESULT RemoveMarker(QoSUIMarker* iMarker);
};
