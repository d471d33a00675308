#pragma once

#include "platform/objkit/KryBaseUnknown.h"
#include "platform/scenekit/KryGraphicAttributeSet.h"
#include "platform/scenekit/KryRepOwner.h"

#include <memory>
#include <vector>

class Kry4x4Matrix;
class KryRepRender;

/// A node of the scene graph. It may hang under several parents, and is then drawn once under each.
///
/// A rep lives until Destroy() is called: by its KryRepOwner if it has one, or else when its last parent is destroyed.
/// Everybody else holds it through a KryRepWeakRef. Reps belong to the viewer's thread.
class KryRep : public KryBaseUnknown {
    KRY_DECLARE_CLASS(KryRep, KryBaseUnknown)

public:
    /// @{
    /// Show modes. A hidden rep hides everything below it as well.
    static constexpr int kShown = 0;
    static constexpr int kHidden = 1;
    /// @}

    /// @{
    /// Pick modes. A new rep is pickable. An unpickable rep takes itself and everything below it out of the pick, and
    /// nothing below it can take itself back in: to leave one part of a subtree pickable, make its siblings
    /// unpickable instead. Mode 0 is the not-pickable bit of the attribute set, so a rep that is read with that bit
    /// set, or whose set is written with it, is unpickable as well.
    static constexpr unsigned kUnpickable = 0;
    static constexpr unsigned kPickable = 1;
    /// @}

    /// @{
    /// Bits of the inheritance mode: what this rep's colour does to the primitives in and below it.
    static constexpr unsigned kInheritNothing = 0;
    static constexpr unsigned kInheritColor = 0x0004; ///< replaces their red, green and blue
    static constexpr unsigned kInheritAlpha = 0x1000; ///< multiplies their alpha
    /// @}

    /// Takes the rep out of every parent, clears its weak references and frees it, with the children that it orphans.
    void Destroy();

    KryRepWeakRef GetRepWeakRef() const { return this; }

    int GetNbParents() const { return static_cast<int>(m_parents.size()); }
    /// In the order in which they took the rep.
    const std::vector<KryRep*>& GetRepParents() const { return m_parents; }

    const KryGraphicAttributeSet& GetGraphicAttributeSet() const { return m_attributes; }
    void SetGraphicAttributeSet(const KryGraphicAttributeSet& iAttributes) { m_attributes = iAttributes; }
    /// Sets or clears flags of the attribute set, and leaves the rest of it alone.
    void SetAttributeFlags(std::uint32_t iFlags, bool iOn = true) { m_attributes.Set(iFlags, iOn); }
    void SetColor(const KryColor& iColor) { m_attributes.color = iColor; }
    void SetColorRGBA(std::uint8_t iRed, std::uint8_t iGreen, std::uint8_t iBlue, std::uint8_t iAlpha) {
        SetColor({iRed, iGreen, iBlue, iAlpha});
    }

    /// @{
    /// The modes are flags of the attribute set.
    void SetShowMode(int iMode) { SetAttributeFlags(KryGraphicAttributeSet::kNoShow, iMode != kShown); }
    bool IsShown() const { return !m_attributes.Has(KryGraphicAttributeSet::kNoShow); }
    /// Any mode other than kUnpickable makes the rep pickable.
    void SetPickMode(unsigned iMode) { SetAttributeFlags(KryGraphicAttributeSet::kNoPick, iMode == kUnpickable); }
    bool IsPickable() const { return !m_attributes.Has(KryGraphicAttributeSet::kNoPick); }
    void SetTransparentMode(bool iTransparent) {
        SetAttributeFlags(KryGraphicAttributeSet::kTransparent, iTransparent);
    }
    bool IsTransparent() const { return m_attributes.Has(KryGraphicAttributeSet::kTransparent); }
    /// @}

    void SetInheritanceMode(unsigned iMode) { m_inheritanceMode = iMode; }
    unsigned GetInheritanceMode() const { return m_inheritanceMode; }

    /// From the rep's frame to its parents'; null, which means the identity, for all but posed bags.
    virtual const Kry4x4Matrix* GetMatrix() const { return nullptr; }

    /// Hands the rep's contents to a traversal: its children, unless a subclass has something else to show.
    virtual void Draw(KryRepRender& ioRender) const;

protected:
    KryRep();
    ~KryRep() override;

    const std::vector<KryRep*>& Children() const { return m_children; }
    /// Ignores null, a rep that is a child already, and one that would close a cycle.
    void Attach(KryRep* iChild);
    /// Ignores a stranger.
    void Detach(KryRep* iChild);

    /// Called when children, primitives or the matrix have changed.
    virtual void OnContentsChanged() {}

private:
    friend class KryRepOwnerBase;
    friend class KryRepWeakRef;
    friend class VisSGObservableStatus;

    bool IsAtOrBelow(const KryRep& iAncestor) const;
    void LeaveScene();

    std::shared_ptr<KryRep*> m_anchor; ///< shared with the weak references
    std::vector<KryRep*> m_parents;
    std::vector<KryRep*> m_children;
    KryGraphicAttributeSet m_attributes;
    unsigned m_inheritanceMode = kInheritNothing;
    bool m_hasOwner = false;
    bool m_observable = false;
};

/// Marks the reps that change from frame to frame, for a renderer that keeps copies of the others.
class VisSGObservableStatus {
public:
    static void SetObservable(KryRep& ioRep, bool iObservable) { ioRep.m_observable = iObservable; }
    static bool IsObservable(const KryRep& iRep) { return iRep.m_observable; }
};
