#pragma once

#include "core/entities/QoSUIComponentTexture.h"
#include "core/entities/QoSUIPositionedElement.h"
#include "core/entities/QoStickerPoseSource.h"
#include "platform/ifacekit/entities/QoISUIController.h"

#include <map>
#include <utility>

/// A hand-held controller, with what behaviours want shown on its model. They write here; the controller render-model
/// behaviour reads and draws.
///
/// An item is one of the controller's nine controls, from 0 to 8. A "tooltip" is a sticker in a slot of an item, an
/// "item tooltip" the text beside it.
class PELORN_EXPORT QoSUIController : public QoSUIPositionedElement {
    QO_DECLARE_CLASS(QoSUIController, QoSUIPositionedElement)

public:
    using SlotInterface = QoISUIController;

    static constexpr int kItemCount = 9;
    /// The component type whose mesh serves every type without one of its own.
    static constexpr int kEveryComponentType = 255;

    /// Raised, with plain arguments, by every call that sets a display flag, a mesh or an item tooltip.
    static KryBexEvent* QoSUIControllerUpdated();

    /// @param iSide 0 for the left controller, anything else for the right
    explicit QoSUIController(unsigned char iSide);

    unsigned char IsRight() const { return m_side; }

    /// The model is held weakly.
    void SetAvatarRenderModel(QoWeakPtr<QoStickerPoseSource> iModel) { m_avatarRenderModel = std::move(iModel); }

    virtual void SetDisplayed(bool iDisplayed);
    virtual bool IsDisplayed() const;
    /// Setting the mesh of kEveryComponentType forgets all others.
    virtual void SetComponentMesh(const KryUnicodeString& iMesh, int iComponentType);
    virtual KryUnicodeString GetComponentMesh(int iComponentType) const;
    virtual void SetAnalogFeedback(bool iShown);
    virtual bool IsAnalogFeedback() const;

    /// Slots that fall away keep an empty texture, so that their stickers get removed.
    void SetTooltipCount(int iItem, int iCount, bool iFlag);
    void GetTooltipCount(int iItem, int& oCount, bool& oFlag) const;
    /// As GetTooltipCount, for the item of a button of either controller.
    void GetTooltipLayout(QoAtomicID iButtonId, int& oCount, bool& oFlag) const;

    /// Ignored for a slot that is not below the item's count.
    void SetTooltip(int iItem, const KryUnicodeString& iTexture, double iSize, int iSlot);
    /// An empty slot leaves the texture and the size alone, and the lack of a render model the coordinates.
    void GetTooltip(int iItem, KryUnicodeString& oTexture, double& oSize, double& oX, double& oY, int iSlot) const;

    void SetItemTooltip(int iItem, const KryUnicodeString& iText);
    /// Leaves the text alone when the item has none.
    void GetItemTooltip(int iItem, KryUnicodeString& oText) const;
    void RemoveItemTooltip(int iItem);
    void ClearItemTooltips();

    void SetModeTextures(QoSUIModeTextures iTextures) { m_modeTextures = std::move(iTextures); }

    /// Appends what is to be drawn: every item's stickers, then the pad's textures for that navigation mode or, while
    /// navigation is disabled, the pad's own stickers once more.
    void CollectTooltips(const KryUnicodeString& iModeName, QoSUIComponentTextures& oEntries) const;

    /// Turns this controller's stick on or off in the navigation behaviour of its own scenario: the registered one
    /// whose model holds the controller.
    void SetNavigationEnabled(bool iEnabled);
    /// Applies the stored choice again, as a change of navigation mode requires.
    void RefreshNavigationEnabled();

private:
    struct Tooltip {
        KryUnicodeString texture;
        double size = 0.0;
    };

    struct TooltipLayout {
        int count = 1;
        bool flag = false;
    };

    void DispatchUpdated();
    TooltipLayout LayoutOf(int iItem) const;
    /// An item that is none of the nine starts without slots.
    TooltipLayout& RecordedLayoutOf(int iItem);
    /// The item's stickers in the slots from 0 up to iEndSlot, which is left out.
    void CollectItemTooltips(int iItem, int iEndSlot, QoSUIComponentTextures& oEntries) const;
    void CollectModeTextures(const KryUnicodeString& iModeName, QoSUIComponentTextures& oEntries) const;

    QoSUIModeTextures m_modeTextures;
    std::map<std::pair<int, int>, Tooltip> m_tooltips; ///< by item, then slot
    std::map<int, TooltipLayout> m_tooltipLayouts;
    bool m_navigationEnabled = true;
    QoWeakPtr<QoStickerPoseSource> m_avatarRenderModel;
    std::map<int, KryUnicodeString> m_componentMeshes;
    std::map<int, KryUnicodeString> m_itemTooltips;
    unsigned char m_side;
    bool m_displayed = true;
    bool m_analogFeedback = true;
};
