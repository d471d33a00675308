/*
 * Declares a head that has no fields of its own, as its parts live in the child list inherited
 * from QoSUIElement and are found there by interface.
 */
#pragma once

#include "core/entities/QoSUIPositionedElement.h"
#include "platform/ifacekit/entities/QoISUIHead.h"

// Forward declarations are enough for the signatures; code that uses the parts includes their
// headers.
class QoSUICyclops;
class QoSUIScreen;

/// A head, which looks along -Z. It holds the cyclops and, when it wears a headset, the eye screens.
class PELORN_EXPORT QoSUIHead : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIHead, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIHead;

    virtual QoISUICyclops_var GetCyclops() const;
    virtual HRESULT GetCyclops(QoISUICyclops*& oCyclops) const;
    HRESULT GetCyclops(QoSUICyclops*& oCyclops) const;
    QoUnknownPtr<QoSUICyclops> Cyclops() const;
    // Replaces the present cyclops, whose parent link is left as it is.
    HRESULT SetCyclops(QoSUICyclops* iCyclops);

    virtual unsigned int GetScreenCount() const;
    virtual HRESULT GetScreenCount(unsigned int& oCount) const;
    virtual QoISUIScreen_var GetScreen(unsigned int iIndex) const;
    virtual HRESULT GetScreen(unsigned int iIndex, QoSUIScreen*& oScreen) const;
    virtual HRESULT GetScreen(unsigned int iIndex, QoISUIScreen*& oScreen) const;
    // Null when there are not more than iIndex screens.
    QoUnknownPtr<QoSUIScreen> Screen(unsigned int iIndex) const;
    virtual HRESULT AddScreen(QoSUIScreen* iScreen);
};
