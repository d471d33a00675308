#pragma once

#include <any>
#include <utility>

/// The answer of a device function: a failure, a success without a value, or a record. A record names its type in
/// `kTypeName`.
class QoResult {
public:
    /// A failure.
    QoResult() = default;

    static QoResult Success() { return {{}, kVoid}; }

    template <class Record>
    static QoResult Success(Record iRecord) {
        return {std::move(iRecord), Record::kTypeName};
    }

    bool Succeeded() const { return m_typeName != nullptr; }

    /// Whether there is a record to get.
    explicit operator bool() const { return m_value.has_value(); }

    template <class Record>
    bool Holds() const {
        return std::any_cast<Record>(&m_value) != nullptr;
    }

    /// The record. When there is none of that type, this is reported and the answer is a default one.
    template <class Record>
    Record Get() const {
        if (const auto* const record = std::any_cast<Record>(&m_value))
            return *record;
        ReportIllegalGet(Record::kTypeName);
        return {};
    }

private:
    static constexpr const char* kVoid = "void";

    QoResult(std::any iValue, const char* iTypeName) : m_value(std::move(iValue)), m_typeName(iTypeName) {}

    void ReportIllegalGet(const char* iRequestedType) const;

    std::any m_value;
    const char* m_typeName = nullptr; ///< null for a failure
};
