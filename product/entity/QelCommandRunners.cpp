#include "product/entity/QelCommandRunners.h"

#include "framework/util/ZyrRegistry.h"

#include <utility>

namespace {

CZyrRegistry<QString, CQelCommandRunner>& Runners()
{
    static CZyrRegistry<QString, CQelCommandRunner> runners(QStringLiteral("příkazu"));
    return runners;
}

struct SRoutedCommands
{
    CZyrRegistrants registrants{QStringLiteral("příkazu")};
    std::vector<CQelRoutedCommand> commands;
};

SRoutedCommands& RoutedCommands()
{
    static SRoutedCommands routed;
    return routed;
}

} // namespace

void QelRegisterRoutedCommands(std::span<const CQelRoutedCommand> commands)
{
    SRoutedCommands& routed = RoutedCommands();
    for (const CQelRoutedCommand& command : commands) {
        routed.registrants.Claim(command.id);
        routed.commands.push_back(command);
    }
}

const std::vector<CQelRoutedCommand>& QelRegisteredRoutedCommands()
{
    return RoutedCommands().commands;
}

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
