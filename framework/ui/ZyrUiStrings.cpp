/*
 * Keeps the user-interface texts in one hash by id and guards that an id is not given two texts.
 * The hash starts with the framework's own texts, and both public add functions pass their rows
 * through AddString, which checks the data layer's table, claims the id and only then stores the
 * text. Registrants keeps the claimed ids beside the hash, so a text put into the hash directly
 * would escape the check. Lookups read the hash first and fall back to the data layer.
 */
#include "framework/ui/ZyrUiStrings.h"

#include "framework/data/ZyrStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/util/ZyrRegistrant.h"

namespace {

// The table is built on the first call, so a module that adds its texts while static objects are
// still being initialised finds it ready. The reference is to the one shared table, which
// AddString extends.
QHash<int, QString>& Strings()
{
    // Texts with %1 or %2 are templates for ZyrUiFormatString, and their callers rely on the order
    // of the arguments: kStrTooLongField takes the caption and then the limit, so "Kód" and "30"
    // give: Do pole "Kód" lze zadat nejvýše 30 znaků ! String ids and colour command ids share
    // this one key space. An id listed twice would silently keep the later text, because the
    // claims are made from the finished hash.
    static QHash<int, QString> strings = {
        {kStrFixedAfterSave,
         QStringLiteral("Pole %1 nelze opravovat, jeho hodnotu lze měnit jen před uložením nového záznamu!")},
        {kStrDeleteTreeNode, QStringLiteral("Přejete si opravdu celý záznam vymazat?")},
        {kStrDeleteListRow, QStringLiteral("Přejete si opravdu jeden záznam seznamu vymazat?")},
        {kStrDeleteFormRecord, QStringLiteral("Přejete si opravdu záznam celého formuláře vymazat?")},
        {kStrSaveFirst, QStringLiteral("Nejdříve uložte nebo obnovte editovaný záznam!")},
        {kStrBadDate, QStringLiteral("Do pole \"%1\" bylo zadáno nesprávné datum !")},
        {kStrBadValue, QStringLiteral("Do pole \"%1\" byla zadána nesprávná hodnota !")},
        {kStrWholeNumberOnly, QStringLiteral("Do pole \"%1\" lze zadat jen celé číslo !")},
        {kStrWholeNumberOnlyNoCaption, QStringLiteral("Lze zadat jen celé číslo !")},
        {kStrTooLongField, QStringLiteral("Do pole \"%1\" lze zadat nejvýše %2 znaků !")},
        {kStrGreaterThanZero, QStringLiteral("Pole \"%1\" musí být větší než nula !")},
        {kStrAlreadyExists, QStringLiteral("%1 %2 již existuje !")},
        {kStrLastColumn, QStringLiteral("Proč chcete skrýt i poslední sloupec ?\n\nPoslední sloupec nelze skrýt !")},
        {kStrColumnNotHideable, QStringLiteral("Sloupec \"%1\" není povoleno skrýt !")},
        // Two blanks before "způsobem", as the resource has them.
        {kStrBadDuration, QStringLiteral("Do pole \"%1\" nebyla zadána doba správným  způsobem !")},
        {kStrMinLength, QStringLiteral("Zadávaná hodnota musí být rovna nebo větší než \"%1\" !")},
        {kStrForeignNodeRows, QStringLiteral("Vybraný záznam nelze vymazat, protože patří cizímu uzlu!\n\n"
                                             "Zobrazovat i dále tuto hlášku?")},
        {kStrDeleteSelectedRows, QStringLiteral("Přejete si opravdu všechny vybrané záznamy seznamu vymazat (%1) ?")},
        {kStrInternalError, QStringLiteral("Vniřní chyba aplikace.")},
        {kStrTooLong, QStringLiteral("Nevkládejte prosím více než %1 znaků.")},
        // The format bar, the paragraph dialog and the measurement units.
        {kStrBadNumber, QStringLiteral("To není správné číslo !")},
        {kStrSizeRange, QStringLiteral("Číslo musí být mezi 1 and 1638.")},
        {kStrFormatting, QStringLiteral("Formátování")},
        {kStrBadMeasurement, QStringLiteral("Toto není správná hodnota !")},
        {kStrMeasurementRange, QStringLiteral("Hodnota musí být mezi %1 and %2.")},
        {kStrAlignLeft, QStringLiteral("Doleva")},
        {kStrAlignRight, QStringLiteral("Doprava")},
        {kStrAlignCentre, QStringLiteral("Na střed")},
        {kStrUnitInchMark, QStringLiteral("\"")},
        {kStrUnitIn, QStringLiteral("in")},
        {kStrUnitInch, QStringLiteral("inch")},
        {kStrUnitInches, QStringLiteral("inches")},
        {kStrUnitCm, QStringLiteral("cm")},
        {kStrUnitPt, QStringLiteral("pt")},
        {kStrUnitPi, QStringLiteral("pi")},
        {kStrSaveBeforeClose, QStringLiteral("Přejete si před zavřením formuláře záznam uložit ?")},
        {kStrSaveEntered, QStringLiteral("Přejete si zadané údaje uložit ?")},
        // The colour commands name their colours under their own ids.
        {kCmdColorFirst, QStringLiteral("Černá")},
        {kCmdColorFirst + 1, QStringLiteral("Kaštanová")},
        {kCmdColorFirst + 2, QStringLiteral("Zelená")},
        {kCmdColorFirst + 3, QStringLiteral("Olivová")},
        {kCmdColorFirst + 4, QStringLiteral("Tmavomodrá")},
        {kCmdColorFirst + 5, QStringLiteral("Tmavěfialová")},
        {kCmdColorFirst + 6, QStringLiteral("Tmavězelená")},
        {kCmdColorFirst + 7, QStringLiteral("Šedá")},
        {kCmdColorFirst + 8, QStringLiteral("Stříbrná")},
        {kCmdColorFirst + 9, QStringLiteral("Červená")},
        {kCmdColorFirst + 10, QStringLiteral("Světlezelená")},
        {kCmdColorFirst + 11, QStringLiteral("Žlutá")},
        {kCmdColorFirst + 12, QStringLiteral("Modrá")},
        {kCmdColorFirst + 13, QStringLiteral("Světlefialová")},
        {kCmdColorFirst + 14, QStringLiteral("Světlemodrá")},
        {kCmdColorFirst + 15, QStringLiteral("Bílá")},
        {kCmdColorAuto, QStringLiteral("Automatická")},

        {kStrBadDateNoCaption, QStringLiteral("Datum nebylo zadáno správně!")},
        {kStrBadValueNoCaption, QStringLiteral("Nebyla zadána správna hodnota!")},
        {kStrNotSelectable, QStringLiteral("Hodnota \"%1\" nesmí být vybrána !")},
        {kStrBadDurationNoCaption, QStringLiteral("Nebyla zadána správna doba !")},
        // Two blanks before "doplněn", as the resource has them.
        {kStrAddedToCodeList, QStringLiteral("%1 \"%2\" dosud není uveden v číselníku !\n\n Při uložení bude "
                                             "automaticky do číselníku  doplněn !")},
        {kStrBadTime, QStringLiteral("Do pole \"%1\" nebyl zadán čas správným  způsobem (hh:mm) !")},
        {kStrBadTimeNoCaption, QStringLiteral("Nebyl zadán čas správným způsobem (hh:mm) !")},
        {kStrNotInCodeList, QStringLiteral("%1 s hodnotou \"%2\" není uveden v číselníku,\nzadejte tuto hodnotu do "
                                           "číselníku nebo číselník aktualizujte !")},
        {kStrParseIntRange, QStringLiteral("Vložte prosím celé číslo mezi %1 a %2.")},
        {kStrParseRealRange, QStringLiteral("Zadejte prosím číslo mezi %1 a %2.")},
        {kStrChooseOption, QStringLiteral("Zvolte prosím nějakou volbu.")},
    };
    return strings;
}

// The framework's own texts are there from the start.
CZyrRegistrants& Registrants()
{
    // The lambda runs once, on the first call, and claims whatever Strings() holds at that moment.
    // The table must therefore contain nothing but the framework's texts until then.
    static CZyrRegistrants registrants = [] {
        CZyrRegistrants framework(QStringLiteral("textu"));
        const CZyrRegistrant registrant(QStringLiteral("framework/ui"));
        // Claim is handed only the id; the name "framework/ui" is given by the local object above,
        // which lives until the loop is done.
        for (auto it = Strings().constBegin(); it != Strings().constEnd(); ++it)
            framework.Claim(it.key());
        return framework;
    }();
    return registrants;
}

void AddString(int nId, const QString& text)
{
    // A lookup tries the data layer's texts last: a text added under one of their ids would hide it.
    if (!ZyrLoadString(nId).isEmpty())
        Registrants().Refuse(QString::number(nId), QStringLiteral("framework/data"));
    // The claim must come before the insert. On the very first addition Registrants() is built
    // here from the current table; with the new text already in it, the id would be claimed for
    // the framework and then refused to its real owner. A claim that throws also leaves the table
    // unchanged.
    Registrants().Claim(nId);
    Strings().insert(nId, text);
}

} // namespace

QString ZyrUiString(int nId)
{
    const auto found = Strings().constFind(nId);
    // Presence decides, not content: a text stored as empty is returned as empty and does not fall
    // through to the data layer.
    return found != Strings().constEnd() ? *found : ZyrLoadString(nId);
}

QList<int> ZyrUiStringIds()
{
    // QHash keeps no order, so the ids come unsorted, and tables added after the call are missing
    // from the list.
    return Strings().keys() + ZyrStringIds();
}

QString ZyrUiFormatString(int nId, const QString& arg1, const QString& arg2)
{
    // kStrMeasurementRange with "0" and "22" gives "Hodnota musí být mezi 0 and 22." An unknown id
    // supplies an empty template.
    return ZyrFillString(ZyrUiString(nId), arg1, arg2);
}

void ZyrAddStringTable(std::span<const SZyrStringRow> rows)
{
    // The bytes are read as UTF-8 and copied into a QString, so the rows need not outlive the
    // call. Rows are added in their order; when one is refused, those before it stay registered.
    for (const SZyrStringRow& row : rows)
        AddString(row.nId, QString::fromUtf8(row.text));
}

void ZyrAddStrings(const QHash<int, QString>& strings)
{
    // The order of a hash is not fixed, so after a refusal it is not determined which of the other
    // texts were already added.
    for (auto it = strings.constBegin(); it != strings.constEnd(); ++it)
        AddString(it.key(), it.value());
}
