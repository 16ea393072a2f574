/*
 * Builds the delete questions and error texts, the working tables filling their own name into a
 * fixed sentence.
 */
#include "stock/reserves/ZepoDeleteTexts.h"

QString ZepoDeleteQuestion(const QString& firstLine, std::initializer_list<const char*> dependants)
{
    // The caller's first line ends in a comma and a line break, because the sentence goes on here.
    QString question = firstLine + QStringLiteral("i když to může znamenat odstranění záznamů:\n\n");
    // The lines are narrow literals, so their Czech letters are decoded as UTF-8.
    for (const char* line : dependants)
        question += QString::fromUtf8(line);
    return question + QStringLiteral("\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}

QString ZepoTableDeleteQuestion(const QString& table)
{
    return ZepoDeleteQuestion(QStringLiteral("Přejete si opravdu odstranit záznam v tabulce %1,\n").arg(table),
                              {"- kontrol na Zepo\n"});
}

QString ZepoTableDeleteErrorText(const QString& table)
{
    return QStringLiteral("Došlo k chybě při pokusu vymazat záznam v tabulce %1 !\n\n").arg(table);
}
