#include "configuration/parsers/QoSUIRenderingOptionsConfigurationParser.h"

#include "configuration/parsers/QoSUIOnlyElement.h"
#include "core/QoSUIErrorHandler.h"
#include "platform/devcore/QoDOMHelpers.h"

using namespace QoDOMHelpers;

HRESULT QoSUIRenderingOptionsConfigurationParser::Parse(bool& oDisableMasterRendering, bool& oDisableMirrorWindow,
                                                        bool& oDisablePrehighlight, bool& oDisableHighlight,
                                                        bool& oActivateGroundLock, bool& oDisableControllers,
                                                        bool& oDisableGenericTrackers,
                                                        bool& oEnableAsynchronousRendering,
                                                        bool& oDisplayAnalogFeedback) const {
    if (!QO_CHECK_AS(QoSUIErrorHandler::GetInstance(), "pErrorHandler"))
        return E_FAIL;

    KryIDOMDocument_var document;
    const HRESULT result = LoadDocument(document);
    const auto element = qoOnlyElement(GetDocumentElement(document), "RenderingOptions");
    if (!element)
        return result;

    const struct {
        const char* attribute;
        bool byDefault;
        bool& flag;
    } options[] = {{"disableMasterRendering", true, oDisableMasterRendering},
                   {"disableMirrorWindow", false, oDisableMirrorWindow},
                   {"disablePrehighlight", true, oDisablePrehighlight},
                   {"disableHighlight", true, oDisableHighlight},
                   {"activateGroundLock", true, oActivateGroundLock},
                   {"disableControllers", false, oDisableControllers},
                   {"disableGenericTrackers", false, oDisableGenericTrackers},
                   {"enableAsynchronousRendering", false, oEnableAsynchronousRendering},
                   {"displayAnalogFeedback", false, oDisplayAnalogFeedback}};
    for (const auto& option : options) {
        option.flag = option.byDefault;
        ParseBool(GetAttribute(element, option.attribute), option.flag);
    }
    return S_OK;
}
