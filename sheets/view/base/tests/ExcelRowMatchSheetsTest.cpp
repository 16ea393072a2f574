/*
 * Feeds small workbooks, one after another, to the import and compares the records that result
 * with a fixed list. Every entry of the table below gives a sheet, its rows, a query and what the
 * query must return; the test turns the entry into a workbook, imports it, runs the query and
 * counts the refused rows in the messages. The database is kept between entries, so later ones
 * build on records, groups and numbers that earlier ones left. Adding, moving or dropping an entry
 * can therefore change what the entries after it must expect.
 */
#include "framework/platform/tests/support/TestTools.h"
#include "sheets/view/base/tests/ExcelRegisterSheetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A sheet whose rows are found by one text of the own node, fed rows that find what its earlier
// rows stored: a found row takes the sheet's capitals; where the sheet renames, a renamed name is
// free for a new row and found again under its new name, and a rename onto another row's name is
// refused. The sheets run one after another on one database, as a workbook of them would.
struct SRowMatchSheet
{
    // Names the workbook file and the sheet inside it, and labels failures. It need not be unique:
    // QelOhrozSkup and TPKV_CDZ each appear twice, the second time to import over what the first
    // left. The entries use designated initialisers, which C++ accepts only in the order the
    // fields are declared, so moving a field here means reordering the entries too. A field may be
    // left out, as the refused count is in the entries that expect no refusal, and then takes its
    // default.
    const char* sheet;
    // The texts of the sheet's first row. The cells of each row are matched to them by position,
    // so a header added here needs a cell in the same place of every row, and nothing in the test
    // compares the two lengths. For the entries built with RenamedRows() the first header must be
    // the name and the second the new name, followed by as many headers as further values are
    // passed: QelKoefDopad has four headers and passes two values.
    QStringList header;
    // The rows refused, each told with its number.
    int refused = 0;
    // The order of the rows is part of the case. In TPKV_CMJ the third row "j1" finds the unit
    // that the first row stored as "J1" and replaces its spelling, name and code, so three rows
    // leave two units and the first reads j1, První, 3. An empty cell has its own meaning by
    // column: an empty new name renames nothing, while in CSUObceRP the empty code of "beta"
    // clears the 2 stored by "Beta", and the query shows <NULL>.
    QList<QStringList> rows;
    // The node's rows afterwards, in the order they were added.
    QString stored;
    // One text per record, its columns joined by "|" and a null shown as <NULL>. Quantities are
    // rounded and cast to whole numbers in the queries, so they compare as plain text: the
    // probability 0,3 of QelOhrozPric is multiplied by 10 and expected as 3. The queries mostly
    // sort by the record's key, so a record that was found and changed keeps its place, while one
    // added by mistake shows up as an extra line. Left empty, the field would demand that the
    // query return nothing.
    QStringList expected{};
};

// The rows of a sheet whose first column names the row and whose second renames it; the further
// columns take the same value in every row.
QList<QStringList> RenamedRows(const QStringList& further = {})
{
    // Traced row by row: Alfa and Beta are added as records 1 and 2. ALFA finds record 1 and
    // changes its capitals. "beta" finds record 2 and renames it to Gama, so the next Beta finds
    // nothing and becomes record 3. "gama" finds record 2 under its new name and changes its
    // capitals. The last row finds record 2 again, but the name Alfa belongs to record 1, so it is
    // refused and record 2 stays "gama". What remains is ALFA, gama, Beta, with one refusal.
    const QList<QStringList> named = {{"Alfa", ""}, {"Beta", ""}, {"ALFA", ""},    {"beta", "Gama"},
                                      {"Beta", ""}, {"gama", ""}, {"Gama", "Alfa"}};
    // Built anew on each call, so every entry owns its rows and can append its own further columns
    // without touching those of another entry. The result always has seven rows, whatever is
    // passed.
    QList<QStringList> rows;
    // Puts the further values behind the name and the new name: with {"Zranění"} the first row
    // becomes Alfa, an empty new name, Zranění. Because these values are the same in all seven
    // rows, they cannot show which row wrote a record last; the spelling of the names and the
    // order of the records have to show it. Where the sheet numbers its records, the number helps:
    // in QelSklady the store renamed from Beta to gama keeps 002, and the new Beta gets 003.
    for (const QStringList& row : named)
        rows << row + further;
    return rows;
}

// The order of the entries matters, since each finds the records of those before it. QelDusledky
// leaves the group Zranění, so QelDuslSkup expects it first, with order 1, and its own groups from
// 2 on. The workplaces of QelPracovSpoje come from QelPracov, the stations A1 and B1 of ZelUseky
// from ZelDopravny, and the causes ALFA and Beta of QelOhrozPric from QelPriciny. A query that
// could meet records of other entries is narrowed, for example by organisation names, by a list of
// identifiers or by JeTpkv.
const QList<SRowMatchSheet> kSheets = {
    {.sheet = "QelPriciny",
     .header = {"Název příčiny", "Nový název příčiny"},
     .refused = 1,
     .rows = RenamedRows(),
     .stored = u"SELECT NazPriciny FROM Priciny WHERE nUzlu = 1 ORDER BY nPriciny"_s,
     .expected = {u"ALFA"_s, u"gama"_s, u"Beta"_s}},
    {.sheet = "QelDusledky",
     .header = {"Název důsledku", "Nový název důsledku", "Název skupiny důsledků"},
     .refused = 1,
     .rows = RenamedRows({"Zranění"}),
     .stored = u"SELECT d.NazDusledku, g.NazDuslSkup FROM Dusledky d LEFT JOIN DuslSkup g ON g.nDuslSkup = "
               "d.nDuslSkup WHERE d.nUzlu = 1 ORDER BY d.nDusledku"_s,
     .expected = {u"ALFA|Zranění"_s, u"gama|Zranění"_s, u"Beta|Zranění"_s}},
    {.sheet = "QelKoefDopad",
     .header = {"Název koeficientu dopadu", "Nový název koeficientu dopadu", "Typ koeficientu", "Hodnota"},
     .refused = 1,
     .rows = RenamedRows({"Násobící", "1,5"}),
     .stored = u"SELECT NazKoefDopad, KodKoefDopad FROM KoefDopad WHERE nUzlu = 1 ORDER BY nKoefDopad"_s,
     .expected = {u"ALFA|0"_s, u"gama|0"_s, u"Beta|0"_s}},
    {.sheet = "QelMnoRok",
     .header = {"Název roční četnosti", "Nový název roční četnosti", "Roční četnost"},
     .refused = 1,
     .rows = RenamedRows({"2"}),
     .stored = u"SELECT NazMnoRok FROM MnoRok WHERE nUzlu = 1 ORDER BY nMnoRok"_s,
     .expected = {u"ALFA"_s, u"gama"_s, u"Beta"_s}},
    {.sheet = "QelNsrk",
     .header = {"Ident. NSRK", "Nový ident. NSRK", "Popis opatření"},
     .refused = 1,
     .rows = RenamedRows({"Evakuace"}),
     .stored = u"SELECT IdeTpOpa, NazTpOpa FROM TpOpa WHERE nUzlu = 1 ORDER BY nTpOpa"_s,
     .expected = {u"ALFA|Evakuace"_s, u"gama|Evakuace"_s, u"Beta|Evakuace"_s}},
    {.sheet = "QelRizMista",
     .header = {"Název místa vzniku", "Nový název místa vzniku", "Název skupiny míst vzniku"},
     .refused = 1,
     .rows = RenamedRows({"Průmysl"}),
     .stored = u"SELECT NazRizMista FROM RizMista WHERE nUzlu = 1 ORDER BY nRizMista"_s,
     .expected = {u"ALFA"_s, u"gama"_s, u"Beta"_s}},
    {.sheet = "QelZkr",
     .header = {"Zkratka", "Nová zkratka", "Význam zkratky"},
     .refused = 1,
     .rows = RenamedRows({"Význam"}),
     .stored = u"SELECT IdeZkr, NazZkr FROM Zkr WHERE nUzlu = 1 ORDER BY nZkr"_s,
     .expected = {u"ALFA|Význam"_s, u"gama|Význam"_s, u"Beta|Význam"_s}},
    {.sheet = "QelSklady",
     .header = {"Název skladu", "Nový název skladu"},
     .refused = 1,
     .rows = RenamedRows(),
     .stored = u"SELECT NazSkladu, IdeSkladu FROM Sklady WHERE nUzlu = 1 ORDER BY nSkladu"_s,
     .expected = {u"ALFA|001"_s, u"gama|002"_s, u"Beta|003"_s}},
    {.sheet = "QelSkupiny",
     .header = {"Ident. skupiny", "Nový ident. skupiny", "Název skupiny"},
     .refused = 1,
     .rows = RenamedRows({"Skupina"}),
     .stored = u"SELECT IdeSkupiny, NazSkupiny FROM Skupiny WHERE nUzlu = 1 ORDER BY nSkupiny"_s,
     .expected = {u"ALFA|Skupina"_s, u"gama|Skupina"_s, u"Beta|Skupina"_s}},
    {.sheet = "QelBudovy",
     .header = {"Název budovy (areálu)", "Nový název budovy"},
     .refused = 1,
     .rows = RenamedRows(),
     .stored = u"SELECT NazBudovy, IdeBudovy FROM Budovy WHERE nUzlu = 1 ORDER BY nBudovy"_s,
     .expected = {u"ALFA|001"_s, u"gama|002"_s, u"Beta|003"_s}},
    {.sheet = "QelNebLatky",
     .header = {"Název nebezpečné látky", "Nový název nebezpečné látky"},
     .refused = 1,
     .rows = RenamedRows(),
     .stored = u"SELECT NazNebLatky FROM NebLatky WHERE nUzlu = 1 ORDER BY nNebLatky"_s,
     .expected = {u"ALFA"_s, u"gama"_s, u"Beta"_s}},
    {.sheet = "QelPracov",
     .header = {"Název pracoviště", "Nový název pracoviště"},
     .refused = 1,
     .rows = RenamedRows(),
     .stored = u"SELECT NazPracov, IdePracov FROM Pracov WHERE nUzlu = 1 ORDER BY nPracov"_s,
     .expected = {u"ALFA|001"_s, u"gama|002"_s, u"Beta|003"_s}},
    {.sheet = "QelProstr",
     .header = {"Název prostředku", "Nový název prostředku", "MJ"},
     .refused = 1,
     .rows = RenamedRows({"ks"}),
     .stored = u"SELECT NazProstr FROM Prostr WHERE nUzlu = 1 ORDER BY nProstr"_s,
     .expected = {u"ALFA"_s, u"gama"_s, u"Beta"_s}},
    {.sheet = "QelDuslSkup",
     .header = {"Název skupiny důsledků", "Nový název skupiny důsledku"},
     .refused = 1,
     .rows = RenamedRows(),
     .stored = u"SELECT NazDuslSkup, PorDuslSkup FROM DuslSkup WHERE nUzlu = 1 ORDER BY nDuslSkup"_s,
     .expected = {u"Zranění|1"_s, u"ALFA|2"_s, u"gama|3"_s, u"Beta|4"_s}},
    {.sheet = "QelOhrozSkup",
     .header = {"Název skupiny ohrožení", "Nový název skupiny ohrožení"},
     .refused = 1,
     .rows = RenamedRows(),
     .stored = u"SELECT NazOhrozSkup, PorOhrozSkup FROM OhrozSkup WHERE nUzlu = 1 ORDER BY nOhrozSkup"_s,
     .expected = {u"ALFA|1"_s, u"gama|2"_s, u"Beta|3"_s}},
    // An empty order follows the largest one, also one typed in an earlier row or lowered by it.
    {.sheet = "QelOhrozSkup",
     .header = {"Název skupiny ohrožení", "Nový název skupiny ohrožení", "Pořadí skupiny"},
     .rows = {{"Delta", "", "7"},
              {"Eta", "", ""},
              {"gama", "", "1"},
              {"Beta", "", "12"},
              {"beta", "", "5"},
              {"Theta", "", ""},
              {"Iota", "", ""}},
     .stored = u"SELECT NazOhrozSkup, PorOhrozSkup FROM OhrozSkup WHERE nUzlu = 1 ORDER BY nOhrozSkup"_s,
     .expected = {u"ALFA|1"_s, u"gama|1"_s, u"beta|5"_s, u"Delta|7"_s, u"Eta|8"_s, u"Theta|9"_s, u"Iota|10"_s}},
    {.sheet = "CSUObceRP",
     .header = {"Název obce s r.p.", "Kód obce s r.p."},
     .rows = {{"Alfa", "1"}, {"Beta", "2"}, {"ALFA", "3"}, {"beta", ""}},
     .stored = u"SELECT NazOrp, IdeOrp FROM Orp WHERE nUzlu = 1 ORDER BY nOrp"_s,
     .expected = {u"ALFA|3"_s, u"beta|<NULL>"_s}},
    {.sheet = "ZelDopravny",
     .header = {"EVID_CIS", "NAZ_DOPR", "NAZ_TAR", "PRISL"},
     .rows = {{"A1", "Alfa", "Alfa t.", "Br"}, {"B1", "Beta", "Beta t.", "Ol"}, {"a1", "Alfa nová", "Alfa n.", "Ph"}},
     .stored = u"SELECT IdeDopravny, NazDopravny, NazTarifni, KodOpr FROM InfraDopravny WHERE nUzlu = 1 "
               "ORDER BY nInfraDopravny"_s,
     .expected = {u"a1|Alfa nová|Alfa n.|Praha"_s, u"B1|Beta|Beta t.|Olomouc"_s}},
    {.sheet = "ZelTrate",
     .header = {"IDE_TRATE", "NAZ_TRATE"},
     .rows = {{"T1", "Trať jedna"}, {"T2", "Trať dvě"}, {"t1", "Trať první"}},
     .stored = u"SELECT IdeTrate, NazTrate FROM InfraTrate WHERE nUzlu = 1 ORDER BY nInfraTrate"_s,
     .expected = {u"t1|Trať první"_s, u"T2|Trať dvě"_s}},
    {.sheet = "ZelUseky",
     .header = {"STR", "TRAT", "IDE_USEKU", "POR", "DELKA", "NAZ_STAN_OD", "IDE_STAN_OD", "NAZ_STAN_DO", "IDE_STAN_DO"},
     .rows = {{"S", "T1", "U1", "1", "100", "Alfa", "A1", "Beta", "B1"},
              {"S", "T1", "U2", "2", "200", "Beta", "B1", "Gama", "G1"},
              {"S", "T1", "u1", "3", "300", "Alfa", "A1", "Gama", "G1"}},
     .stored = u"SELECT u.IdeUseku, u.PorUseku, u.DelkaUseku, z.IdeDopravny, d.IdeDopravny FROM InfraUseky u "
               "JOIN InfraDopravny z ON z.nInfraDopravny = u.nInfraDopravnyZ JOIN InfraDopravny d "
               "ON d.nInfraDopravny = u.nInfraDopravnyDo WHERE u.nUzlu = 1 ORDER BY u.nInfraUseku"_s,
     // The third row's target station is the one its identifier names, not the one whose name the section held.
     .expected = {u"u1|3|300|a1|G1"_s, u"U2|2|200|B1|G1"_s}},
    {.sheet = "TPKV_CMJ",
     .header = {"KOD", "POPIS", "ZKR", "PLATNOST"},
     .rows = {{"1", "Jedna", "J1", "P"}, {"2", "Dvě", "J2", "P"}, {"3", "První", "j1", "P"}},
     .stored = u"SELECT IdeMJ, NazMJ, KodMJ, JeZruseno FROM MJ WHERE nUzlu = 1 AND JeTpkv = 'A' ORDER BY nMJ"_s,
     .expected = {u"j1|První|3|N"_s, u"J2|Dvě|2|N"_s}},
    {.sheet = "TPKV_CRST",
     .header = {"KOD", "ZKRATKA", "NAZEV", "PLATNOST"},
     .rows = {{"1", "R1", "Rezort jedna", "P"}, {"2", "R2", "Rezort dvě", "P"}, {"3", "r1", "Rezort první", "P"}},
     .stored = u"SELECT IdeRezortu, NazRezortu, KodRezortu, JeZruseno FROM Rezorty WHERE nUzlu = 1 ORDER BY nRezortu"_s,
     .expected = {u"r1|Rezort první|3|N"_s, u"R2|Rezort dvě|2|N"_s}},
    {.sheet = "CZ-CPA",
     .header = {"Kód", "Název položky"},
     .rows = {{"A1", "Plodiny"}, {"A2", "Lesnictví"}, {"a1", "Plodiny a zvířata"}},
     .stored = u"SELECT IdeCzCpa, NazCzCpa, JeZruseno FROM CzCpa WHERE nUzlu = 1 ORDER BY nCzCpa"_s,
     .expected = {u"a1|Plodiny a zvířata|N"_s, u"A2|Lesnictví|N"_s}},
    // Found by the authority's identifier, else by the code; a row found by its code takes the
    // sheet's identifier, by which a later row finds it.
    {.sheet = "TPKV_CDZ",
     .header = {"PKW_ID", "KOD", "NAZEV", "PLATNOST"},
     .rows = {{"P1", "K1", "Druh jedna", "P"},
              {"P2", "K2", "Druh dvě", "P"},
              {"p1", "K9", "Druh první", "P"},
              {"P3", "k2", "Druh podle kódu", "P"},
              {"p3", "K3", "Druh třetí", "P"}},
     .stored = u"SELECT IdeTpkv, IdeDruhZasob, NazDruhZasob, JeZruseno FROM DruhZasob WHERE nUzlu = 1 "
               "ORDER BY nDruhZasob"_s,
     .expected = {u"p1|K9|Druh první|N"_s, u"p3|K3|Druh třetí|N"_s}},
    // Imported again: the codes of the earlier import are out of the way, a code one row takes is
    // free at the row of its old holder, and a row found by a placeholder code takes its identifier.
    {.sheet = "TPKV_CDZ",
     .header = {"PKW_ID", "KOD", "NAZEV", "PLATNOST"},
     .rows = {{"P1", "K3", "Druh jedna znovu", "P"},
              {"P7", "K9", "Druh sedm", "P"},
              {"P8", "*00002", "Druh osm", "P"},
              {"P9", "k3", "Druh devět", "P"}},
     .stored = u"SELECT IdeTpkv, IdeDruhZasob, NazDruhZasob, JeZruseno FROM DruhZasob WHERE nUzlu = 1 "
               "ORDER BY nDruhZasob"_s,
     .expected = {u"P9|k3|Druh devět|N"_s, u"P8|*00002|Druh osm|N"_s, u"P7|K9|Druh sedm|N"_s}},
    {.sheet = "TPKV_CND",
     .header = {"GUID", "KOD", "NAZEV", "KODMJ", "PLATNOST", "TYP", "Rezort"},
     .rows = {{"G1", "N1", "Dodávka jedna", "ks", "P", "1", "Rezort A"},
              {"G2", "N2", "Dodávka dvě", "ks", "P", "1", "Rezort A"},
              {"g1", "N9", "Dodávka první", "ks", "P", "1", "Rezort B"},
              {"G3", "n2", "Dodávka podle kódu", "ks", "P", "1", "Rezort A"},
              {"g3", "N3", "Dodávka třetí", "ks", "P", "1", "Rezort B"}},
     .stored = u"SELECT n.IdeTpkv, n.IdeNd, n.NazNd, n.JeZruseno, r.NazRezortu FROM Nd n LEFT JOIN Rezorty r "
               "ON r.nRezortu = n.nRezortu WHERE n.nUzlu = 1 ORDER BY n.nNd"_s,
     .expected = {u"g1|N9|Dodávka první|N|Rezort B"_s, u"g3|N3|Dodávka třetí|N|Rezort B"_s}},
    {.sheet = "TPKV_CPKW",
     .header = {"CPKW_ID", "KOD", "NAZEV", "K_MJ", "PLATNOST"},
     .rows = {{"C1", "U1", "Účel jedna", "ks", "P"},
              {"C2", "U2", "Účel dva", "ks", "P"},
              {"c1", "U9", "Účel první", "ks", "P"},
              {"C3", "u2", "Účel podle kódu", "ks", "P"},
              {"c3", "U3", "Účel třetí", "ks", "P"}},
     .stored = u"SELECT IdeTpkv, IdeUcelUziti, NazUcelUziti, JeZruseno FROM UcelUziti WHERE nUzlu = 1 "
               "ORDER BY nUcelUziti"_s,
     .expected = {u"c1|U9|Účel první|N"_s, u"c3|U3|Účel třetí|N"_s}},
    // Found by the identifier within the organisation of the name: the same identifier in another
    // organisation is another person, and a renamed identifier is found again under its new one.
    {.sheet = "QelOsobyHlavni",
     .header = {"Název organizace", "Ident.os.", "Nový ident.osoby", "Příjmení"},
     .rows = {{"Org A", "P1", "", "Novák"},
              {"Org A", "P2", "", "Svoboda"},
              {"org a", "p1", "", "Dvořák"},
              {"Org B", "P1", "", "Černý"},
              {"Org A", "P2", "P3", "Malý"},
              {"Org A", "p3", "", "Veselý"},
              {"Org A", "P2", "", "Nový"}},
     .stored = u"SELECT o.NazOrg, p.IdeOsoby, p.Prijmeni FROM Osoby p JOIN Org o ON o.nOrg = p.nOrg "
               "WHERE p.nUzlu = 1 ORDER BY p.nOsoby"_s,
     .expected = {u"Org A|p1|Dvořák"_s, u"Org A|p3|Veselý"_s, u"Org B|P1|Černý"_s, u"Org A|P2|Nový"_s}},
    // A contact is found by its text within its owner: the same text of another owner is another
    // contact, and a renamed text is found again under its new one.
    {.sheet = "QelOrgSpojeni",
     .header = {"Název organizace", "Spojení", "Nové spojení", "Typ spojení", "Název/pozn."},
     .rows = {{"Org A", "Mail@A", "", "Telefon", "jedna"},
              {"Org A", "Tel A", "", "Telefon", "dva"},
              {"org a", "mail@a", "", "Telefon", "tři"},
              {"Org B", "Mail@A", "", "Telefon", "čtyři"},
              {"Org A", "Tel A", "Fax A", "Telefon", "pět"},
              {"Org A", "fax a", "", "Telefon", "šest"},
              {"Org A", "Tel A", "", "Telefon", "sedm"}},
     .stored = u"SELECT o.NazOrg, s.KodSpoje, s.PopisSpoje FROM Spoje s JOIN Org o ON o.nOrg = s.nOrg "
               "WHERE s.nUzlu = 1 AND o.NazOrg IN ('Org A', 'Org B') ORDER BY s.nSpoje"_s,
     .expected = {u"Org A|mail@a|tři"_s, u"Org A|fax a|šest"_s, u"Org B|Mail@A|čtyři"_s, u"Org A|Tel A|sedm"_s}},
    {.sheet = "QelOsobySpojeni",
     .header = {"Název organizace", "Ident.os.", "Příjmení", "Spojení", "Nové spojení", "Typ spojení", "Název/pozn."},
     .rows = {{"Org A", "P1", "Dvořák", "Mail@P", "", "Telefon", "jedna"},
              {"Org A", "P3", "Veselý", "Mail@P", "", "Telefon", "dva"},
              {"org a", "p1", "Dvořák", "MAIL@P", "", "Telefon", "tři"},
              {"Org B", "P1", "Černý", "Mail@P", "", "Telefon", "čtyři"},
              {"Org A", "P1", "Dvořák", "Mail@P", "Tel P", "Telefon", "pět"},
              {"Org A", "P1", "Dvořák", "tel p", "", "Telefon", "šest"},
              {"Org A", "P1", "Dvořák", "Mail@P", "", "Telefon", "sedm"}},
     .stored = u"SELECT o.NazOrg, p.IdeOsoby, s.KodSpoje, s.PopisSpoje FROM Spoje s JOIN Osoby p ON p.nOsoby = "
               "s.nOsoby JOIN Org o ON o.nOrg = p.nOrg WHERE s.nUzlu = 1 AND o.NazOrg IN ('Org A', 'Org B') "
               "ORDER BY s.nSpoje"_s,
     .expected = {u"Org A|p1|tel p|šest"_s, u"Org A|p3|Mail@P|dva"_s, u"Org B|P1|Mail@P|čtyři"_s,
                  u"Org A|p1|Mail@P|sedm"_s}},
    {.sheet = "QelPracovSpoje",
     .header = {"Název pracoviště", "Spojení", "Nové spojení", "Typ spojení", "Název/pozn."},
     .rows = {{"Alfa", "Mail@W", "", "Telefon", "jedna"},
              {"Beta", "Mail@W", "", "Telefon", "dva"},
              {"ALFA", "mail@w", "", "Telefon", "tři"},
              {"Alfa", "Mail@W", "Tel W", "Telefon", "čtyři"},
              {"alfa", "TEL W", "", "Telefon", "pět"},
              {"Alfa", "Mail@W", "", "Telefon", "šest"}},
     .stored = u"SELECT w.NazPracov, s.KodSpoje, s.PopisSpoje FROM Spoje s JOIN Pracov w ON w.nPracov = s.nPracov "
               "WHERE s.nUzlu = 1 AND s.KodSpoje LIKE '%W' ORDER BY s.nSpoje"_s,
     .expected = {u"ALFA|TEL W|pět"_s, u"Beta|Mail@W|dva"_s, u"ALFA|Mail@W|šest"_s}},
    // A function is found by its name within the unit of the organisation and code.
    {.sheet = "QelOrgFunkce",
     .header = {"Název organizace", "Hierarchický kód", "Název org.jedn.", "Název funkce", "Nový název funkce",
                "Pořadí funkce"},
     .rows = {{"Org A", "1", "Vedení", "Ředitel", "", "1"},
              {"Org A", "2", "Sklad", "Ředitel", "", "2"},
              {"org a", "1", "Vedení", "ŘEDITEL", "", "3"},
              {"Org B", "1", "Vedení", "Ředitel", "", "4"},
              {"Org A", "1", "Vedení", "Ředitel", "Náměstek", "5"},
              {"Org A", "1", "Vedení", "náměstek", "", "6"},
              {"Org A", "1", "Vedení", "Ředitel", "", "7"}},
     .stored = u"SELECT o.NazOrg, u.NazOrgStrukt, f.NazFunkce, f.PorFunkce FROM Funkce f JOIN OrgStrukt u "
               "ON u.nOrgStrukt = f.nOrgStrukt JOIN Org o ON o.nOrg = u.nOrg WHERE f.nUzlu = 1 "
               "AND o.NazOrg IN ('Org A', 'Org B') ORDER BY f.nFunkce"_s,
     .expected = {u"Org A|Vedení|náměstek|6"_s, u"Org A|Sklad|Ředitel|2"_s, u"Org B|Vedení|Ředitel|4"_s,
                  u"Org A|Vedení|Ředitel|7"_s}},
    // A contract's item is found by the means' name within the contract of the number; the
    // catalogue holds each means once, added by the first row that names it.
    {.sheet = "QelSmlouvyProstr",
     .header = {"Číslo smlouvy", "Název prostředku", "MJ", "Cena / MJ nák."},
     .rows = {{"S-A", "Pumpa", "ks", "1"},
              {"S-A", "Hadice", "ks", "2"},
              {"s-a", "PUMPA", "ks", "3"},
              {"S-B", "Pumpa", "ks", "4"},
              {"S-A", "hadice", "ks", "5"}},
     .stored = u"SELECT s.IdeSmlouvy, i.NazProstrSml, i.CenJednNakSml, (SELECT COUNT(*) FROM Prostr p WHERE "
               "p.nUzlu = 1 AND UPPER(p.NazProstr) = UPPER(i.NazProstrSml)) FROM SmlouvyProstr i JOIN Smlouvy s "
               "ON s.nSmlouvy = i.nSmlouvy WHERE i.nUzlu = 1 ORDER BY i.nSmlouvyProstr"_s,
     .expected = {u"S-A|PUMPA|3.00|1"_s, u"S-A|hadice|5.00|1"_s, u"S-B|Pumpa|4.00|1"_s}},
    // A threat is found by its name within its processor; its causes and consequences by the
    // cause or consequence within the threat of the processor and name.
    {.sheet = "QelOhrozeni",
     .header = {"Název ohrožení", "Nový název ohrožení", "Název organizace zpracovatele", "Název zpracovatele"},
     .rows = {{"Povodeň", "", "Org A", "Zpr A"},
              {"Povodeň", "", "Org A", "Zpr B"},
              {"POVODEŇ", "", "Org A", "Zpr A"},
              {"Požár", "", "Org A", "Zpr A"},
              {"požár", "Vichřice", "Org A", "Zpr A"},
              {"vichřice", "", "Org A", "Zpr A"},
              {"Požár", "", "Org A", "Zpr A"}},
     .stored = u"SELECT z.NazZpr, t.NazOhrozeni, t.IdeOhrozeni FROM Ohrozeni t JOIN Zpr z ON z.nZpr = t.nZpr "
               "WHERE t.nUzlu = 1 ORDER BY t.nOhrozeni"_s,
     .expected = {u"Zpr A|POVODEŇ|001"_s, u"Zpr B|Povodeň|002"_s, u"Zpr A|vichřice|003"_s, u"Zpr A|Požár|004"_s}},
    {.sheet = "QelOhrozPric",
     .header = {"Název ohrožení", "Název příčiny", "Název organizace zpracovatele", "Název zpracovatele",
                "Pravd. příčiny"},
     .rows = {{"Povodeň", "Alfa", "Org A", "Zpr A", "0,1"},
              {"Povodeň", "Beta", "Org A", "Zpr A", "0,2"},
              {"povodeň", "ALFA", "Org A", "Zpr A", "0,3"},
              {"Povodeň", "Alfa", "Org A", "Zpr B", "0,4"},
              {"Vichřice", "Alfa", "Org A", "Zpr A", "0,5"},
              {"Povodeň", "Delta", "Org A", "Zpr A", "0,6"},
              {"Povodeň", "delta", "Org A", "Zpr A", "0,7"}},
     .stored = u"SELECT z.NazZpr, t.NazOhrozeni, c.NazPriciny, CAST(ROUND(p.PravdPriciny * 10) AS INTEGER) FROM "
               u"OhrozPric p JOIN Ohrozeni t "
               "ON t.nOhrozeni = p.nOhrozeni JOIN Zpr z ON z.nZpr = t.nZpr JOIN Priciny c ON c.nPriciny = p.nPriciny "
               "WHERE p.nUzlu = 1 ORDER BY p.nOhrozPric"_s,
     .expected = {u"Zpr A|POVODEŇ|ALFA|3"_s, u"Zpr A|POVODEŇ|Beta|2"_s, u"Zpr B|Povodeň|ALFA|4"_s,
                  u"Zpr A|vichřice|ALFA|5"_s, u"Zpr A|POVODEŇ|Delta|7"_s}},
    {.sheet = "QelOhrozDusl",
     .header = {"Název ohrožení", "Název důsledku", "Název organizace zpracovatele", "Název zpracovatele",
                "Dopad zadaný"},
     .rows = {{"Povodeň", "Alfa", "Org A", "Zpr A", "1"},
              {"Povodeň", "Beta", "Org A", "Zpr A", "2"},
              {"povodeň", "ALFA", "Org A", "Zpr A", "3"},
              {"Povodeň", "Alfa", "Org A", "Zpr B", "4"},
              {"Vichřice", "Alfa", "Org A", "Zpr A", "5"},
              {"Povodeň", "Delta", "Org A", "Zpr A", "6"},
              {"Povodeň", "delta", "Org A", "Zpr A", "7"}},
     .stored = u"SELECT z.NazZpr, t.NazOhrozeni, c.NazDusledku, CAST(ROUND(d.Dopad) AS INTEGER) FROM OhrozDusl d JOIN "
               u"Ohrozeni t "
               "ON t.nOhrozeni = d.nOhrozeni JOIN Zpr z ON z.nZpr = t.nZpr JOIN Dusledky c ON c.nDusledku = "
               "d.nDusledku WHERE d.nUzlu = 1 ORDER BY d.nOhrozDusl"_s,
     .expected = {u"Zpr A|POVODEŇ|ALFA|3"_s, u"Zpr A|POVODEŇ|Beta|2"_s, u"Zpr B|Povodeň|ALFA|4"_s,
                  u"Zpr A|vichřice|ALFA|5"_s, u"Zpr A|POVODEŇ|Delta|7"_s}},
    // The authority's catalogue finds a means by its name, else by its new name, which a found
    // row takes.
    {.sheet = "TPKV_KATALOG",
     .header = {"KOD_CZCPA", "SKP_1", "JKPOV", "NAZEV", "NAZEV_NOVY", "MJ", "KOD_CND"},
     .rows = {{"01.1", "S1", "100", "Deka", "", "ks", "N1"},
              {"01.1", "S1", "200", "Stan", "", "ks", "N1"},
              {"01.1", "S1", "300", "DEKA", "", "ks", "N1"},
              {"01.1", "S1", "400", "Stan", "Stan velký", "ks", "N1"},
              {"01.1", "S1", "500", "Plachta", "stan VELKÝ", "ks", "N1"},
              {"01.1", "S1", "600", "stan", "", "ks", "N1"}},
     .stored = u"SELECT NazProstr, Jkpov, JeZruseno FROM Prostr WHERE nUzlu = 1 AND JeTpkv = 'A' ORDER BY nProstr"_s,
     .expected = {u"DEKA|300|N"_s, u"stan VELKÝ|500|N"_s, u"stan|600|N"_s}},
    // The fire rescue list finds an organisation by its name, whose contacts the first row of the
    // name in the list writes anew.
    {.sheet = "QbvKontaktyHzs",
     .header = {"JePrac", "Jméno a příjmení", "Tel. linka", "Název ÚSÚ - orgánu"},
     .rows = {{"*", "", "111", "Urad A"},
              {"*", "", "222", "Urad B"},
              {"*", "", "333", "URAD A"},
              {"*", "", "444", "Urad B"}},
     .stored = u"SELECT o.NazOrg, s.KodSpoje FROM Org o LEFT JOIN Spoje s ON s.nOrg = o.nOrg WHERE o.nUzlu = 1 "
               "AND o.NazOrg LIKE 'Urad%' ORDER BY o.nOrg, s.nSpoje"_s,
     .expected = {u"URAD A|333"_s, u"Urad B|222"_s, u"Urad B|444"_s}},
    // The authority's emergency stocks find a resource by its material's name within its store:
    // the quantities of a found row add up.
    {.sheet = "TPKVPz",
     .header = {"Skupina skladů", "Sklad", "Název skladu", "SKP", "Název SKP", "Index", "Klasifikace JKPOV",
                "Popis materiálu", "MJ", "Množství evidenční", "Cena/MJ", "Celkem Kč", "Podpoložka"},
     .rows = {{"S", "1", "Sklad A", "123", "X", "1", "1001", "Materiál A", "ks", "1", "1", "1", "u"},
              {"S", "1", "Sklad A", "123", "X", "1", "1002", "Materiál B", "ks", "2", "1", "1", "u"},
              {"S", "1", "Sklad A", "123", "X", "1", "1001", "MATERIÁL A", "ks", "3", "1", "1", "u"},
              {"S", "1", "Sklad B", "123", "X", "1", "1001", "Materiál A", "ks", "4", "1", "1", "u"},
              {"S", "1", "Sklad A", "123", "X", "1", "1002", "Materiál B", "ks", "5", "1", "1", "u"}},
     .stored = u"SELECT r.IdeAnZdroje, r.NazAnZdroje, CAST(ROUND(r.MnoStav) AS INTEGER), m.NazProstr, (SELECT "
               "COUNT(*) FROM Prostr p WHERE p.nUzlu = 1 AND UPPER(p.NazProstr) = UPPER(m.NazProstr)) FROM AnZdroje r "
               "JOIN Prostr m ON m.nProstr = r.nProstr WHERE r.nUzlu = 1 AND r.NazAnZdroje LIKE '%, S:%' "
               "ORDER BY r.nAnZdroje"_s,
     .expected = {u"TPKV-N-00001|MATERIÁL A, S:004|4|Materiál A|1"_s,
                  u"TPKV-N-00002|Materiál B, S:004|7|Materiál B|1"_s,
                  u"TPKV-N-00003|Materiál A, S:005|4|Materiál A|1"_s}},
    // The operator's resources find a resource by its name, made of the material and its identifier.
    {.sheet = "QXRPzAdd",
     .header = {"VJ", "ÚL", "ID", "HM (JKPOV)", "SKP 1", "Idx", "P", "MJ", "Množ", "Cena/MJ", "Celkem Kč",
                "Popis materiálu"},
     .rows = {{"V1", "U1", "1", "H1", "123", "1", "u", "ks", "1", "1", "1", "Lano"},
              {"V1", "U1", "2", "H1", "123", "1", "u", "ks", "2", "1", "1", "Lano"},
              {"V1", "U1", "1", "H1", "123", "1", "u", "ks", "3", "1", "1", "LANO"},
              {"V2", "U1", "1", "H1", "123", "1", "u", "ks", "4", "1", "1", "Lano"}},
     .stored = u"SELECT r.IdeAnZdroje, r.NazAnZdroje, CAST(ROUND(r.MnoStav) AS INTEGER), (SELECT COUNT(*) FROM "
               "Prostr p WHERE p.nUzlu = 1 AND UPPER(p.NazProstr) = UPPER(m.NazProstr)) FROM AnZdroje r JOIN Prostr m "
               "ON m.nProstr = r.nProstr WHERE r.nUzlu = 1 AND r.NazAnZdroje LIKE '% PZ %' ORDER BY r.nAnZdroje"_s,
     .expected = {u"PZ V11|LANO PZ V11|3|1"_s, u"PZ V12|Lano PZ V12|2|1"_s, u"PZ V21|Lano PZ V21|4|1"_s}},
    // The authority's requests find a request by its identifier.
    {.sheet = "TPKV_POZZUKA",
     .header = {"Dat. pož.", "Ident.pož.", "Stav požadavku", "Číslo jednací ZUKA", "Číslo jednací OSS",
                "Organizace OSS", "Org. jedn. OSS", "Poznámka", "Pobočka"},
     .rows = {{"5.3.2026", "R-1", "Zrušeno", "CJ-1", "OSS-1", "Ministerstvo", "Odbor", "jedna", "Sever"},
              {"5.3.2026", "R-2", "Zrušeno", "CJ-2", "OSS-1", "Ministerstvo", "Odbor", "dva", "Sever"},
              {"5.3.2026", "r-1", "Zrušeno", "CJ-3", "OSS-1", "Ministerstvo", "Odbor", "tři", "Sever"},
              {"5.3.2026", "R-3", "Zrušeno", "CJ-4", "OSS-1", "Ministerstvo", "Odbor", "čtyři", "Sever"},
              {"5.3.2026", "R-2", "Zrušeno", "CJ-5", "OSS-1", "Ministerstvo", "Odbor", "pět", "Sever"}},
     .stored = u"SELECT IdeEvidDokl, CisloJednaci, Pozn FROM EvidDokl WHERE nUzlu = 1 AND IdeEvidDokl IN "
               "('R-1', 'r-1', 'R-2', 'R-3') ORDER BY nEvidDokl"_s,
     .expected = {u"r-1|CJ-3|tři"_s, u"R-2|CJ-5|pět"_s, u"R-3|CJ-4|čtyři"_s}},
    // The resource sheets find a resource by its identifier within its kind, also one an earlier
    // row stored before another row's identifier was looked up.
    {.sheet = "QelZdrojeProstr",
     .header = {"Ident.zdr.", "Název zdroje", "Název prostředku", "Mno akt."},
     .rows = {{"ZP1", "Prostředek A", "Lopata", "1"},
              {"ZP2", "Prostředek B", "Lopata", "2"},
              {"zp1", "Prostředek A znovu", "Lopata", "3"}},
     .stored = u"SELECT IdeAnZdroje, NazAnZdroje, CAST(ROUND(MnoStav) AS INTEGER) FROM AnZdroje WHERE nUzlu = 1 "
               "AND KodTypu = 1 AND IdeAnZdroje IN ('ZP1', 'zp1', 'ZP2') ORDER BY nAnZdroje"_s,
     .expected = {u"zp1|Prostředek A znovu|3"_s, u"ZP2|Prostředek B|2"_s}},
    {.sheet = "QelZdrojeSily",
     .header = {"Ident.zdr.", "Název zdroje", "Mno akt."},
     .rows = {{"ZS1", "Síla A", "1"}, {"ZS2", "Síla B", "2"}, {"zs1", "Síla A znovu", "3"}},
     .stored = u"SELECT IdeAnZdroje, NazAnZdroje, CAST(ROUND(MnoStav) AS INTEGER) FROM AnZdroje WHERE nUzlu = 1 "
               "AND KodTypu = 0 AND IdeAnZdroje IN ('ZS1', 'zs1', 'ZS2') ORDER BY nAnZdroje"_s,
     .expected = {u"zs1|Síla A znovu|3"_s, u"ZS2|Síla B|2"_s}},
    // The register's quantity replaces the resource's; its name stays.
    {.sheet = "QelZepoStav",
     .header = {"Ident.zdr.", "Název zdroje", "Název prostředku", "MJ", "Množství ZEPO", "Cena ZEPO"},
     .rows = {{"ZE1", "Stav A", "Lopata", "ks", "1", "10"},
              {"ZE2", "Stav B", "Lopata", "ks", "2", "20"},
              {"ze1", "Stav A znovu", "Lopata", "ks", "3", "30"}},
     .stored = u"SELECT IdeAnZdroje, NazAnZdroje, CAST(ROUND(MnoZepo) AS INTEGER) FROM AnZdroje WHERE nUzlu = 1 "
               "AND IdeAnZdroje IN ('ZE1', 'ze1', 'ZE2') ORDER BY nAnZdroje"_s,
     .expected = {u"ze1|Stav A|3"_s, u"ZE2|Stav B|2"_s}},
    {.sheet = "TPKV_ZDROJEQMT",
     .header = {"Ident.zdr.",
                "Podpol.",
                "Partie",
                "Šarže",
                "SKP_1",
                "INDEX_MAT",
                "SKLAD_UCETNI",
                "NAZEV",
                "MJ",
                "MNOZSTVI",
                "CENA_MJ",
                "KOD_CPKW",
                "KOD_CND",
                "JKPOV",
                "MAN_MJ",
                "POM_MJ",
                "KOEF_MAN_MJ",
                "KOEF_POM_MJ",
                "INVENT_SKUP",
                "KOD_REZORTU",
                "KOD_DZ",
                "Cz_Cpa",
                "Název skladu",
                "Název organizace",
                "Hierarchický kód",
                "Název org.jedn.",
                "Organizace zpracovatele"},
     .rows = {{"ZQ1", "", "", "", "SKP1", "12", "SU1", "Lopata",   "ks", "1", "10", "CPKW1", "CND1", "123",
               "",    "", "", "", "u",    "MV", "DZ1", "01.12.34", "",   "",  "",   "",      ""},
              {"ZQ2", "", "", "", "SKP1", "12", "SU1", "Lopata",   "ks", "2", "10", "CPKW1", "CND1", "123",
               "",    "", "", "", "u",    "MV", "DZ1", "01.12.34", "",   "",  "",   "",      ""},
              {"zq1", "", "", "", "SKP1", "12", "SU1", "Lopata",   "ks", "3", "10", "CPKW1", "CND1", "123",
               "",    "", "", "", "u",    "MV", "DZ1", "01.12.34", "",   "",  "",   "",      ""}},
     .stored = u"SELECT IdeAnZdroje, NazAnZdroje, CAST(ROUND(MnoStav) AS INTEGER) FROM AnZdroje WHERE nUzlu = 1 "
               "AND IdeAnZdroje IN ('ZQ1', 'zq1', 'ZQ2') ORDER BY nAnZdroje"_s,
     .expected = {u"zq1|Lopata - zq1|3"_s, u"ZQ2|Lopata - ZQ2|2"_s}},
    {.sheet = "TPKV_ZDROJEZUKA",
     .header = {"Ident.zdr.", "Název prostředku", "Mno akt."},
     .rows = {{"ZK1", "Lopata", "1"}, {"ZK2", "Lopata", "2"}, {"zk1", "Lopata", "3"}},
     .stored = u"SELECT IdeAnZdroje, CAST(ROUND(MnoStav) AS INTEGER) FROM AnZdroje WHERE nUzlu = 1 "
               "AND IdeAnZdroje IN ('ZK1', 'zk1', 'ZK2') ORDER BY nAnZdroje"_s,
     .expected = {u"zk1|3"_s, u"ZK2|2"_s}},
    {.sheet = "TPKV_ZDROJEZUKAUSTR",
     .header = {"Ident.zdr.", "Název prostředku", "Mno akt."},
     .rows = {{"ZU1", "Lopata", "1"}, {"ZU2", "Lopata", "2"}, {"zu1", "Lopata", "3"}},
     .stored = u"SELECT IdeAnZdroje, CAST(ROUND(MnoStavPoz) AS INTEGER) FROM AnZdroje WHERE nUzlu = 1 "
               "AND IdeAnZdroje IN ('ZU1', 'zu1', 'ZU2') ORDER BY nAnZdroje"_s,
     .expected = {u"zu1|3"_s, u"ZU2|2"_s}},
};

// Adds nothing to its base; a type of its own gives these tests their own suite name and their own
// set of databases to run on. The base set-up is inherited whole. Its empty node 3 is not used
// here, because the test does not change the own node and the queries read node 1. Anything added
// to the base fixture's node 1 can therefore show up in these queries, and would shift the numbers
// that some entries expect, such as 001 for the first store.
class ExcelRowMatchSheetsTest : public ExcelRegisterSheetTest
{
};

// Holds for every entry that a row finds a record whatever the capitals, and within the right
// owner. In QelOsobyHlavni "org a" with "p1" finds the person P1 of Org A and renames him p1,
// while P1 of Org B becomes a separate person. P2 of Org A is then renamed P3 and found as "p3",
// so the last P2 is added as a fourth record. The organisation keeps the spelling Org A, as it
// serves there to find the person and not to be changed.
TEST_P(ExcelRowMatchSheetsTest, LaterRowsOfEachSheetFindWhatItsEarlierRowsStored)
{
    // One database serves the whole loop, and the second TPKV_CDZ entry depends on it. The first
    // leaves p1 with K9 and p3 with K3. Now P1 finds the first record and takes K3, which the
    // second gives up for the placeholder *00002. P7 finds neither its identifier nor K9 and is
    // added as a third record. P8 finds the second by the placeholder and P9 the first by k3, and
    // each puts its identifier there. The query returns P9, P8, P7.
    for (const SRowMatchSheet& sheet : kSheets) {
        // Needed because the checks below stand in a loop and would otherwise all report the same
        // place in the code. For the two names that occur twice the label is the same both times,
        // so the expected list printed with the failure has to tell the entries apart: the second
        // QelOhrozSkup lists seven groups, the first three. The label is dropped at the end of
        // each pass, so it does not stick to the next sheet.
        SCOPED_TRACE(sheet.sheet);
        // Assigned anew for each sheet and before the import, so every import starts with exactly
        // two answers and any that one sheet left unused cannot slip into the next. Adding to the
        // list instead would make the answers of a sheet depend on how many questions the sheets
        // before it had asked.
        Product().m_messages.m_answers = {true, true};
        // Reads the name one byte per character, which is right as long as sheet names stay plain
        // ASCII, as those in the table are. A name with an accented letter would be stored here as
        // two bytes in UTF-8 and turn into two wrong characters, so the workbook would hold a
        // sheet of another name.
        const QString name = QString::fromLatin1(sheet.sheet);
        // Must run before the query, which reads what this import stored. How a found row is
        // written differs by sheet, and the entries pin it down: TPKVPz adds the quantities up, so
        // 1 and then 3 of the same material in Sklad A give 4, while QXRPzAdd replaces them, so 1
        // and then 3 give 3. QelZepoStav replaces the quantity and the identifier's capitals but
        // keeps the name "Stav A". The messages are joined into one text so that refusals can be
        // counted across them.
        const QString shown = Import(Book(name + u".xlsx"_s, name, sheet.header, sheet.rows)).join(u'\n');
        // Compares the whole list, so an extra record, a lost one and a wrong order all fail. In
        // the second QelOhrozSkup, Delta takes 7 and Eta, left empty, 8. Beta is set to 12 and
        // then to 5, so Theta gets 9 and Iota 10; a 13 would mean the withdrawn 12 still counted.
        // The check does not stop the loop, and a sheet that stored something wrong can make later
        // entries fail too, so the first failure reported is the one to look at first.
        EXPECT_EQ(Rows(sheet.stored), sheet.expected);
        // Counts how often the message about a failed row occurs, so it catches a refusal that did
        // not come as well as one too many. Entries with the default of 0 need every row accepted,
        // even when a row moves a name on: in TPKV_KATALOG Stan becomes "Stan velký", Plachta
        // finds that record by its new name and spells it "stan VELKÝ", and the last "stan" is
        // free to be added. The messages are printed on failure, because the count alone does not
        // tell which row was refused.
        EXPECT_EQ(shown.count(u"Při zpracování řádku"_s), sheet.refused) << shown.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelRowMatchSheetsTest);

} // namespace ZYR_UNITY_ID
} // namespace
