/*
 * Keeps two separate registries: runners by class name, and the routed command rows with their
 * claimed ids. Registering a command doesn't check that its class has a runner; that shows only
 * when QelRunCommandClass looks the class up.
 */
#include "product/entity/QelCommandRunners.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistry.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelTreeSectionItems.h"

#include <utility>

namespace {

CZyrRegistry<QString, CQelCommandRunner>& Runners()
{
    // Built on the first call, so it exists whenever an entry point registers.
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
        // The item that starts the command is the main tree's, as a template row's or a section item's is.
        if (command.treeItem)
            QelTreeItemRegistrants().Claim(int(command.treeItem));
        // The row is copied but its caption and class name are bare pointers, so those texts must
        // outlive the registry.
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

bool QelRunCommandClass(const char16_t* className, const char16_t* caption, CZyrParamCreate* pRequest)
{
    const CQelCommandRunner runner = QelFindCommandRunner(QString::fromUtf16(className));
    if (!runner) {
        ZyrShowMessage(EZyrMessage::Information, ZyrUiFormatString(kStrFeatureNotBuilt, QString::fromUtf16(caption)));
        return false;
    }
    // The runner gets a command made up for this run, with id 0, kind Standard and no tree item,
    // so it can't tell by the id which command started it.
    return runner(CQelRoutedCommand{0, CQelRoutedCommand::Standard, caption, className}, pRequest);
}

CQelCommandRunner QelReplaceCommandClass(const QString& className, CQelCommandRunner runner)
{
    // Unlike registration this takes over an existing entry; passing the returned runner back in
    // restores it.
    return Runners().Replace(className, std::move(runner));
}
