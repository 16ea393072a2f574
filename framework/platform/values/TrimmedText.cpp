#include "framework/platform/values/TrimmedText.h"

QString ZyrTrimmedRight(QString text)
{
    const QString& view = text;
    qsizetype end = view.size();
    while (end > 0 && view.at(end - 1).isSpace())
        --end;
    if (end < view.size())
        text.truncate(end);
    return text;
}
