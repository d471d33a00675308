#include "platform/syskit/KryMsgCatalog.h"

#include "platform/syskit/KryFiles.h"
#include "platform/syskit/KryPaths.h"

#include <optional>
#include <sstream>

namespace {

constexpr std::size_t kMaxCatalogSize = 1 << 20;
constexpr std::string_view kPlaceholderForm = "{1}";
/// An optional passage is marked so that a bracket of the text itself, as in "[Enter]" or "[{1}, {2}]", stays as it is.
constexpr std::string_view kPassageStart = "{[";
constexpr std::string_view kPassageEnd = "]}";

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

/// Whether every placeholder of the text has a parameter.
bool HasEveryParameter(std::string_view iText, const KryListValKryUnicodeString& iParameters) {
    for (; !iText.empty(); iText.remove_prefix(1)) {
        if (const int position = LeadingPlaceholder(iText); position > iParameters.Size())
            return false;
    }
    return true;
}

/// One pass, so that a parameter which itself looks like a placeholder is left alone.
class Filler {
public:
    Filler(const KryListValKryUnicodeString& iParameters, KryMsgCatalog::Missing iMissing)
        : m_parameters(iParameters), m_missing(iMissing) {}

    KryUnicodeString Fill(std::string_view iText) {
        while (!iText.empty()) {
            if (const std::string_view passage = LeadingPassage(iText); !passage.empty()) {
                FillPassage(passage);
                iText.remove_prefix(passage.size());
            } else {
                FillPlaceholderOrCharacter(iText);
            }
        }
        return m_message;
    }

private:
    /// A passage that the text begins with, marks included; empty when there is none.
    static std::string_view LeadingPassage(std::string_view iText) {
        if (!iText.starts_with(kPassageStart))
            return {};
        const std::size_t end = iText.find(kPassageEnd, kPassageStart.size());
        return end != std::string_view::npos ? iText.substr(0, end + kPassageEnd.size()) : std::string_view();
    }

    void FillPassage(std::string_view iPassage) {
        const std::string_view inside =
            iPassage.substr(kPassageStart.size(), iPassage.size() - kPassageStart.size() - kPassageEnd.size());
        if (HasEveryParameter(inside, m_parameters)) {
            for (std::string_view rest = inside; !rest.empty();)
                FillPlaceholderOrCharacter(rest);
        } else if (m_missing == KryMsgCatalog::Missing::Kept) {
            m_message += iPassage;
        }
    }

    /// Takes one placeholder or one character off the front of ioText.
    void FillPlaceholderOrCharacter(std::string_view& ioText) {
        const int position = LeadingPlaceholder(ioText);
        if (position == 0 || (position > m_parameters.Size() && m_missing == KryMsgCatalog::Missing::Kept)) {
            m_message += ioText.front();
            ioText.remove_prefix(1);
            return;
        }
        ioText.remove_prefix(kPlaceholderForm.size());
        if (position <= m_parameters.Size())
            m_message += m_parameters[position].Utf8();
        else if (m_message.ends_with(' ') && ioText.starts_with(' '))
            ioText.remove_prefix(1); // one space where a word is left out
    }

    const KryListValKryUnicodeString& m_parameters;
    const KryMsgCatalog::Missing m_missing;
    std::string m_message;
};

} // namespace

KryUnicodeString KryMsgCatalog::BuildMessage(const KryString& iCatalog, const KryString& iKey,
                                             const KryListValKryUnicodeString& iParameters,
                                             const KryUnicodeString& iDefault, Missing iMissing) {
    const std::optional<KryUnicodeString> text = FindText(iCatalog, iKey);
    return text ? Filler(iParameters, iMissing).Fill(text->Utf8()) : iDefault;
}
