#pragma once

#include "platform/mathcore/KryMathTransformation.h"
#include "platform/objkit/Result.h"
#include "platform/syskit/KryUnicodeString.h"

class KryPickPath;
class KryVuzViewer;
class QoSUIHead;
class QoSUIInteractionContext;
class QoSUIPositionedElement;
class QoSUIUser;

/// Small services on the model, the viewer and the displays. A null element, context, user or viewer fails a check.
class QoSUIServices {
public:
    /// Which keyboard events SendKeyboardEvent sends.
    enum class KeySequence { Press = 0, Release = 1, PressAndRelease = 2 };

    QoSUIServices() = delete;

    static HRESULT GetGlobalPhysicalPosition(QoSUIPositionedElement* iSUIElt, KryMathTransformation& oTransfo);
    static HRESULT GetGlobalVirtualPosition(QoSUIPositionedElement* iSUIElt, KryMathTransformation& oTransfo);
    static HRESULT GetVirtualMapping(QoSUIPositionedElement* iSUIElt, KryMathTransformation& oTransfo);
    static HRESULT SetLocalPhysicalPosition(QoSUIPositionedElement* iSUIElt, const KryMathTransformation& iTransfo);
    static HRESULT SetVirtualMapping(QoSUIPositionedElement* iSUIElt, const KryMathTransformation& iTransfo);

    static HRESULT GetInteractionContextPosition(QoSUIInteractionContext* iInteractionCtx,
                                                 KryMathTransformation& oTransfo);
    static HRESULT SetInteractionContextPosition(QoSUIInteractionContext* iInteractionCtx,
                                                 const KryMathTransformation& iTransfo);

    /// Gives the user a head with that local pose, and answers it with a reference that the caller releases.
    static QoSUIHead* CreateSUIHead(QoSUIUser* iUser, const KryMathTransformation& iTransfo);

    /// Where a ray in the scene first meets geometry between the main viewpoint's near and far planes, as a new point
    /// that the caller deletes. Null without a hit.
    static KryMathPoint* PickIntersect(KryVuzViewer* iViewer, const KryMathPoint& iOrigin,
                                       const KryMathVector& iDirection, double iDiameter);

    /// The same pick, which fails unless the hit and half the diameter lie within reach of the origin.
    /// @param oPoint may be null
    static HRESULT PickComponent2(KryPickPath& oPath, KryVuzViewer* iViewer, const KryMathPoint& iOrigin,
                                  const KryMathVector& iDirection, double iMaxDistance, double iDiameter,
                                  KryMathPoint* oPoint = nullptr);

    /// Sends a key to the viewer's window, as if it had been typed.
    static void SendKeyboardEvent(KryVuzViewer* iViewer, unsigned int iKeyCode, unsigned int iModifiers,
                                  KeySequence iSequence);

    /// Fails, and records an error for the user, unless each corner of a screen lies on one of the displays.
    /// @param iSize width and height, in pixels
    /// @param iPosition x and y of the top left corner, in pixels
    /// @param iResolutionText, iPositionText the two as the configuration writes them, for the error
    static HRESULT CheckScreenValidity(const int* iSize, const int* iPosition, const KryUnicodeString& iName,
                                       const KryUnicodeString& iResolutionText, const KryUnicodeString& iPositionText);
};
