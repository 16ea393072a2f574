#pragma once

#include "product/entity/QelRoutedCommand.h"

#include <QString>
#include <functional>
#include <span>
#include <vector>

struct CZyrParamCreate;

// Runs one routed command of a module; true when it was carried out.
using CQelCommandRunner = std::function<bool(const CQelRoutedCommand& command, CZyrParamCreate* pRequest)>;

// One command class and the runner of its command object.
struct SQelCommandRunnerRow
{
    const char16_t* className;
    CQelCommandRunner runner;
};

// The runners of the command classes a module owns, registered by its entry point; a class that has a runner
// already is refused with both registrants named.
void QelRegisterCommandRunners(std::span<const SQelCommandRunnerRow> rows);
// The routed commands a module owns, registered by its entry point under the ids of its own header; a command id
// that has a command already is refused with both registrants named.
void QelRegisterRoutedCommands(std::span<const CQelRoutedCommand> commands);
// The routed commands the modules registered, in the order of their registration.
const std::vector<CQelRoutedCommand>& QelRegisteredRoutedCommands();
// The runner of the class; empty when no module registered one.
CQelCommandRunner QelFindCommandRunner(const QString& className);
// Runs the class's runner on the request as the command of the caption; without a runner it says that the
// caption's feature is not built yet and gives false.
bool QelRunCommandClass(const char16_t* className, const char16_t* caption, CZyrParamCreate* pRequest);
// Puts a stand-in runner in place of the command object's (an empty runner: none) and gives back
// the runner it replaced.
CQelCommandRunner QelReplaceCommandClass(const QString& className, CQelCommandRunner runner);

// The command object built on the stack for one run.
template <class T> CQelCommandRunner QelRunOnStack()
{
    return [](const CQelRoutedCommand&, CZyrParamCreate*) {
        T command;
        return command.Execute();
    };
}
