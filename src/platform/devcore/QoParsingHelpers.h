#pragma once

#include "platform/objkit/QoOpt.h"
#include "platform/syskit/KryUnicodeString.h"

namespace QoParsingHelpers {

/// The one word of a text, without the white space around it. Empty when there is none, or more than one.
inline QoOpt<KryUnicodeString> Extract(const KryUnicodeString& iText) {
    KryUnicodeString word = iText.Strip(KryUnicodeString::StripMode::Both);
    if (word.IsEmpty() || word != iText.Strip(KryUnicodeString::StripMode::All))
        return {};
    return word;
}

} // namespace QoParsingHelpers
