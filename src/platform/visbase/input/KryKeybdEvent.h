#pragma once

#include "platform/cmdkit/KryNotification.h"

/// A key going down or coming up.
class KryKeybdEvent final : public KryNotification {
    KRY_DECLARE_CLASS(KryKeybdEvent, KryNotification)

public:
    enum class Type { Press = 1, Release = 2 };

    /// @{
    /// Bits of the modifiers.
    static constexpr unsigned kShift = 0x1;
    static constexpr unsigned kControl = 0x4;
    /// @}

    /// A key code is a character, and a key is named by the character printed on it: a letter by its capital.
    static constexpr unsigned GetKeyFromKryKeyCode(unsigned iKeyCode) {
        return iKeyCode >= 'a' && iKeyCode <= 'z' ? iKeyCode - 'a' + 'A' : iKeyCode;
    }

    KryKeybdEvent(Type iType, unsigned iKey, unsigned iModifiers = 0, int iRepeatCount = 1)
        : m_type(iType), m_key(iKey), m_modifiers(iModifiers), m_repeatCount(iRepeatCount) {}

    Type GetType() const { return m_type; }
    unsigned GetKey() const { return m_key; }
    unsigned GetModifiers() const { return m_modifiers; }
    int GetRepeatCount() const { return m_repeatCount; }

private:
    Type m_type;
    unsigned m_key;
    unsigned m_modifiers;
    int m_repeatCount;
};
