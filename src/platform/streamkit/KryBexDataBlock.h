#pragma once

#include "platform/streamkit/KryBexProperties.h"
#include "platform/streamkit/KryIBexIntrospectable.h"
#include "platform/uitools/KryBexEventHandlersSupport.h"

#include <vector>

/// One property of a settings block. All but its name, type and default are hints for a host that shows it.
struct KryBexPropertyDescription {
    KryUnicodeString name;
    KryUnicodeString type; ///< as KryIBexValues::GetType() gives it
    int access = 0;
    KryUnicodeString label;
    KryBaseUnknown_var defaultValue;
    int isVisible = 1;
    int isAdvanced = 0;
    KryUnicodeString help;
};

/// A settings block: a fixed set of typed properties, and an event for their changes.
class KryBexDataBlock final : public KryIBexIntrospectable {
    KRY_DECLARE_CLASS(KryBexDataBlock, KryIBexIntrospectable)

public:
    /// Raised after storing, and only for values that changed, with KryBexPropertiesChangedEventArgs.
    static KryBexEvent* PropertiesChanged();

    const std::vector<KryBexPropertyDescription>& GetDescriptions() const { return m_descriptions; }

    KryBaseUnknown_var GetProperty(const KryUnicodeString& iName) const override;
    HRESULT SetProperty(const KryUnicodeString& iName, const KryBaseUnknown_var& iValue) override;
    /// Stores all the values, or none, and raises one event for them.
    HRESULT SetProperties(const KryBexProperties& iValues);

    int AddHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption = kDefaultHandlerOption) {
        return m_handlers.AddHandler(iEvent, iHandler, iOption);
    }

    int RemoveHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
        return m_handlers.RemoveHandler(iEvent, iHandler);
    }

private:
    friend class KryBexDataBlockFactory;

    explicit KryBexDataBlock(std::vector<KryBexPropertyDescription> iDescriptions);

    bool Accepts(const KryUnicodeString& iName, const KryBaseUnknown_var& iValue) const;

    std::vector<KryBexPropertyDescription> m_descriptions;
    KryBexProperties m_values;
    KryBexEventHandlersSupport m_handlers;
};

/// The properties of a settings block that have just changed.
class KryBexPropertiesChangedEventArgs final : public KryBexEventArgs {
    KRY_DECLARE_CLASS(KryBexPropertiesChangedEventArgs, KryBexEventArgs)

public:
    explicit KryBexPropertiesChangedEventArgs(KryBexProperties iChanges)
        : KryBexEventArgs(KryBexDataBlock::PropertiesChanged()), m_changes(std::move(iChanges)) {}

    bool IsPropertyModified(const KryUnicodeString& iName) const { return GetPropertyValue(iName) != NULL_var; }
    /// The new value; null for a property that did not change.
    KryBaseUnknown_var GetPropertyValue(const KryUnicodeString& iName) const { return m_changes.GetProperty(iName); }

private:
    KryBexProperties m_changes;
};
