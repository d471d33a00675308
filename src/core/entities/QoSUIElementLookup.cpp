/*
 * Finds a positioned element by name, testing the root itself first because Descendant looks only
 * below the element it is called on.
 */
#include "core/entities/QoSUIElementLookup.h"

QoUnknownPtr<QoSUIPositionedElement> QoSUIConfigHelpers::FindPositionedElement(const KryUnicodeString& iName,
                                                                               QoSUIElement* iRoot) {
    if (!QO_CHECK(iRoot))
        return {};
    return qoCast<QoSUIPositionedElement>(iRoot->GetName() == iName ? qoRetain(iRoot) : iRoot->Descendant(iName));
}
