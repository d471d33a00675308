#pragma once

#include "core/QoSUIBehaviour.h"

/// Keeps the host's camera services in their product-explore mode while it is active.
class PELORN_EXPORT QoProductExploreBehaviour final : public QoSUIBehaviour {
    QO_DECLARE_CLASS(QoProductExploreBehaviour, QoSUIBehaviour)

public:
    static QoUnknownPtr<QoProductExploreBehaviour> Create();

    /// @{
    /// E_FAIL when it is so already.
    HRESULT Activate() override { return Switch(true); }
    HRESULT Deactivate() override { return Switch(false); }
    /// @}
    /// The exploring is the host's, so a frame leaves nothing to do.
    void Step(double /*iDeltaTime*/) override {}
    KryUnicodeString GetName() const override { return "ProductExplore"; }

private:
    QoProductExploreBehaviour() = default;

    HRESULT Switch(bool iOn);
};
