#pragma once

#include "platform/objkit/QoUnknownPtr.h"
#include "platform/scenekit/Kry3DBagRep.h"

class QoRenderTarget;

enum class QoRenderMode {
    Flat = 0,   ///< in its own colours, whatever the lights
    Shaded = 1, ///< lit like the scene
};

/// Base of the objects that draw themselves for as long as they live. They start shown.
class QoRenderRep : public QoRefCounted {
public:
    ~QoRenderRep() override;

    virtual void Display(bool iShown);
    bool Display() const { return m_root && m_root->IsShown(); }

protected:
    /// Draws on a render target, which must not be null.
    QoRenderRep(QoUnknownPtr<QoRenderTarget> iRenderTarget, QoRenderMode iMode);
    /// Draws as a part of something else, in the frame of its bag.
    explicit QoRenderRep(Kry3DBagRep& ioParent);

    /// Holds all that is drawn. Children without an owner of their own are destroyed with it.
    Kry3DBagRep& Root() const { return *m_root; }

private:
    QoUnknownPtr<QoRenderTarget> m_renderTarget;
    KryRepOwner<Kry3DBagRep> m_root = KryMakeRep<Kry3DBagRep>();
};
