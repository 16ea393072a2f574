/*
 * Keeps one table of report set factories by name, so that a set can be created by a caller that
 * does not know its class; a name without a factory gives null.
 */
#include "framework/report/ZyrReportsetRegistry.h"

#include "framework/report/ZyrReportset.h"
#include "framework/util/ZyrRegistry.h"

namespace {

CZyrRegistry<QString, CZyrReportsetFactory>& Factories()
{
    // Built at the first call, so even a registration during static initialisation finds it ready.
    static CZyrRegistry<QString, CZyrReportsetFactory> factories(QStringLiteral("třídy sestavy"));
    return factories;
}

} // namespace

void ZyrRegisterReportset(const QString& name, CZyrReportsetFactory factory)
{
    Factories().Register(name, std::move(factory));
}

bool ZyrHasReportset(const QString& name)
{
    return Factories().Contains(name);
}

std::unique_ptr<CZyrReportset> ZyrCreateReportset(const QString& name)
{
    const CZyrReportsetFactory factory = Factories().Find(name);
    return factory ? factory() : nullptr;
}
