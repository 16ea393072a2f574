#pragma once

#include <QString>

// Appends the part to a composed display text: the separator goes first only when the text so
// far is not empty, and an empty part adds nothing.
void AppendTextPart(QString& text, QStringView separator, const QString& part);
