#pragma once

#include "platform/xmlbase/KryIDOMDocument.h"

/// The one descendant of iParent named iTagName, at any depth. Null when there is none or more than one, which a
/// section takes as absent, and for a null parent.
KryIDOMElement_var qoOnlyElement(const KryIDOMElement_var& iParent, const KryUnicodeString& iTagName);
