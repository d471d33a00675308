#pragma once

#include "platform/ifacekit/entities/QoISUIPositionedElement.h"

/// A hand-held controller, and what is shown on its model. An item is one of its nine controls, from 0 to 8.
class QoISUIController : public QoISUIPositionedElement {
    QO_DECLARE_INTERFACE(QoISUIController, QoISUIPositionedElement)

public:
    virtual void SetDisplayed(bool iDisplayed) = 0;
    virtual bool IsDisplayed() const = 0;

    /// The mesh drawn for a type of device. Type 255 stands for every type, and setting it forgets the other meshes.
    virtual void SetComponentMesh(const KryUnicodeString& iMesh, int iComponentType) = 0;
    virtual KryUnicodeString GetComponentMesh(int iComponentType) const = 0;

    /// How many stickers an item has room for, and the flag that chooses their layout.
    virtual void SetTooltipCount(int iItem, int iCount, bool iFlag) = 0;
    virtual void GetTooltipCount(int iItem, int& oCount, bool& oFlag) const = 0;

    /// The sticker in one slot of an item. What is not known is left as it was.
    virtual void SetTooltip(int iItem, const KryUnicodeString& iTexture, double iSize, int iSlot) = 0;
    virtual void GetTooltip(int iItem, KryUnicodeString& oTexture, double& oSize, double& oX, double& oY,
                            int iSlot) const = 0;

    /// Whether this controller's stick navigates.
    virtual void SetNavigationEnabled(bool iEnabled) = 0;

    /// The text shown beside an item.
    virtual void SetItemTooltip(int iItem, const KryUnicodeString& iText) = 0;
    virtual void GetItemTooltip(int iItem, KryUnicodeString& oText) const = 0;
    virtual void RemoveItemTooltip(int iItem) = 0;
    virtual void ClearItemTooltips() = 0;

    virtual void SetAnalogFeedback(bool iShown) = 0;
    virtual bool IsAnalogFeedback() const = 0;
};

using QoISUIController_var = KryVar<QoISUIController>;
