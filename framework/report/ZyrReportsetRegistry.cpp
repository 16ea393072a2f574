#include "framework/report/ZyrReportsetRegistry.h"

#include "framework/report/ZyrReportset.h"
#include "framework/util/ZyrRegistrant.h"

#include <QHash>

namespace {

QHash<QString, CZyrReportsetFactory>& Factories()
{
    static QHash<QString, CZyrReportsetFactory> factories;
    return factories;
}

CZyrRegistrants& Registrants()
{
    static CZyrRegistrants registrants(QStringLiteral("třídy sestavy"));
    return registrants;
}

} // namespace

void ZyrRegisterReportset(const QString& name, CZyrReportsetFactory factory)
{
    Registrants().Claim(name);
    Factories().insert(name, std::move(factory));
}

bool ZyrHasReportset(const QString& name)
{
    return Factories().contains(name);
}

std::unique_ptr<CZyrReportset> ZyrCreateReportset(const QString& name)
{
    const auto found = Factories().constFind(name);
    return found != Factories().constEnd() && *found ? (*found)() : nullptr;
}
