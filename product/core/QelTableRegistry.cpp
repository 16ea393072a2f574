#include "product/core/QelTableRegistry.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"

#include <QHash>
#include <QString>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {

std::vector<const CZyrRecordsetClass*>& Tables()
{
    static std::vector<const CZyrRecordsetClass*> tables;
    return tables;
}

// By "table.column" in lower case.
QHash<QString, int>& ReferringRegisters()
{
    static QHash<QString, int> registers;
    return registers;
}

QString ReferenceKey(const QString& table, const QString& column)
{
    return (table + u'.' + column).toLower();
}

CZyrRegistrants& Registrants()
{
    static CZyrRegistrants registrants(QStringLiteral("tabulky"));
    return registrants;
}

// The class's name as its source spells it.
QString ClassName(const CZyrRecordsetClass* recordsetClass)
{
    const char* mangled = recordsetClass->GetType().name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    return QString::fromLatin1(status == 0 ? name.get() : mangled);
}

} // namespace

void QelRegisterTable(const CZyrRecordsetClass* recordsetClass)
{
    Registrants().Claim(ClassName(recordsetClass));
    Tables().push_back(recordsetClass);
}

void QelUnregisterTable(const CZyrRecordsetClass* recordsetClass)
{
    std::erase(Tables(), recordsetClass);
}

const std::vector<const CZyrRecordsetClass*>& QelRegisteredTables()
{
    return Tables();
}

void QelRegisterReferringRegister(const QString& table, const QString& column, int templateId)
{
    ReferringRegisters().insert(ReferenceKey(table, column), templateId);
}

int QelReferringRegister(const QString& table, const QString& column)
{
    return column.isEmpty() ? 0 : ReferringRegisters().value(ReferenceKey(table, column));
}
