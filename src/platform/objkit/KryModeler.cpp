/*
 * Holds the process-wide registry of interface bindings, creators and library functions, all
 * behind one mutex. Registration fills it by name and in any order, since an entry comes into
 * being when it is first mentioned. Meta classes keep pointers to these entries, which is how a
 * component finds its bindings without a search by name.
 */
#include "platform/objkit/KryModeler.h"

#include "platform/objkit/KryClassEntry.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace {

struct Dictionary {
    // Recursive because Bind and RegisterCreator call KryClassEntryOf while they hold it.
    std::recursive_mutex mutex;
    // A map keeps its entries in place as it grows, which the pointers in the meta classes rely
    // on.
    std::map<std::string, KryClassEntry, std::less<>> classes;
    // Keeps the order of binding across all components, which the map, sorted by name, would lose.
    std::vector<std::pair<std::string, const KryMetaClass*>> bindingOrder;
    std::map<std::pair<std::string, std::string>, KryModeler::Function> functions;
};

/// Never destroyed, since objects that die at exit still use it.
Dictionary& TheDictionary() {
    static auto* const dictionary = new Dictionary;
    return *dictionary;
}

KryModeler::Creator FindCreator(std::string_view iName) {
    Dictionary& dictionary = TheDictionary();
    const std::lock_guard lock(dictionary.mutex);
    const auto found = dictionary.classes.find(iName);
    // Also null for a class that has an entry but no creator, as after a mere declaration or
    // binding.
    return found != dictionary.classes.end() ? found->second.creator : nullptr;
}

} // namespace

KryClassEntry& KryClassEntryOf(std::string_view iName) {
    const std::lock_guard lock(TheDictionary().mutex);
    return TheDictionary().classes[std::string(iName)];
}

bool KryModeler::Bind(std::string_view iComponentName, const KryMetaClass& iInterface, AdapterFactory iFactory) {
    const std::lock_guard lock(TheDictionary().mutex);
    KryClassEntryOf(iComponentName).bindings.push_back({&iInterface, iFactory});
    TheDictionary().bindingOrder.emplace_back(iComponentName, &iInterface);
    return true;
}

bool KryModeler::RegisterCreator(std::string_view iName, Creator iCreator) {
    const std::lock_guard lock(TheDictionary().mutex);
    // A later registration under the same name replaces the earlier creator.
    KryClassEntryOf(iName).creator = iCreator;
    return true;
}

bool KryModeler::RegisterFunction(std::string_view iLibrary, std::string_view iName, Function iFunction) {
    const std::lock_guard lock(TheDictionary().mutex);
    TheDictionary().functions[{std::string(iLibrary), std::string(iName)}] = iFunction;
    return true;
}

std::vector<std::string> KryModeler::ListOfSupportedClass(const GUID& iIID) {
    const std::lock_guard lock(TheDictionary().mutex);
    std::vector<std::string> names;
    for (const auto& [name, interface] : TheDictionary().bindingOrder) {
        // A component bound to two interfaces that both derive from the one asked for is listed
        // once, at its first binding.
        if (interface->IsAKindOf(iIID) && std::ranges::find(names, name) == names.end())
            names.push_back(name);
    }
    return names;
}

KryBaseUnknown_var KryModeler::Create(std::string_view iName) {
    // The lock is released before the creator runs, so constructing an object does not hold up
    // other threads' look-ups.
    const Creator creator = FindCreator(iName);
    return qoAdopt(creator ? creator() : nullptr);
}

KryModeler::Function KryGetFunctionAddress(std::string_view iLibrary, std::string_view iName) {
    Dictionary& dictionary = TheDictionary();
    const std::lock_guard lock(dictionary.mutex);
    const auto found = dictionary.functions.find({std::string(iLibrary), std::string(iName)});
    return found != dictionary.functions.end() ? found->second : nullptr;
}
