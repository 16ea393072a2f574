#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

class CZyrDatabase;
class CZyrRecordset;

// The runtime class of a recordset class: what the framework keeps of a class in order to create
// its recordsets later (command objects, the table registry, clones).
class CZyrRecordsetClass
{
public:
    using Factory = std::unique_ptr<CZyrRecordset> (*)(CZyrDatabase*);
    using InstanceTest = bool (*)(const CZyrRecordset&);

    CZyrRecordsetClass(const std::type_info& type, Factory factory, InstanceTest isInstance)
        : m_type(type), m_factory(factory), m_isInstance(isInstance)
    {
    }

    // A new recordset of the class on the database (the application's when null).
    std::unique_ptr<CZyrRecordset> CreateObject(CZyrDatabase* database) const { return m_factory(database); }
    const std::type_info& GetType() const { return m_type; }
    // True when the recordset is of this class or of a class derived from it.
    bool IsBaseOf(const CZyrRecordset& recordset) const { return m_isInstance(recordset); }

private:
    const std::type_info& m_type;
    Factory m_factory;
    InstanceTest m_isInstance;
};

// The one runtime class of T.
template <typename T> const CZyrRecordsetClass* ZyrRecordsetClassOf()
{
    static const CZyrRecordsetClass runtimeClass(
        typeid(T),
        [](CZyrDatabase* database) -> std::unique_ptr<CZyrRecordset> { return std::make_unique<T>(database); },
        [](const CZyrRecordset& recordset) {
            if constexpr (std::is_base_of_v<T, CZyrRecordset>)
                return true;
            else
                return dynamic_cast<const T*>(&recordset) != nullptr;
        });
    return &runtimeClass;
}
