/*
 * Keeps the data layer's Czech messages in a table by number and fills their "%1" and "%2"
 * markers. ZyrFormatString fetches a text through ZyrLoadString and passes it to ZyrFillString,
 * which callers can also use with a text of their own. The table is constant once built, and a
 * number it does not hold gives an empty text, not an error.
 */
#include "framework/data/ZyrStrings.h"

#include "framework/util/TextHelpers.h"

#include <QHash>

namespace {

const QHash<int, QString>& Strings()
{
    // Built on the first call, so code that runs during static initialisation also finds the table
    // complete. The text for kStrLookupInsertDenied has no marker and ends in an opening quote:
    // its caller must append the name and the closing quote.
    static const QHash<int, QString> strings = {
        {kStrFieldRequired, QStringLiteral("Pole \"%1\" není vyplněné !")},
        {kStrLookupInsertDenied, QStringLiteral("Není povoleno přidat záznam do číselníku pro tabulku: '")},
        // Two blanks before the exclamation mark, as the resource has them.
        {kStrNotApplicationDatabase,
         QStringLiteral("\"%1\" není databáze aplikace.\n\nNelze otevřít tabulku \"%2\"  !")},
        {kStrDatabaseNameMismatch, QStringLiteral("Nesouhlasí jméno vyžadované a použité databáze !\n\n"
                                                  "Vyžadovaná databáze : \"%1\"\nPoužitá databáze : \"%2\"")},
        {kStrDatabaseVersionMismatch, QStringLiteral("Nesouhlasí verze vyžadované a použité databáze !\n\n"
                                                     "Vyžadovaná verze databáze : \"%1\"\n"
                                                     "Použitá verze databáze :  \"%2\"")},
        {kStrRecordCopied, QStringLiteral("Záznam byl zkopírován !")},
        {kStrRecordNotCopied, QStringLiteral("Záznam nebyl zkopírován !")},
        {kStrDuplicateRecord, QStringLiteral("Záznam nebyl uložen, protože je nepovoleně duplicitní !\n\n"
                                             "V tabulce %1 již existuje záznam odpovídající podmínce: \"%2\".")},
        {kStrForeignNodeRow, QStringLiteral("Vybraný záznam nelze vymazat, protože patří cizímu uzlu!")},
        {kStrFileNotFound, QStringLiteral("Soubor \"%1\" nebyl nalezen !")},
        {kStrFileNotOpened, QStringLiteral("Soubor \"%1\" se nepodařilo otevřít !")},
        {kStrDataSourceNotFound, QStringLiteral("Zdroj dat databáze nebyl nalezen !\n\n"
                                                "Zkontrolujte nastavení připojení k databázi (ODBC).")},
        // The "!" keeps to the register's name when the box wraps the line.
        {kStrReferencedRow, QStringLiteral("Záznam nelze vymazat, protože na něj odkazuje záznam tabulky '%1'\u00a0!")},
        {kStrReferenceBroken,
         QStringLiteral("Záznam nelze uložit ani vymazat, protože by porušil vazbu na jinou tabulku !")},
        {kStrMissingReference, QStringLiteral("Záznam nelze uložit, protože odkazuje na záznam, který neexistuje !")},
        {kStrDuplicateKey, QStringLiteral("Záznam nebyl uložen, protože je nepovoleně duplicitní !")},
        {kStrDatabaseBusy, QStringLiteral("Záznam je právě uzamčen, databázi používá jiný uživatel nebo program !")},
        {kStrRetryQuestion, QStringLiteral("Přejete si akci opakovat ?")},
        {kStrConnectionLost, QStringLiteral("Spojení s databází bylo přerušeno !\n\n"
                                            "Zkontrolujte síť a databázový server a akci opakujte.")},
    };
    return strings;
}

} // namespace

QString ZyrLoadString(int id)
{
    return Strings().value(id);
}

QList<int> ZyrStringIds()
{
    // QHash keeps no order, so the numbers come in no particular sequence.
    return Strings().keys();
}

QString ZyrFillString(const QString& text, const QString& arg1, const QString& arg2)
{
    const auto isQuote = [](QChar c) { return c == u'"' || c == u'\'' || c == u'„' || c == u'“'; };
    // One pass, so that a "%2" inside the first argument stays as it is.
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only the digits 1 and 2 make a marker: "%3" and a "%" at the end are copied as they
        // stand, and "%10" reads as "%1" followed by "0".
        if (text[i] == u'%' && i + 1 < text.size() && (text[i + 1] == u'1' || text[i + 1] == u'2')) {
            const QString& arg = text[i + 1] == u'1' ? arg1 : arg2;
            // Quote marks must stand on both sides of the marker, though they need not be the same
            // kind. In a text that starts with "%1" in quotes, i is 1 at the percent sign and the
            // marks are at 0 and 3, so the argument goes through ZyrQuotedValue.
            const bool quoted = i > 0 && isQuote(text[i - 1]) && i + 2 < text.size() && isQuote(text[i + 2]);
            result += quoted ? ZyrQuotedValue(arg) : arg;
            // Steps over the digit; the loop's own increment then moves on to the character after
            // the marker.
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

QString ZyrFormatString(int id, const QString& arg1, const QString& arg2)
{
    // An argument whose marker is not in the text is dropped without notice.
    return ZyrFillString(ZyrLoadString(id), arg1, arg2);
}
