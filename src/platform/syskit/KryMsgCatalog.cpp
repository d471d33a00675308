#include "platform/syskit/KryMsgCatalog.h"

#include "platform/syskit/KryFiles.h"
#include "platform/syskit/KryPaths.h"

#include <optional>
#include <sstream>

namespace {

constexpr std::size_t kMaxCatalogSize = 1 << 20;
constexpr std::string_view kPlaceholderForm = "{1}";

KryUnicodeString Trimmed(const KryUnicodeString& iText) {
    return iText.Strip(KryUnicodeString::StripMode::Both);
}

std::optional<KryUnicodeString> FindText(const KryString& iCatalog, const KryString& iKey) {
    const KryUnicodeString path = KryFindInstalledFile("resources/msgcatalog/" + iCatalog.Utf8() + ".txt");
    std::istringstream lines(KryReadFile(path, kMaxCatalogSize).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && Trimmed(line.substr(0, equals)) == iKey.ConvertToChar())
            return Trimmed(line.substr(equals + 1)).ReplaceAll("\\n", "\n");
    }
    return std::nullopt;
}

/// The number of the placeholder that a text begins with, or 0.
int LeadingPlaceholder(std::string_view iText) {
    const bool isPlaceholder = iText.size() >= kPlaceholderForm.size() && iText[0] == '{' && iText[1] >= '1' &&
                               iText[1] <= '9' && iText[2] == '}';
    return isPlaceholder ? iText[1] - '0' : 0;
}

/// One pass, so that a parameter which itself looks like a placeholder is left alone.
KryUnicodeString FillIn(std::string_view iText, const KryListValKryUnicodeString& iParameters) {
    std::string message;
    while (!iText.empty()) {
        const int position = LeadingPlaceholder(iText);
        if (position != 0 && position <= iParameters.Size()) {
            message += iParameters[position].Utf8();
            iText.remove_prefix(kPlaceholderForm.size());
        } else {
            message += iText.front();
            iText.remove_prefix(1);
        }
    }
    return message;
}

} // namespace

KryUnicodeString KryMsgCatalog::BuildMessage(const KryString& iCatalog, const KryString& iKey,
                                             const KryListValKryUnicodeString& iParameters,
                                             const KryUnicodeString& iDefault) {
    const std::optional<KryUnicodeString> text = FindText(iCatalog, iKey);
    return text ? FillIn(text->Utf8(), iParameters) : iDefault;
}
