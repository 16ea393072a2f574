/*
 * Joins display texts so that empty parts leave no stray separators, either step by step onto an
 * existing text or from a whole list with one allocation.
 */
#include "registers/organisations/ComposedText.h"

void AppendTextPart(QString& text, QStringView separator, const QString& part)
{
    if (part.isEmpty())
        return;
    if (!text.isEmpty())
        text += separator;
    text += part;
}

QString ComposeText(std::initializer_list<STextPart> parts)
{
    qsizetype size = 0;
    const QString* single = nullptr;
    int filled = 0;
    for (const STextPart& part : parts) {
        if (part.text.isEmpty())
            continue;
        size += (filled > 0 ? part.separator.size() : 0) + part.text.size();
        single = &part.text;
        ++filled;
    }
    // A single part is that part's own text, shared.
    if (filled <= 1)
        return single ? *single : QString();
    QString text;
    // The first pass summed the lengths: "Brno" and "Hlavní" with ", " need 4 + 2 + 6 = 12
    // characters.
    text.reserve(size);
    for (const STextPart& part : parts) {
        if (part.text.isEmpty())
            continue;
        if (!text.isEmpty())
            text += part.separator;
        text += part.text;
    }
    return text;
}
