#pragma once

#include <QString>
#include <initializer_list>

// Appends the part to a composed display text: the separator goes first only when the text so
// far is not empty, and an empty part adds nothing.
void AppendTextPart(QString& text, QStringView separator, const QString& part);

// One part of ComposeText: the separator that goes before it.
struct STextPart
{
    QStringView separator;
    const QString& text;
};

// The text that AppendTextPart makes of the parts in turn from an empty text, made in one piece: lists compose
// their texts for every row.
QString ComposeText(std::initializer_list<STextPart> parts);
