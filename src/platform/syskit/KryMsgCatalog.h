#pragma once

#include "platform/syskit/KryString.h"
#include "platform/syskit/KryUnicodeString.h"

/// The texts for the user, kept in the installation as "resources/msgcatalog/<catalog>.txt" (UTF-8):
///
///     # A comment.
///     Menu.Title = Viewpoints
///     ScreenERR_0001.Diagnostic = The screen "{1}" lies outside the displays.\nMove it.
///
/// White space around key and text is dropped, "\n" breaks the line, and {1} to {9} stand for the parameters. A passage
/// between "{[" and "]}" is shown, without them, only when each placeholder in it has a parameter; a bracket alone is
/// text like any other:
///
///     ScenarioTypeERR_0001.Diagnostic = ... the SUIScenario element{[ at {3}]} has the type "{2}".
class KryMsgCatalog {
public:
    /// What becomes of a placeholder without a parameter.
    enum class Missing {
        Kept,    ///< it stays as it is, and so does a passage that holds it
        LeftOut, ///< it is left out, and so is a passage that holds it
    };

    KryMsgCatalog() = delete;

    /// The text of a key, or `iDefault` when the catalog or the key is missing.
    static KryUnicodeString BuildMessage(const KryString& iCatalog, const KryString& iKey,
                                         const KryListValKryUnicodeString& iParameters = {},
                                         const KryUnicodeString& iDefault = {}, Missing iMissing = Missing::Kept);
};
