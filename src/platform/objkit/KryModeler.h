#pragma once

#include "platform/objkit/KryBaseUnknown.h"

#include <string>
#include <string_view>
#include <vector>

/// The object modeler's dictionary: which class answers which interface, and what can be created or found by name. It
/// is filled while libraries load, through the QO_BIND and QO_REGISTER lines below.
namespace KryModeler {

/// Gives the interface for a component: a new adapter or extension, which the component then owns, or itself.
using AdapterFactory = KryBaseUnknown* (*)(KryBaseUnknown* iComponent);

/// Makes a component with one reference.
using Creator = KryBaseUnknown* (*)();

using Function = void (*)();

bool Bind(std::string_view iComponentName, const KryMetaClass& iInterface, AdapterFactory iFactory);

/// A null creator withdraws the name.
bool RegisterCreator(std::string_view iName, Creator iCreator);

/// Offers a function under the name of a library. A null function withdraws it.
bool RegisterFunction(std::string_view iLibrary, std::string_view iName, Function iFunction);

/// The names of the components bound to that interface, in the order of binding.
std::vector<std::string> ListOfSupportedClass(const GUID& iIID);

/// A new component, or null for an unknown name.
KryBaseUnknown_var Create(std::string_view iName);

} // namespace KryModeler

/// A new component as that interface; null when the name is unknown or the component does not answer the interface.
template <class Interface>
KryVar<Interface> KryInstantiateComponent(std::string_view iName) {
    return KryModeler::Create(iName);
}

/// The function of that name in that library, or null.
KryModeler::Function KryGetFunctionAddress(std::string_view iLibrary, std::string_view iName);

/// Base of the forwarding templates. The template of interface QoIFoo, derived from QoIBar, is named QoIFooTie:
///
///     template <class Impl, class Interface = QoIFoo>
///     class QoIFooTie : public QoIBarTie<Impl, Interface> {    // or KryTie<Impl, Interface> for a first interface
///         int Count() const override { return this->Target().Count(); }
///     };
template <class Impl, class Interface>
class KryTie : public Interface {
protected:
    Impl& Target() const { return static_cast<Impl&>(*this->GetImpl()); }
};

#define KRY_BIND(factory, Interface, componentName, ...)                                                               \
    extern "C" __attribute__((visibility("default"))) KryBaseUnknown* factory(                                         \
        [[maybe_unused]] KryBaseUnknown* iComponent) {                                                                 \
        return __VA_ARGS__;                                                                                            \
    }                                                                                                                  \
    [[maybe_unused]] static const bool kBound##factory =                                                               \
        KryModeler::Bind(componentName, Interface::MetaObject(), &factory)

/// Makes a class and its subclasses answer an interface through the forwarding template `<Interface>Tie`.
#define QO_BIND_TIE(Interface, Class)                                                                                  \
    KRY_BIND(CreateTIE##Interface##Class, Interface, #Class, new Interface##Tie<Class>)

/// Enters a class that derives from the interface.
#define QO_BIND_BOA(Interface, Class) KRY_BIND(CreateBOA##Interface##Class, Interface, #Class, iComponent)

/// Makes the component of that name answer an interface through a data extension, which derives from the interface.
/// Each component gets its own extension, on the first request, and keeps it.
#define QO_BIND_EXTENSION(Interface, Extension, componentName)                                                         \
    KRY_BIND(CreateBOA##Interface##Extension, Interface, componentName, new Extension)

/// Lets a class be created under a name, through its default constructor.
#define QO_REGISTER_CREATOR(name, Class)                                                                               \
    [[maybe_unused]] static const bool kCreatable##Class =                                                             \
        KryModeler::RegisterCreator(name, []() -> KryBaseUnknown* { return new Class; })
