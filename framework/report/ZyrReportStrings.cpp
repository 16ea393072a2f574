/*
 * Resolves numeric text ids to the report's Czech strings and fills page numbers into them. An id
 * missing from the local table is passed on to ZyrUiString, so callers need just one lookup for
 * both sources.
 */
#include "framework/report/ZyrReportStrings.h"

#include "framework/ui/ZyrUiStrings.h"

#include <QHash>

QString ZyrReportString(int nId)
{
    // Built on the first call and then shared, read-only, by later ones.
    static const QHash<int, QString> texts = {
        {kStrNoTitle, QStringLiteral("Bez názvu")},
        {kStrPageNumber, QStringLiteral("Str. %u")},
        {kStrNoPrinterConnection, QStringLiteral("Nepodařilo se spojit s %1")},
        {kStrNoReportTemplate, QStringLiteral("Není definována žádná tisková sestava !")},
        {kStrNoResources, QStringLiteral("Operační systém neposkytl zdroje pro spuštění aplikace.")},
        {kStrPrintNotStarted, QStringLiteral("Tisk nemohl začít.")},
        {kStrCommandFailed, QStringLiteral("Chyba příkazu.")},
        {kStrPortOnPrinter, QStringLiteral("na %1")},
        {kStrOnePage, QStringLiteral("&Jedna str.")},
        {kStrTwoPages, QStringLiteral("Dvě &str.")},
        {kStrPageDescription, QStringLiteral("Str. %u\nStran %u-%u\n")},
        {kStrPrintFileExt, QStringLiteral("pdf")},
        {kStrPrintFileName, QStringLiteral("Output.pdf")},
        {kStrPrintFileFilter, QStringLiteral("Soubory PDF (*.pdf)|*.pdf|Všechny soubory (*.*)|*.*||")},
        {kStrPrintToFileTitle, QStringLiteral("Tisk do souboru")},
        {kStrPortToFile, QStringLiteral("do %1")},
    };
    const auto found = texts.constFind(nId);
    return found != texts.constEnd() ? *found : ZyrUiString(nId);
}

QString ZyrFormatPageText(QString text, std::initializer_list<int> numbers)
{
    // For the page description, the numbers 2, 5 and 8 give "Str. 2", then "Stran 5-8". Surplus
    // numbers are ignored, and surplus placeholders stay in the text.
    for (int number : numbers) {
        const qsizetype at = text.indexOf(QStringLiteral("%u"));
        if (at < 0)
            break;
        // Digits never form a new "%u", so searching again from the start finds the next
        // placeholder.
        text.replace(at, 2, QString::number(number));
    }
    return text;
}
