#pragma once

#include <QString>

// "name (identifier)"; for a row of another node than this installation's, "." and that node's
// key follow the identifier inside the parentheses.
QString QelProjectTitle(const QString& name, const QString& identifier, long node);
