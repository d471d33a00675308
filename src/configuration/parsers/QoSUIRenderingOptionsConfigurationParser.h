#pragma once

#include "configuration/parsers/QoSUIConfigurationParserBase.h"

/// Reads the switches of the RenderingOptions element.
class QoSUIRenderingOptionsConfigurationParser final : public QoSUIConfigurationParserBase {
public:
    using QoSUIConfigurationParserBase::QoSUIConfigurationParserBase;

    /// With exactly one such element every flag is written, an absent attribute giving its default; otherwise none is.
    HRESULT Parse(bool& oDisableMasterRendering, bool& oDisableMirrorWindow, bool& oDisablePrehighlight,
                  bool& oDisableHighlight, bool& oActivateGroundLock, bool& oDisableControllers,
                  bool& oDisableGenericTrackers, bool& oEnableAsynchronousRendering,
                  bool& oDisplayAnalogFeedback) const;
};
