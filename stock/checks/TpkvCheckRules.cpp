/*
 * Turns a row of the register into a text of Czech hints on what has to be completed or corrected,
 * where an empty text means nothing was found. Each check reads columns by name through SRow and
 * appends to one list, so the order of the calls is the order of the hints. Several checks branch
 * on the node's kind, and an early return there leaves out the rules that do not apply to it.
 * AddItem then gathers the hints of single items into one text for the document.
 */
#include "stock/checks/TpkvCheckRules.h"

#include "framework/util/ZyrDateTime.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/KodEnums.h"

#include <initializer_list>
#include <utility>

namespace {

// The text of a set flag. Any other text, an empty one included, counts as not set.
const QString kYes = QStringLiteral("A");

// The parameter kinds that the rules ask for, by the GUIDs of their type rows.
constexpr const char* kSuklCode = "AC5CA54F-F0A3-4DDE-B308-B482089E025C";
constexpr const char* kSuklName = "9098E2E6-59D5-420A-B84A-5EB49FC05A7A";
constexpr const char* kSuklNameSupplement = "8AA686E5-F881-455A-9D39-2E349BC15A02";
// CheckAnZdroje asks for this kind and the next one, CheckProstr for the three above.
constexpr const char* kSmallestPackage = "0CC9FAA6-2098-44E2-A39A-840DD339B471";
constexpr const char* kExpiry = "F989056C-D259-4A39-8398-01BB77F69A9C";

// Puts the separator before a hint only when the list has one already, so two hints read "doplnit
// SKP, doplnit JKPOV" with no comma at either end.
void Add(QString& list, const QString& hint)
{
    if (!list.isEmpty())
        list += QStringLiteral(", ");
    list += hint;
}

// The hint is decoded as UTF-8 because it holds Czech letters. Column names go through fromLatin1
// instead and must stay plain.
void AddIf(QString& list, bool condition, const char* hint)
{
    if (condition)
        Add(list, QString::fromUtf8(hint));
}

// A hint per empty column, in the order given.
using CMissingHints = std::initializer_list<std::pair<const char*, const char*>>;

// A row with its reader: a missing key and an empty text both read empty.
struct SRow
{
    // Held by reference, so an SRow must not outlive the row it was made from.
    const CTpkvRow& row;
    bool Empty(const char* column) const { return row(QString::fromLatin1(column)).isEmpty(); }
    bool Yes(const char* column) const { return row(QString::fromLatin1(column)) == kYes; }
    QString Text(const char* column) const { return row(QString::fromLatin1(column)); }
    void AddMissing(QString& list, CMissingHints hints) const
    {
        for (const auto& [column, hint] : hints)
            AddIf(list, Empty(column), hint);
    }
};

// Without any parameters, or without a hasKind function to ask, the answer is no and the function
// is not called.
bool HasKind(const STpkvParams& params, const char* guid)
{
    return params.any && params.hasKind && params.hasKind(guid);
}

} // namespace

// A ZUKA node is checked for the unit of measure alone, and a QMT node for the four codes. Other
// nodes go on to the picture, the description and the parameters.
QString CTpkvCheckRules::CheckProstr(const CTpkvRow& row, const STpkvParams* params) const
{
    const SRow r{row};
    QString list;
    if (IsZukaNode()) {
        // A missing unit and the unit "-" get different hints: the first has to be filled in, the
        // second made more precise.
        if (r.Empty("Prostr.nMJ"))
            Add(list, QStringLiteral("doplnit MJ"));
        else
            AddIf(list, r.Text("MJ.IdeMJ") == QLatin1String("-"), "upřesnit MJ");
        return list;
    }
    AddIf(list, r.Empty("Prostr.nSkp"), "doplnit SKP");
    AddIf(list, r.Empty("Prostr.Jkpov"), "doplnit JKPOV");
    AddIf(list, r.Empty("Prostr.nCzCpa"), "doplnit CZ-CPA");
    AddIf(list, r.Empty("Prostr.nNd"), "doplnit kód CND");
    if (IsQmtNode())
        return list;
    AddIf(list, r.Empty("Prostr.nObr"), "doplnit hlavní obrázek");
    AddIf(list, r.Empty("Prostr.nDocPopProstr"), "doplnit popis");
    // Null means that the parameters are not to be judged, which differs from given parameters
    // with any = false, where hints do follow.
    if (!params)
        return list;
    // A SÚKL resource without any parameters gets the three hints that name the missing kinds, and
    // not the general one. Another resource gets the general hint alone, and one parameter of any
    // kind is enough to satisfy it.
    const bool sukl = r.Yes("Prostr.JeSukl");
    AddIf(list, sukl && !HasKind(*params, kSuklCode), "doplnit parametr Kód SÚKL");
    AddIf(list, sukl && !HasKind(*params, kSuklName), "doplnit parametr Registrovaný název SÚKL");
    AddIf(list, sukl && !HasKind(*params, kSuklNameSupplement), "doplnit parametr Doplněk názvu SÚKL");
    AddIf(list, !sukl && !params->any, "doplnit parametry");
    return list;
}

// Checks an accounting item by the node's kind. A ZUKA node asks for resource, organisation and
// its unit, a QMT node for resource, organisation and lot, and other nodes also for purpose,
// batch, parameters and the physical store.
QString CTpkvCheckRules::CheckAnZdroje(const CTpkvRow& row, const STpkvParams* params) const
{
    const SRow r{row};
    QString list;
    if (IsZukaNode()) {
        AddIf(list, r.Empty("AnZdroje.nProstr"), "doplnit název prostředku");
        AddIf(list, r.Empty("AnZdroje.nOrg"), "doplnit název organizace");
        AddIf(list, r.Empty("AnZdroje.nOrgStrukt"), "doplnit org. jedn. organizace");
        // Other values of the code leave the store unchecked on a ZUKA node. With this one it is
        // checked in the shorter branch form.
        if (r.Text("Uzle.KodUrceniTpkv") == QLatin1String("4"))
            CheckStore(list, row, true);
        return list;
    }
    AddIf(list, !IsQmtNode() && r.Empty("AnZdroje.nUcelUziti"), "doplnit kód PKW");
    AddIf(list, r.Empty("AnZdroje.nProstr"), "doplnit název prostředku");
    AddIf(list, r.Empty("AnZdroje.nOrg"), "doplnit název organizace");
    if (IsQmtNode()) {
        AddIf(list, r.Empty("AnZdroje.Partie"), "doplnit partii");
        return list;
    }
    const bool sukl = r.Yes("Prostr.JeSukl");
    AddIf(list, sukl && r.Empty("AnZdroje.Sarze"), "doplnit šarži");
    if (params) {
        AddIf(list, !sukl && !params->any, "doplnit parametry");
        AddIf(list, sukl && !HasKind(*params, kSmallestPackage), "doplnit parametr Nejmenší vydatelné balení");
        AddIf(list, sukl && !HasKind(*params, kExpiry), "doplnit parametr Doba expirace do dne");
    }
    CheckStore(list, row, false);
    return list;
}

// Follows the chain from the item to its store, the building, the address and the municipality. It
// stops at a missing store or building, because the columns behind it would read empty too and
// give hints that merely follow from the first. With branch set, the building's abbreviation,
// organisation and person are not asked for.
void CTpkvCheckRules::CheckStore(QString& list, const CTpkvRow& row, bool branch)
{
    const SRow r{row};
    if (r.Empty("AnZdroje.nSkladu")) {
        Add(list, QStringLiteral("doplnit název skladu (fyzického)"));
        return;
    }
    if (r.Empty("Sklady.nBudovy")) {
        Add(list, QStringLiteral("doplnit název budovy u skladu (fyzického) ") + r.Text("Sklady.NazSkladu"));
        return;
    }
    const QString building = r.Text("Budovy.NazBudovy");
    if (!branch && r.Empty("Budovy.ZkrBudovy"))
        Add(list, QStringLiteral("doplnit zkratku budovy u budovy ") + building);
    // The municipality hangs on the address, so a building without an address gets one hint, not
    // two.
    if (r.Empty("Budovy.nAdresy"))
        Add(list, QStringLiteral("doplnit adresu u budovy ") + building);
    else if (r.Empty("Adresy.nOrp"))
        Add(list, QStringLiteral("doplnit obec s rozš. půs. u budovy ") + building);
    if (branch)
        return;
    if (r.Empty("Budovy.nOrg"))
        Add(list, QStringLiteral("doplnit organizaci zpracovatele u budovy ") + building);
    if (r.Empty("Budovy.nOsoby"))
        Add(list, QStringLiteral("doplnit příjmení kompetentní osoby zpracovatele u budovy ") + building);
}

QString CTpkvCheckRules::CheckUctPolozka(const CTpkvRow& row)
{
    const SRow r{row};
    QString list;
    AddIf(list, r.Empty("AnZdroje.nEvidInventSkup"), "doplnit inventurní skupinu");
    AddIf(list, r.Empty("AnZdroje.nEvidSkladu"), "doplnit evidenční sklad");
    AddIf(list, r.Empty("AnZdroje.CenJedn"), "doplnit cena/mj");
    AddIf(list, r.Empty("AnZdroje.CenIndex"), "doplnit cenový index");
    // The sign is read from the text itself, so "-2.5" is reported as negative, while "0" gets no
    // hint. An empty quantity gets only the hint to fill it in.
    const QString quantity = r.Text("AnZdroje.MnoUct");
    AddIf(list, quantity.isEmpty(), "doplnit účetní množství");
    AddIf(list, quantity.startsWith(QLatin1Char('-')), "opravit záporný stav");
    return list;
}

// Applies the building rules of CheckStore to a row of the building itself, so the hints need not
// name it. Region and district are asked for only once the municipality is known, since they are
// to be completed there.
QString CTpkvCheckRules::CheckBudova(const CTpkvRow& row)
{
    const SRow r{row};
    QString list;
    AddIf(list, r.Empty("Budovy.ZkrBudovy"), "doplnit zkratku budovy");
    if (r.Empty("Budovy.nAdresy")) {
        Add(list, QStringLiteral("doplnit adresu"));
    } else if (r.Empty("Adresy.nOrp")) {
        Add(list, QStringLiteral("doplnit obec s rozš. půs."));
    } else {
        AddIf(list, r.Empty("Nuts3.NazCzNuts"), "doplnit kraj do obce s rozš. půs.");
        AddIf(list, r.Empty("Nuts4.NazCzNuts"), "doplnit okres do obce s rozš. půs.");
    }
    AddIf(list, r.Empty("Budovy.nOrg"), "doplnit organizaci zpracovatele");
    AddIf(list, r.Empty("Budovy.nOsoby"), "doplnit příjmení kompetentní osoby zpracovatele");
    return list;
}

QString CTpkvCheckRules::CheckEvidSklad(const CTpkvRow& row) const
{
    const SRow r{row};
    QString list;
    if (!IsQmtNode()) {
        AddIf(list, r.Empty("EvidSklady.NazEvidSkladu"), "doplnit název evid. skladu");
        AddIf(list, r.Empty("EvidSklady.nBudovy"), "doplnit název budovy");
    }
    // The flag is compared in one direction: a stock kind marked TPKV requires a marked store, but
    // a marked store with an unmarked kind gives no hint. Without a kind there is nothing to
    // compare.
    if (r.Empty("EvidSklady.nDruhZasob"))
        Add(list, QStringLiteral("doplnit druh zásob"));
    else
        AddIf(list, r.Yes("DruhZasob.JeTpkv") && !r.Yes("EvidSklady.JeTpkv"),
              "doplnit označení 'Je TPKV' (druh zásob je označen 'Je TPKV')");
    AddIf(list, r.Empty("EvidSklady.nRezortu"), "doplnit rezort");
    return list;
}

// Checks that the group's name translates to an accounting group, that the stored code names a
// real one and that no other inventory group shares it. The count groupMates includes the group
// itself: 1 gives no hint, 2 does.
QString CTpkvCheckRules::CheckInventSkup(const CTpkvRow& row, long groupMates)
{
    const SRow r{row};
    QString list;
    AddIf(list, CKodUctSkup::InventSkupToUctSkupText(r.Text("EvidInventSkup.NazEvidInventSkup")).isEmpty(),
          "název inventurní skupiny je nesprávný");
    // An empty or non-numeric code converts to 0, the entry for no group, and so is reported
    // below. The comparison is made on the code list's texts, not on the codes.
    const QString group = CKodUctSkup().CodeListTextAt(r.Text("EvidInventSkup.KodUctSkup").toLong());
    const QString notGrouped = CKodUctSkup().CodeListTextAt(0);
    if (group == notGrouped)
        Add(list, QStringLiteral("v údaji 'Účetní skupina' nesmí být '") + notGrouped + QLatin1Char('\''));
    if (groupMates > 1)
        Add(list, QStringLiteral("je v účetní skupině '") + group +
                      QStringLiteral("', ve které je i jiná inventurní "
                                     "skupina"));
    return list;
}

// Asks for the posting to stock, the PDF and the date on any document, then for the second party,
// stores and inventory groups in words that fit the kind.
QString CTpkvCheckRules::CheckEvidDokl(const CTpkvRow& row) const
{
    const SRow r{row};
    QString list;
    AddIf(list, !r.Yes("EvidDokl.JeStavAkt"), "promítnout doklad na stav");
    AddIf(list, r.Empty("EvidDokl.nSoub"), "doplnit pdf dokument");
    AddIf(list, r.Empty("EvidDokl.DatEvidDokl"), "doplnit datum");
    // The hints of one document kind. A null store2 or group2 means the kind has no second store
    // or group, so that column is not checked.
    struct SKindHints
    {
        const char* name;
        const char* ico;
        const char* store;
        const char* store2;
        const char* group;
        const char* group2;
    };
    static const SKindHints receipt{"doplnit název dodavatele", "doplnit IČO dodavatele",
                                    "doplnit evidenční sklad",  nullptr,
                                    "doplnit na invent. skup",  nullptr};
    static const SKindHints issue{"doplnit název odběratele", "doplnit IČO odběratele",
                                  "doplnit evidenční sklad",  nullptr,
                                  "doplnit z invent. skup",   nullptr};
    static const SKindHints transfer{"doplnit název organizace", "doplnit IČO organizace", "doplnit z evid. skladu",
                                     "doplnit na evid. skladu",  "doplnit z invent. skup", "doplnit na invent. skup"};
    // Kind codes 0, 1 and 3 have their own hints; a document of another kind ends with the common
    // ones. For example, a transfer (3) with an empty nEvidSkladu2 gets "doplnit na evid. skladu",
    // while a receipt (0) does not.
    const QString kind = r.Text("EvidDokl.KodEvidDokl");
    const SKindHints* hints = kind == QLatin1String("0")   ? &receipt
                              : kind == QLatin1String("1") ? &issue
                              : kind == QLatin1String("3") ? &transfer
                                                           : nullptr;
    if (!hints)
        return list;
    AddIf(list, r.Empty("EvidDokl.NazOrg2"), hints->name);
    AddIf(list, r.Empty("EvidDokl.Ico2"), hints->ico);
    AddIf(list, r.Empty("EvidDokl.nEvidSkladu"), hints->store);
    if (hints->store2)
        AddIf(list, r.Empty("EvidDokl.nEvidSkladu2"), hints->store2);
    AddIf(list, r.Empty("EvidDokl.nEvidInventSkup"), hints->group);
    if (hints->group2)
        AddIf(list, r.Empty("EvidDokl.nEvidInventSkup2"), hints->group2);
    return list;
}

QString CTpkvCheckRules::CheckEvidDoklItem(const CTpkvRow& item) const
{
    const SRow r{item};
    QString list;
    // The columns are asked for in three calls so that the two codes not wanted on a QMT node keep
    // their place between JKPOV and CZ-CPA.
    r.AddMissing(list, {{"Skp.KodSkp", "doplnit SKP"}, {"Jkpov", "doplnit JKPOV"}});
    if (!IsQmtNode())
        r.AddMissing(list, {{"IdeUcelUziti", "doplnit kód PKW"}, {"IdeNd", "doplnit kód CND"}});
    r.AddMissing(list, {{"CzCpa.IdeCzCpa", "doplnit CZ-CPA"},
                        {"CenIndex", "doplnit cenový index"},
                        {"NazProstr", "doplnit název prostředku"},
                        {"MJ.IdeMJ", "doplnit MJ"},
                        {"Mno", "doplnit množství"},
                        {"CenJedn", "doplnit Cena/MJ"},
                        {"CenStavCelk", "doplnit cenu celkem"}});
    return list;
}

// Unlike CheckEvidDokl, it does not branch on the document kind, and it reads texts of both
// parties: the name and unit of the first, the unit of the second.
QString CTpkvCheckRules::CheckZukaDokl(const CTpkvRow& row)
{
    const SRow r{row};
    QString list;
    AddIf(list, !r.Yes("EvidDokl.JeStavAkt"), "není označen jako úplný");
    r.AddMissing(list, {{"EvidDokl.DatEvidDokl", "doplnit datum"},
                        {"EvidDokl.nSoub", "doplnit pdf dokument"},
                        {"EvidDokl.CisloJednaci", "doplnit číslo jednací ZUKA"},
                        {"EvidDokl.CisloSetu", "doplnit evidenční číslo setu"},
                        {"EvidDokl.CisloJednaci2", "doplnit číslo jednací OSS"},
                        {"EvidDokl.NazOrg1", "doplnit OSS"},
                        {"EvidDokl.NazOrgStrukt1", "doplnit OJ OSS"},
                        {"EvidDokl.NazOrgStrukt2", "doplnit pobočku"}});
    return list;
}

QString CTpkvCheckRules::CheckZukaDoklItem(const CTpkvRow& item)
{
    const SRow r{item};
    QString list;
    // Missing and zero are told apart. The quantity is parsed as a number first, because a zero
    // can be written with decimals and a comparison of texts would miss it.
    const QString quantity = r.Text("Mno");
    if (quantity.isEmpty()) {
        Add(list, QStringLiteral("doplnit množství"));
    } else {
        CZyrNumber number(6);
        number.SetText(quantity);
        AddIf(list, number.GetValue() == 0.0, "množství je nula");
    }
    const QString area = r.Text("EvidDoklPol.Plocha");
    if (area.isEmpty())
        Add(list, QStringLiteral("doplnit plochu"));
    else
        AddIf(list, area.toLong() == 0, "plocha je nula");
    return list;
}

// Reports a code that the row still uses although its code list marks it as cancelled. An empty
// flag gives no hint.
QString CTpkvCheckRules::CheckNd(const CTpkvRow& row)
{
    return row(QStringLiteral("Nd.JeZruseno")) == kYes ? QStringLiteral("odstranit zrušený kód číselníku ND")
                                                       : QString();
}

QString CTpkvCheckRules::CheckUcelUziti(const CTpkvRow& row)
{
    return row(QStringLiteral("UcelUziti.JeZruseno")) == kYes ? QStringLiteral("odstranit zrušený kód číselníku PKW")
                                                              : QString();
}

// Asks for a backup when none was made or when at least one full year has passed since the last.
// After ten months the count of full years is 0 and the text stays empty; after fourteen it is 1
// and the hint shows the last date.
QString CTpkvCheckRules::CheckArchivace(const CZyrDateTime& exported, const CZyrDateTime& now)
{
    // Has to come first, as a null date has no years to count and nothing to format.
    if (exported.IsNullDate())
        return QStringLiteral("dosud nebyla provedena, zálohujte celou databázi");
    if (exported.FullYearsUntil(now) > 0)
        return QStringLiteral("poslední archivace byla ") + exported.FormatDate() +
               QStringLiteral(", zálohujte celou databázi");
    return QString();
}

// Adds one item's hints to the document's text and skips an item without any, so item numbers may
// have gaps. Items are parted by "; " because ", " already parts the hints within one. Item 2 with
// resource X and the hint "doplnit MJ" adds "Položka 2. (X): doplnit MJ".
void CTpkvCheckRules::AddItem(QString& list, int item, const QString& resource, const QString& itemHints)
{
    if (itemHints.isEmpty())
        return;
    if (!list.isEmpty())
        list += QStringLiteral("; ");
    list += QStringLiteral("Položka ") + QString::number(item) + QStringLiteral(". (") + resource +
            QStringLiteral("): ") + itemHints;
}
