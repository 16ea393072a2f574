#pragma once

#include <QString>
#include <QStringList>

// The kinds of data that a map layer or a map drawing shows (KodTypuDat): the registers whose
// rows carry a position, and the map objects by their kind.

// The name of a data type; empty for a code that names none.
QString DataTypeName(long code);
// The code of a name; the pseudo-null long for a text that names no type.
long DataTypeFromName(const QString& name);
// The names that a data-type list offers, in its order: every type but trains and drawings.
QStringList DataTypeOfferedNames();
