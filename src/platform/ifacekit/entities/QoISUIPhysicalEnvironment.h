/*
 * Gives the room's screens and markers by count and index, each in two forms: one returns the
 * value or handle directly, the other reports an HRESULT and fills an out argument.
 */
#pragma once

#include "platform/ifacekit/entities/QoISUIMarker.h"
#include "platform/ifacekit/entities/QoISUIScreen.h"

/// The room, with its screens and markers.
class QoISUIPhysicalEnvironment : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIPhysicalEnvironment, QoISUIPositionedElement)

public:
    virtual unsigned int GetScreenCount() const = 0;
    virtual HRESULT GetScreenCount(unsigned int& oCount) const = 0;
    virtual QoISUIScreen_var GetScreen(unsigned int iIndex) const = 0;
    // In a loop, release and clear the pointer before the next index, since a filled one is
    // refused.
    virtual HRESULT GetScreen(unsigned int iIndex, QoISUIScreen*& oScreen) const = 0;

    virtual unsigned int GetMarkerCount() const = 0;
    virtual HRESULT GetMarkerCount(unsigned int& oCount) const = 0;
    virtual QoISUIMarker_var GetMarker(unsigned int iIndex) const = 0;
    virtual HRESULT GetMarker(unsigned int iIndex, QoISUIMarker*& oMarker) const = 0;
};

using QoISUIPhysicalEnvironment_var = KryVar<QoISUIPhysicalEnvironment>;
