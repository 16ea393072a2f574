/*
 * Keeps two program-wide tables, from class name to view factory and from class name to recordset
 * class, filled by the register functions and read by the find functions. Registering a name again
 * replaces its entry.
 */
#include "app/core/ZyrClassRegistry.h"

#include "framework/data/RsUzle.h"
#include "framework/data/RsZyrEvent.h"
#include "framework/data/ZyrRecordsetClass.h"

#include <QHash>

namespace {

QHash<QString, CZyrViewFactory>& ViewClasses()
{
    // Built at the first call, so a registration that runs during another file's static
    // initialisation still finds a constructed table.
    static QHash<QString, CZyrViewFactory> classes;
    return classes;
}

QHash<QString, const CZyrRecordsetClass*>& RecordsetClasses()
{
    // The framework's own recordsets are there from the start.
    static QHash<QString, const CZyrRecordsetClass*> classes = {
        {QStringLiteral("CRsUzle"), ZyrRecordsetClassOf<CRsUzle>()},
        {QStringLiteral("CRsZyrEvent"), ZyrRecordsetClassOf<CRsZyrEvent>()},
    };
    return classes;
}

} // namespace

void ZyrRegisterViewClass(const QString& name, CZyrViewFactory factory)
{
    ViewClasses().insert(name, std::move(factory));
}

CZyrViewFactory ZyrFindViewClass(const QString& name)
{
    return ViewClasses().value(name);
}

void ZyrRegisterRecordsetClass(const QString& name, const CZyrRecordsetClass* runtimeClass)
{
    RecordsetClasses().insert(name, runtimeClass);
}

const CZyrRecordsetClass* ZyrFindRecordsetClass(const QString& name)
{
    return RecordsetClasses().value(name, nullptr);
}
