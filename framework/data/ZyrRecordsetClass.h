#pragma once

#include <memory>
#include <typeinfo>

class CZyrDatabase;
class CZyrRecordset;

// The runtime class of a recordset class: what the framework keeps of a class in order to create
// its recordsets later (command objects, the table registry, clones).
class CZyrRecordsetClass
{
public:
    using Factory = std::unique_ptr<CZyrRecordset> (*)(CZyrDatabase*);

    CZyrRecordsetClass(const std::type_info& type, Factory factory) : m_type(type), m_factory(factory) {}

    // A new recordset of the class on the database (the application's when null).
    std::unique_ptr<CZyrRecordset> CreateObject(CZyrDatabase* database) const { return m_factory(database); }
    const std::type_info& GetType() const { return m_type; }

private:
    const std::type_info& m_type;
    Factory m_factory;
};

// The one runtime class of T.
template <typename T> const CZyrRecordsetClass* ZyrRecordsetClassOf()
{
    static const CZyrRecordsetClass runtimeClass(
        typeid(T),
        [](CZyrDatabase* database) -> std::unique_ptr<CZyrRecordset> { return std::make_unique<T>(database); });
    return &runtimeClass;
}
