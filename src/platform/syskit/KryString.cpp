/*
 * Writes a string to a stream as its UTF-8 text.
 */
#include "platform/syskit/KryString.h"

#include <ostream>

std::ostream& operator<<(std::ostream& oStream, const KryString& iText) {
    return oStream << iText.Utf8();
}
