/*
 * Ties a root bag to a render target or to a parent bag for the object's lifetime.
 */
#include "platform/devcore/render/QoRenderRep.h"

#include "platform/devcore/render/QoRenderTarget.h"

QoRenderRep::QoRenderRep(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode)
    : m_renderTarget(std::move(iRenderTarget)) {
    m_root->SetAttributeFlags(KryGraphicAttributeSet::kUnlit, iMode == QoRenderMode::Flat);
    m_renderTarget->AddRep(m_root.Get());
}

QoRenderRep::QoRenderRep(Kry3DBagRep& ioParent) {
    ioParent.AddChild(m_root.Get());
}

QoRenderRep::~QoRenderRep() {
    // A rep drawn below a parent bag has no target. With one, the root must leave it before the
    // members are released.
    if (m_renderTarget && m_root)
        m_renderTarget->RemoveRep(m_root.Get());
}

void QoRenderRep::Display(bool iShown) {
    m_root->SetShowMode(iShown ? KryRep::kShown : KryRep::kHidden);
}
