#pragma once

#include <QString>
#include <QStringList>

class CZyrSetPrompt;

// The system packages the installed program needs at run time. The installer only names those
// missing; it installs nothing and never stops for them.
namespace ZyrSetPackages {

// The packages, by their Debian names.
const QStringList& Required();

// Asks the package database for each of the packages; one box names those not installed, or the
// command that could not be started.
void CheckInstalled(CZyrSetPrompt& prompt, const QStringList& packages = Required());

} // namespace ZyrSetPackages
