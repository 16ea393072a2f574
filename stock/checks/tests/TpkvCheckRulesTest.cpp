/*
 * Checks the hint texts of CTpkvCheckRules without a database. A case typically takes the complete
 * record, changes a few columns with With, wraps it by Reader as the column lookup the rules
 * expect, and compares the whole Czech text, so wording and order count as much as presence. The
 * designation given to the constructor selects which hints apply; the static checks do without it.
 * Item hints of a document are gathered in one growing list that RecordLine closes.
 */
#include "stock/checks/TpkvCheckRules.h"

#include "framework/util/ZyrDateTime.h"
#include "product/core/KodEnums.h"

#include <QHash>
#include <gtest/gtest.h>
#include <set>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A row of a complete record: every column the rules read is filled; a case empties or changes what it tests.
using Values = QHash<QString, QString>;

// Builds the record from which the cases start. It has to stay free of hints, otherwise a case
// could not tell its own change from the baseline. Uzle.KodUrceniTpkv, DruhZasob.JeTpkv and
// EvidSklady.JeTpkv are left out on purpose of the lists below and read empty until a case sets
// them.
Values Complete()
{
    Values row;
    // One filler serves references, texts and amounts alike: 7 is neither empty nor zero, so it
    // passes tests for a missing value as well as those for a zero quantity or area.
    for (const char* column : {"Prostr.nMJ",
                               "Prostr.nSkp",
                               "Prostr.Jkpov",
                               "Prostr.nCzCpa",
                               "Prostr.nNd",
                               "Prostr.nObr",
                               "Prostr.nDocPopProstr",
                               "AnZdroje.nProstr",
                               "AnZdroje.nOrg",
                               "AnZdroje.nOrgStrukt",
                               "AnZdroje.nUcelUziti",
                               "AnZdroje.Partie",
                               "AnZdroje.Sarze",
                               "AnZdroje.nSkladu",
                               "Sklady.nBudovy",
                               "Budovy.ZkrBudovy",
                               "Budovy.nAdresy",
                               "Adresy.nOrp",
                               "Budovy.nOrg",
                               "Budovy.nOsoby",
                               "Nuts3.NazCzNuts",
                               "Nuts4.NazCzNuts",
                               "AnZdroje.nEvidInventSkup",
                               "AnZdroje.nEvidSkladu",
                               "AnZdroje.CenJedn",
                               "AnZdroje.CenIndex",
                               "AnZdroje.MnoUct",
                               "EvidSklady.NazEvidSkladu",
                               "EvidSklady.nBudovy",
                               "EvidSklady.nDruhZasob",
                               "EvidSklady.nRezortu",
                               "EvidDokl.nSoub",
                               "EvidDokl.DatEvidDokl",
                               "EvidDokl.NazOrg2",
                               "EvidDokl.Ico2",
                               "EvidDokl.nEvidSkladu",
                               "EvidDokl.nEvidSkladu2",
                               "EvidDokl.nEvidInventSkup",
                               "EvidDokl.nEvidInventSkup2",
                               "EvidDokl.CisloJednaci",
                               "EvidDokl.CisloSetu",
                               "EvidDokl.CisloJednaci2",
                               "EvidDokl.NazOrg1",
                               "EvidDokl.NazOrgStrukt1",
                               "EvidDokl.NazOrgStrukt2",
                               "Skp.KodSkp",
                               "Jkpov",
                               "IdeUcelUziti",
                               "IdeNd",
                               "CzCpa.IdeCzCpa",
                               "CenIndex",
                               "NazProstr",
                               "MJ.IdeMJ",
                               "Mno",
                               "CenJedn",
                               "CenStavCelk",
                               "EvidDoklPol.Plocha"})
        row.insert(QString::fromLatin1(column), u"7"_s);
    // Columns whose content matters get a value of their own. MJ.IdeMJ is in the list above too,
    // and insert replaces its 7; a unit of "-" would bring the hint to make it precise.
    row.insert(u"MJ.IdeMJ"_s, u"ks"_s);
    // These two names come back in the expected hints, which say at which store or building
    // something is missing.
    row.insert(u"Sklady.NazSkladu"_s, u"Sklad A"_s);
    row.insert(u"Budovy.NazBudovy"_s, u"Budova B"_s);
    // Flags are the letters A and N. With N here the document would be asked to be entered into
    // the stock.
    row.insert(u"EvidDokl.JeStavAkt"_s, u"A"_s);
    row.insert(u"EvidDokl.KodEvidDokl"_s, u"0"_s);
    // With A the parameter hints for SÚKL would join in, so the baseline says N.
    row.insert(u"Prostr.JeSukl"_s, u"N"_s);
    // The name comes from the product's own function, so it agrees with accounting group 1 below
    // and follows a change of its wording. A name made up by hand, like "Moje" in the group test,
    // is reported as wrong.
    row.insert(u"EvidInventSkup.NazEvidInventSkup"_s, CKodUctSkup::InventSkupNameFromSymbol(u"u"_s));
    row.insert(u"EvidInventSkup.KodUctSkup"_s, u"1"_s);
    return row;
}

// The lambda keeps its own copy of the row, so a reader may be built from a temporary. A column
// that the row does not hold reads as empty text, the same as one set to ""; a mistyped column
// name therefore shows up as a missing value.
CTpkvRow Reader(const Values& values)
{
    return [values](const QString& column) { return values.value(column); };
}

// Takes the row by value, so the record passed in stays as it was. Names are read as Latin-1 and
// values as UTF-8, which lets a case use Czech letters. A column given twice ends with its later
// value.
Values With(Values row, std::initializer_list<std::pair<const char*, const char*>> changes)
{
    for (const auto& [column, value] : changes)
        row.insert(QString::fromLatin1(column), QString::fromUtf8(value));
    return row;
}

// Parameters of the kinds given by their type GUIDs; none at all when the set is empty.
STpkvParams Params(std::set<QString> kinds, bool any)
{
    // The lambda copies the set because kinds ends with this call. The flag is passed apart from
    // the set: Params({}, true) describes an item that has parameters, none of them of a kind the
    // rules ask about. GUIDs are compared as exact text, letter case included.
    return {.any = any, .hasKind = [kinds](const char* guid) { return kinds.count(QString::fromLatin1(guid)) > 0; }};
}

// Node designations as the constructor of the rules takes them. The last two also appear as the
// texts "4" and "5" in Uzle.KodUrceniTpkv of the resource cases.
constexpr int kOrdinary = 1;
constexpr int kQmt = 2;
constexpr int kZukaBranch = 4;
constexpr int kZukaManager = 5;

// The means: the hints of an ordinary node in the rules' order, the SÚKL parameters, and what QMT and logistics
// nodes leave out.
TEST(TpkvCheckRulesTest, MeansHintsFollowTheNodeType)
{
    // Having some parameter is enough to silence the general hint "doplnit parametry", even though
    // hasKind answers no to each GUID.
    const STpkvParams someParams = Params({}, true);
    const STpkvParams noParams = Params({}, false);
    struct Case
    {
        const char* name;
        int designation;
        Values row;
        // Null says that the parameters are not known, which differs from knowing that there are
        // none: the SÚKL case with null expects no hint, while the same row with noParams expects
        // three.
        const STpkvParams* params;
        // The full text expected, hints joined by ", " in the order of the rules, not in the order
        // in which the case lists its changes.
        const char* hints;
    } cases[] = {
        {"complete", kOrdinary, Complete(), &someParams, ""},
        {"no SKP nor picture", kOrdinary, With(Complete(), {{"Prostr.nSkp", ""}, {"Prostr.nObr", ""}}), &someParams,
         "doplnit SKP, doplnit hlavní obrázek"},
        {"everything of an ordinary node", kOrdinary,
         With(Complete(), {{"Prostr.nSkp", ""},
                           {"Prostr.Jkpov", ""},
                           {"Prostr.nCzCpa", ""},
                           {"Prostr.nNd", ""},
                           {"Prostr.nObr", ""},
                           {"Prostr.nDocPopProstr", ""}}),
         &noParams,
         "doplnit SKP, doplnit JKPOV, doplnit CZ-CPA, doplnit kód CND, doplnit hlavní obrázek, doplnit popis, doplnit "
         "parametry"},
        {"SÚKL without parameters", kOrdinary, With(Complete(), {{"Prostr.JeSukl", "A"}}), &noParams,
         "doplnit parametr Kód SÚKL, doplnit parametr Registrovaný název SÚKL, doplnit parametr Doplněk názvu SÚKL"},
        {"parameters not known", kOrdinary, With(Complete(), {{"Prostr.JeSukl", "A"}}), nullptr, ""},
        {"QMT", kQmt, With(Complete(), {{"Prostr.nObr", ""}, {"Prostr.nDocPopProstr", ""}, {"Prostr.Jkpov", ""}}),
         &noParams, "doplnit JKPOV"},
        {"logistics without unit", kZukaManager, With(Complete(), {{"Prostr.nMJ", ""}, {"Prostr.nSkp", ""}}), &noParams,
         "doplnit MJ"},
        {"logistics, unit to be made precise", kZukaBranch, With(Complete(), {{"MJ.IdeMJ", "-"}}), &noParams,
         "upřesnit MJ"},
    };
    // Some cases prove a silence. With JeSukl set to A the three SÚKL hints come without the
    // general "doplnit parametry", although noParams has none. The QMT row lacks picture,
    // description and JKPOV and is asked for JKPOV alone. The logistics row lacks unit and SKP and
    // is asked for the unit alone.
    for (const Case& c : cases)
        EXPECT_EQ(CTpkvCheckRules(c.designation).CheckProstr(Reader(c.row), c.params), QString::fromUtf8(c.hints))
            << c.name;

    // Only the missing one of the SÚKL kinds is asked for.
    const STpkvParams twoKinds =
        Params({u"AC5CA54F-F0A3-4DDE-B308-B482089E025C"_s, u"8AA686E5-F881-455A-9D39-2E349BC15A02"_s}, true);
    // The flag for having parameters is true here too, so the remaining hint depends on the single
    // kind and not on whether the item has parameters at all.
    EXPECT_EQ(CTpkvCheckRules(kOrdinary).CheckProstr(Reader(With(Complete(), {{"Prostr.JeSukl", "A"}})), &twoKinds),
              u"doplnit parametr Registrovaný název SÚKL"_s);
}

// The resources: the physical-store chain stops at its first missing step, but tests the building in full; logistics
// branches ask for store, building and address only, their managers for no store at all.
TEST(TpkvCheckRulesTest, ResourceHintsAndThePhysicalStoreChain)
{
    // No kind is present, so the SÚKL case below has to ask for both parameters of a resource, the
    // smallest package and the days to expiry.
    const STpkvParams someParams = Params({}, true);
    struct Case
    {
        const char* name;
        // Both logistics cases pass the manager's designation here; what separates them is
        // Uzle.KodUrceniTpkv in the row. With 5 the missing store is passed over, with 4 the
        // building is examined.
        int designation;
        Values row;
        const char* hints;
    } cases[] = {
        {"complete", kOrdinary, Complete(), ""},
        {"no PKW code", kOrdinary, With(Complete(), {{"AnZdroje.nUcelUziti", ""}}), "doplnit kód PKW"},
        {"no store", kOrdinary, With(Complete(), {{"AnZdroje.nSkladu", ""}, {"Sklady.nBudovy", ""}}),
         "doplnit název skladu (fyzického)"},
        {"store without building", kOrdinary,
         With(Complete(), {{"Sklady.nBudovy", ""}, {"Budovy.ZkrBudovy", ""}, {"Budovy.nAdresy", ""}}),
         "doplnit název budovy u skladu (fyzického) Sklad A"},
        {"building lacks everything", kOrdinary,
         With(Complete(),
              {{"Budovy.ZkrBudovy", ""}, {"Budovy.nAdresy", ""}, {"Budovy.nOrg", ""}, {"Budovy.nOsoby", ""}}),
         "doplnit zkratku budovy u budovy Budova B, doplnit adresu u budovy Budova B, doplnit organizaci zpracovatele "
         "u budovy Budova B, doplnit příjmení kompetentní osoby zpracovatele u budovy Budova B"},
        {"address without municipality", kOrdinary, With(Complete(), {{"Adresy.nOrp", ""}}),
         "doplnit obec s rozš. půs. u budovy Budova B"},
        {"SÚKL without batch", kOrdinary, With(Complete(), {{"Prostr.JeSukl", "A"}, {"AnZdroje.Sarze", ""}}),
         "doplnit šarži, doplnit parametr Nejmenší vydatelné balení, doplnit parametr Doba expirace do dne"},
        {"QMT without lot", kQmt,
         With(Complete(), {{"AnZdroje.Partie", ""}, {"AnZdroje.nUcelUziti", ""}, {"AnZdroje.nSkladu", ""}}),
         "doplnit partii"},
        {"logistics manager", kZukaManager,
         With(Complete(), {{"AnZdroje.nOrgStrukt", ""}, {"AnZdroje.nSkladu", ""}, {"Uzle.KodUrceniTpkv", "5"}}),
         "doplnit org. jedn. organizace"},
        {"logistics branch", kZukaManager,
         With(Complete(),
              {{"Budovy.ZkrBudovy", ""}, {"Budovy.nAdresy", ""}, {"Budovy.nOsoby", ""}, {"Uzle.KodUrceniTpkv", "4"}}),
         "doplnit adresu u budovy Budova B"},
    };
    // The chain can be followed in the rows. Without a store the building is not mentioned, though
    // its reference is empty as well. A store without a building gives one hint that names Sklad
    // A, and the empty abbreviation and address stay silent. Once the building is known, its four
    // gaps are listed together, with Budova B in each hint.
    for (const Case& c : cases)
        EXPECT_EQ(CTpkvCheckRules(c.designation).CheckAnZdroje(Reader(c.row), &someParams), QString::fromUtf8(c.hints))
            << c.name;
}

// Accounting items, buildings, record stores and inventory groups.
TEST(TpkvCheckRulesTest, AccountItemsBuildingsStoresAndGroups)
{
    // The sign is judged by the text: "-0" is reported while plain "0" in the next check passes. A
    // comparison of numbers could not tell them apart, since minus zero equals zero.
    EXPECT_EQ(CTpkvCheckRules::CheckUctPolozka(Reader(With(Complete(), {{"AnZdroje.MnoUct", "-0"}}))),
              u"opravit záporný stav"_s);
    EXPECT_EQ(CTpkvCheckRules::CheckUctPolozka(Reader(With(Complete(), {{"AnZdroje.MnoUct", "0"}}))), QString());
    // An empty quantity is missing, unlike the zero above. The price hint comes first although the
    // case changes the quantity first.
    EXPECT_EQ(
        CTpkvCheckRules::CheckUctPolozka(Reader(With(Complete(), {{"AnZdroje.MnoUct", ""}, {"AnZdroje.CenJedn", ""}}))),
        u"doplnit cena/mj, doplnit účetní množství"_s);

    // Nuts3 stands behind the hint for the region and Nuts4 behind the one for the district. Both
    // need the address, which the complete record has.
    EXPECT_EQ(
        CTpkvCheckRules::CheckBudova(Reader(With(Complete(), {{"Nuts3.NazCzNuts", ""}, {"Nuts4.NazCzNuts", ""}}))),
        u"doplnit kraj do obce s rozš. půs., doplnit okres do obce s rozš. půs."_s);
    // Without an address neither the municipality nor its region is asked for.
    EXPECT_EQ(CTpkvCheckRules::CheckBudova(
                  Reader(With(Complete(), {{"Budovy.nAdresy", ""}, {"Nuts3.NazCzNuts", ""}, {"Budovy.nOrg", ""}}))),
              u"doplnit adresu, doplnit organizaci zpracovatele"_s);

    // The stock kind is marked and the store is not; this disagreement is what the hint reports.
    // The complete record fills neither flag.
    const Values flagged = With(Complete(), {{"DruhZasob.JeTpkv", "A"}, {"EvidSklady.JeTpkv", "N"}});
    EXPECT_EQ(CTpkvCheckRules(kOrdinary).CheckEvidSklad(Reader(flagged)),
              u"doplnit označení 'Je TPKV' (druh zásob je označen 'Je TPKV')"_s);
    // On a QMT node the empty store name goes unreported, while the missing stock kind is still
    // asked for.
    EXPECT_EQ(CTpkvCheckRules(kQmt).CheckEvidSklad(
                  Reader(With(Complete(), {{"EvidSklady.NazEvidSkladu", ""}, {"EvidSklady.nDruhZasob", ""}}))),
              u"doplnit druh zásob"_s);

    // The second argument counts the inventory groups in the same accounting group, this one
    // included: 1 means it is alone, 2 that another one shares the group.
    EXPECT_EQ(CTpkvCheckRules::CheckInventSkup(Reader(Complete()), 1), QString());
    EXPECT_EQ(CTpkvCheckRules::CheckInventSkup(Reader(Complete()), 2),
              u"je v účetní skupině 'PKW.01 - účelové disponibilní - u', ve které je i jiná inventurní skupina"_s);
    // Group code 0 is the one shown as "Nezařazeno". Both faults are reported together, the name
    // first.
    EXPECT_EQ(CTpkvCheckRules::CheckInventSkup(Reader(With(Complete(), {{"EvidInventSkup.NazEvidInventSkup", "Moje"},
                                                                        {"EvidInventSkup.KodUctSkup", "0"}})),
                                               1),
              u"název inventurní skupiny je nesprávný, v údaji 'Účetní skupina' nesmí být 'Nezařazeno'"_s);
}

// A document's line: its own hints, then each faulty item's label after "; ", or first without it.
TEST(TpkvCheckRulesTest, DocumentLinesJoinTheirItems)
{
    const CTpkvCheckRules rules(kOrdinary);
    // The list is passed through the AddItem calls below and grows in place, so their order is the
    // order of the items in the final line.
    QString list = rules.CheckEvidDokl(Reader(With(Complete(), {{"EvidDokl.nSoub", ""}, {"EvidDokl.Ico2", ""}})));
    EXPECT_EQ(list, u"doplnit pdf dokument, doplnit IČO dodavatele"_s);
    CTpkvCheckRules::AddItem(list, 1, u"Z1"_s, rules.CheckEvidDoklItem(Reader(With(Complete(), {{"Jkpov", ""}}))));
    // A complete item has no hints and leaves the list untouched. The number in a label is the one
    // passed in, not a count of faulty items, so the next label still says 3.
    CTpkvCheckRules::AddItem(list, 2, u"Z2"_s, rules.CheckEvidDoklItem(Reader(Complete())));
    CTpkvCheckRules::AddItem(list, 3, u"Z3"_s,
                             rules.CheckEvidDoklItem(Reader(With(Complete(), {{"CzCpa.IdeCzCpa", ""}, {"Mno", ""}}))));
    // RecordLine puts the caption in front and ends the sentence with a full stop; the list itself
    // carries neither.
    EXPECT_EQ(CTpkvCheckRules::RecordLine(u"Příjemka 'P1': "_s, list),
              u"Příjemka 'P1': doplnit pdf dokument, doplnit IČO dodavatele; Položka 1. (Z1): doplnit JKPOV; Položka "
              "3. (Z3): doplnit CZ-CPA, doplnit množství."_s);

    QString second;
    CTpkvCheckRules::AddItem(second, 1, u"Z1"_s, rules.CheckEvidDoklItem(Reader(Complete())));
    // The first item added nothing, so the list is still empty and the label starts it without ";
    // ". The separator depends on the text gathered so far, not on the item's number.
    CTpkvCheckRules::AddItem(second, 2, u"Z2"_s, rules.CheckEvidDoklItem(Reader(With(Complete(), {{"IdeNd", ""}}))));
    EXPECT_EQ(second, u"Položka 2. (Z2): doplnit kód CND"_s);
    // QMT nodes ask no PKW and ND codes of the items.
    EXPECT_EQ(CTpkvCheckRules(kQmt).CheckEvidDoklItem(Reader(With(Complete(), {{"IdeNd", ""}, {"IdeUcelUziti", ""}}))),
              QString());

    // Document code 3 is one that needs the second record store. The hint about entering the
    // document into the stock comes before it, whatever the order of the changes.
    EXPECT_EQ(
        rules.CheckEvidDokl(Reader(With(
            Complete(), {{"EvidDokl.KodEvidDokl", "3"}, {"EvidDokl.nEvidSkladu2", ""}, {"EvidDokl.JeStavAkt", "N"}}))),
        u"promítnout doklad na stav, doplnit na evid. skladu"_s);

    EXPECT_EQ(CTpkvCheckRules::CheckZukaDokl(Reader(With(Complete(), {{"EvidDokl.CisloSetu", ""}}))),
              u"doplnit evidenční číslo setu"_s);
    // One row per pair of texts; quantity and area are judged separately, so a row can earn a hint
    // for either or both.
    struct Item
    {
        const char* quantity;
        const char* area;
        const char* hints;
    } items[] = {
        {"2", "5", ""},
        {"0", "5", "množství je nula"},
        {"", "", "doplnit množství, doplnit plochu"},
        {"1.5", "0", "plocha je nula"},
    };
    // Empty and zero are different faults with different wording: "" asks for the value, "0" says
    // that it is zero. The decimal text 1.5 passes as a quantity, so the fourth row reports its
    // area alone. The rows have no names, hence the two values in the failure message.
    for (const Item& item : items)
        EXPECT_EQ(CTpkvCheckRules::CheckZukaDoklItem(
                      Reader(With(Complete(), {{"Mno", item.quantity}, {"EvidDoklPol.Plocha", item.area}}))),
                  QString::fromUtf8(item.hints))
            << item.quantity << '/' << item.area;
}

// The archive: the same day and month a year ago still passes, a day earlier does not.
TEST(TpkvCheckRulesTest, ArchiveCountsWholeYears)
{
    // The present time is passed in, so the result does not depend on the day on which the test
    // runs.
    const CZyrDateTime now(2026, 12, 31, 10, 0, 0);
    // A null date stands for an archive that was never made and has a text of its own.
    EXPECT_EQ(CTpkvCheckRules::CheckArchivace(CZyrDateTime::NullDate(), now),
              u"dosud nebyla provedena, zálohujte celou databázi"_s);
    // From 9:00 to 10:00 a year later is one hour more than a whole year, and still there is no
    // hint: the time of day does not decide.
    EXPECT_EQ(CTpkvCheckRules::CheckArchivace(CZyrDateTime(2025, 12, 31, 9, 0, 0), now), QString());
    const CZyrDateTime earlier(2025, 12, 30);
    // The expected text formats the date with the same FormatDate, so the test is independent of
    // the date format in use.
    EXPECT_EQ(CTpkvCheckRules::CheckArchivace(earlier, now),
              u"poslední archivace byla "_s + earlier.FormatDate() + u", zálohujte celou databázi"_s);
    // These checks look at a single flag, so a row with that one column is enough: A marks a
    // cancelled code and gives the hint, N gives none.
    EXPECT_EQ(CTpkvCheckRules::CheckNd(Reader({{u"Nd.JeZruseno"_s, u"A"_s}})), u"odstranit zrušený kód číselníku ND"_s);
    EXPECT_EQ(CTpkvCheckRules::CheckUcelUziti(Reader({{u"UcelUziti.JeZruseno"_s, u"N"_s}})), QString());
}

} // namespace ZYR_UNITY_ID
} // namespace
