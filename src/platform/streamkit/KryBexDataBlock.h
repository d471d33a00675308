#pragma once

#include "platform/streamkit/KryBexProperties.h"
#include "platform/streamkit/KryIBexIntrospectable.h"
#include "platform/uitools/KryBexEventHandlersSupport.h"

#include <functional>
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
    /// Stores all the values, or none, and raises one event for them. Nothing is stored when a name is unknown or a
    /// value is of another type (E_INVALIDARG), or when the vetter refuses a value (its code).
    HRESULT SetProperties(const KryBexProperties& iValues);

    /// Judges a value written to a known property before anything is stored; a failure code refuses it, and the write
    /// answers that code. It also sees a value of another type, which the block refuses whatever it answers, so that
    /// its owner can say why.
    using Vetter = std::function<HRESULT(const KryBexPropertyDescription& iProperty, const KryBaseUnknown_var& iValue)>;

    /// An empty vetter, the default, takes every value of the property's type.
    void SetVetter(Vetter iVetter) { m_vetter = std::move(iVetter); }

    int AddHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler, int iOption = kDefaultHandlerOption) {
        return m_handlers.AddHandler(iEvent, iHandler, iOption);
    }

    int RemoveHandler(KryBexEvent* iEvent, KryBexEventHandler* iHandler) {
        return m_handlers.RemoveHandler(iEvent, iHandler);
    }

private:
    friend class KryBexDataBlockFactory;

    explicit KryBexDataBlock(std::vector<KryBexPropertyDescription> iDescriptions);

    HRESULT Judge(const KryUnicodeString& iName, const KryBaseUnknown_var& iValue) const;

    std::vector<KryBexPropertyDescription> m_descriptions;
    Vetter m_vetter;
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
