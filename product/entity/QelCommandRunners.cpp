#include "product/entity/QelCommandRunners.h"

#include "framework/util/ZyrRegistry.h"

#include <utility>

namespace {

CZyrRegistry<QString, CQelCommandRunner>& Runners()
{
    static CZyrRegistry<QString, CQelCommandRunner> runners(QStringLiteral("příkazu"));
    return runners;
}

} // namespace

void QelRegisterCommandRunners(std::span<const SQelCommandRunnerRow> rows)
{
    for (const SQelCommandRunnerRow& row : rows)
        Runners().Register(QString::fromUtf16(row.className), row.runner);
}

CQelCommandRunner QelFindCommandRunner(const QString& className)
{
    return Runners().Find(className);
}

CQelCommandRunner QelReplaceCommandClass(const QString& className, CQelCommandRunner runner)
{
    return Runners().Replace(className, std::move(runner));
}
