#pragma once

#include <QMetaProperty>
#include <QVariant>

#include <vector>

/// Declares a field of a record (a Q_GADGET struct) once, for C++ and for everything that walks
/// records by name: JSON, AMF and ObjectUtils. An initial value may follow:
///
///     RECORD_FIELD(double, Speed) = 0;
#define RECORD_FIELD(Type, name)                                                                   \
    Q_PROPERTY(Type name MEMBER name)                                                              \
    Type name

namespace brellix {

template <typename T>
concept Record = std::is_void_v<typename T::QtGadgetHelper>;

/// The fields of a record type, in the order of their declaration.
template <Record T>
const std::vector<QMetaProperty> &fieldsOf()
{
    static const auto fields = [] {
        std::vector<QMetaProperty> all;
        for (int i = 0; i < T::staticMetaObject.propertyCount(); ++i)
            all.push_back(T::staticMetaObject.property(i));
        return all;
    }();
    return fields;
}

} // namespace brellix
