#pragma once

#include "platform/syskit/KryString.h"
#include "platform/syskit/KryUnicodeString.h"

/// The texts for the user, kept in the installation as "resources/msgcatalog/<catalog>.txt" (UTF-8):
///
///     # A comment.
///     Menu.Title = Viewpoints
///     ScreenERR_0001.Diagnostic = The screen "{1}" lies outside the displays.\nMove it.
///
/// White space around key and text is dropped, "\n" breaks the line, and {1} to {9} stand for the parameters.
class KryMsgCatalog {
public:
    KryMsgCatalog() = delete;

    /// The text of a key, or `iDefault` when the catalog or the key is missing.
    /// A placeholder without a parameter stays as it is.
    static KryUnicodeString BuildMessage(const KryString& iCatalog, const KryString& iKey,
                                         const KryListValKryUnicodeString& iParameters = {},
                                         const KryUnicodeString& iDefault = {});
};
