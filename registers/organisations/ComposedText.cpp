#include "registers/organisations/ComposedText.h"

void AppendTextPart(QString& text, QStringView separator, const QString& part)
{
    if (part.isEmpty())
        return;
    if (!text.isEmpty())
        text += separator;
    text += part;
}
