/*
 * Checks the combo boxes that forms build from member specs: which rows they list, in what order,
 * under which caption, and what SQL text they compose. The database tests share one fixture, which
 * seeds rows of two nodes plus shared rows. They then make a combo, bind it to a form, a variable
 * and often a record, and compare its items, its list filter or its search condition with literal
 * expectations. Because those expectations are exact texts derived from the seed, a changed seed
 * row or a changed space in a filter shows up in several tests at once. The plain tests at the end
 * need no fixture and cover rules on texts, fixed lists and dBase files.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrUiStrings.h"
#include "maps/RsMapObr.h"
#include "maps/engine/objects/RsShpSkup.h"
#include "maps/engine/view/objectfields/ShpSkupQueryCb.h"
#include "maps/view/objects/ShpSkupCb.h"
#include "maps/view/profiles/MapMeritkoCb.h"
#include "maps/view/shapefiles/NazDbfPoleCb.h"
#include "maps/view/styles/MapCb.h"
#include "notify/reports/view/HodnParCb.h"
#include "plan/view/ChainCb.h"
#include "product/entity/NazTypuCb.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/testkit/EntityTestSupport.h"
#include "registers/codes/view/abbreviations/ZkrCb.h"
#include "registers/codes/view/departments/RezortyCb.h"
#include "registers/codes/view/measures/AnPrjSkupCb.h"
#include "registers/codes/view/municipalities/CodeListQueryCb.h"
#include "registers/codes/view/municipalities/OrpCb.h"
#include "registers/organisations/view/addressbook/OrgCb.h"
#include "registers/organisations/view/addressbook/OrgQueryCb.h"
#include "registers/railway/view/TrateCb.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/resources/view/catalogue/ProstrQueryCb.h"
#include "registers/services/view/SluzbyQueryCb.h"
#include "registers/warehouses/view/EvidSkladyQueryCb.h"
#include "registers/warehouses/view/NazEvidInventSkupQueryCb.h"
#include "risk/view/codelists/RiskCb.h"
#include "risk/view/codelists/RiskQueryCb.h"
#include "stock/view/InventoryCb.h"
#include "stock/view/StockCb.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <shapefil.h>

using namespace Qt::StringLiterals;

namespace {

// The seed rows and the expected filters spell this node as a literal 1, so changing the constant
// alone breaks them.
constexpr long kOwnNode = 1;
// Control id handed to Bind. Combos that live on one form at the same time take offsets from it,
// such as kCombo + 1, so that their ids stay distinct.
constexpr int kCombo = 7501;

// Nodes 1 (this one) and 2 and rows of both, and shared rows without a node; names with an
// apostrophe where a condition quotes them.
class ComboMemberTest : public SeededEntityTest
{
protected:
    // The base class prepares the database first; the own node and the rows are added on top of
    // it.
    void SetUp() override
    {
        SeededEntityTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be asked for here. Without the check the inserts would still run after a failed or
        // skipped preparation.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Members bound without a record scope their lists by this node, which is where the "nUzlu
        // = 1" in their expected filters comes from.
        Product().TestCore().TestParam().m_nOwnNode = kOwnNode;
        QelRegisterEntityCaptions();
        // Parent rows stand before the rows that refer to them, for example Cinnosti before Org
        // and Org before Zpr, and the order has to be kept when rows are added. A doubled
        // apostrophe stores a single one, so 'O''Hara' becomes O'Hara. Some links cross nodes on
        // purpose of the tests: Dusledky row 3 is of node 2 but points to group 1 of node 1, so a
        // list filtered by the node of Dusledky still offers that group.
        for (
            const char* sql : {
                "INSERT INTO Cinnosti (nCinnosti, gCinnosti, NazCinnosti, nUzlu) VALUES (1, 'C1', 'Zdravotnictví', 1), "
                "(2, 'C2', 'Doprava O''Hara', NULL), (3, 'C3', 'Obchod', 2)",
                "INSERT INTO Org (nOrg, gOrg, NazOrg, nCinnosti, nUzlu) VALUES (1, 'O1', 'Krajský úřad', 1, 1), "
                "(2, 'O2', 'Hasiči O''Brien', 2, NULL), (3, 'O3', 'Policie Brno', 3, 2), (4, 'O4', 'Nemocnice', 1, 2)",
                "INSERT INTO Zpr (nZpr, gZpr, nOrg, PorZpr, NazZpr, nUzlu) VALUES (1, 'Z1', 1, 2, 'Odbor O''Neill', "
                "1), "
                "(2, 'Z2', 1, 1, 'Sekce krizová', 1), (3, 'Z3', 3, 1, 'Odbor Brno', 2), (4, 'Z4', 2, 1, 'Útvar', NULL)",
                "INSERT INTO Res (nRes, gRes, nOrg, PorRes, NazRes, nUzlu) VALUES (1, 'R1', 1, 1, 'Štáb O''Neill', 1), "
                "(2, 'R2', 3, 1, 'Štáb Brno', 2), (3, 'R3', 2, 1, 'Jednotka', NULL)",
                "INSERT INTO Kp (nKp, gKp, nZpr, NazKp, IdeVerKp, nUzlu) VALUES (1, 'K1', 1, 'Plán O''Neill', '1', 1), "
                "(2, 'K2', 1, 'Plán O''Neill', '2', 1), (3, 'K3', 1, 'Havarijní plán', '1', 1), "
                "(4, 'K4', 2, 'Plán sekce', '1', 1)",
                "INSERT INTO Rezorty (nRezortu, gRezortu, IdeRezortu, NazRezortu, JeZruseno, nUzlu) VALUES "
                "(1, 'RZ1', 'MV', 'Vnitro', 'N', 1), (2, 'RZ2', 'O''B', 'Obrana', 'N', NULL), "
                "(3, 'RZ3', 'MZ', 'Zdravotnictví', 'A', 1), (4, 'RZ4', 'MF', 'Finance', 'N', 2)",
                "INSERT INTO DruhZasob (nDruhZasob, gDruhZasob, IdeDruhZasob, JeZruseno, nUzlu) VALUES "
                "(1, 'D1', 'QMT', 'N', 1), (2, 'D2', 'PKW', 'A', 1), (3, 'D3', 'HMR', 'N', 2)",
                "INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, IdeEvidSkladu, nDruhZasob, nRezortu, nUzlu) VALUES "
                "(1, 'E1', 'Sklad 1', 1, 1, 1), (2, 'E2', 'Sklad O''2', 3, 2, NULL), (3, 'E3', 'Sklad 3', 3, 4, 2)",
                "INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, NazEvidInventSkup, KodUctSkup, nUzlu) "
                "VALUES (1, 'I1', 'Skupina O''1', 1, 1), (2, 'I2', 'Skupina 2', 2, 2)",
                "INSERT INTO MnoRok (nMnoRok, gMnoRok, MnoRok, NazMnoRok, nUzlu) VALUES (1, 'M1', 10, 'Často', 1), "
                "(2, 'M2', 0.1, 'Zřídka', NULL), (3, 'M3', 1, 'Ročně', 2)",
                "INSERT INTO KoefDopad (nKoefDopad, gKoefDopad, KodKoefDopad, KoefDopad, NazKoefDopad, nUzlu) VALUES "
                "(1, 'KD1', 0, 2, 'Dvojnásobek', 1), (2, 'KD2', 1, 2, 'Polovina', 1), (3, 'KD3', 0, 3, 'Trojnásobek', "
                "NULL)",
                "INSERT INTO MapObr (nMapObr, gMapObr, NazMapObr, nUzlu) VALUES (1, 'MO1', 'Hasiči', 1), "
                "(2, 'MO2', 'Policie', 2)",
                "INSERT INTO AnPrjSkup (nAnPrjSkup, gAnPrjSkup, NazAnPrjSkup, nUzlu) VALUES (1, 'AS1', 'Evakuace', 1), "
                "(2, 'AS2', 'Ochrana O''Hara', NULL), (3, 'AS3', 'Cizí', 2)",
                "INSERT INTO DuslSkup (nDuslSkup, gDuslSkup, NazDuslSkup, nUzlu) VALUES (1, 'DS1', 'Zdraví', 1), "
                "(2, 'DS2', 'Majetek', 2)",
                "INSERT INTO Dusledky (nDusledku, gDusledku, nDuslSkup, NazDusledku, nUzlu) VALUES "
                "(1, 'DU1', 1, 'Zranění', 1), (2, 'DU2', 2, 'Škody', 2), (3, 'DU3', 1, 'Úmrtí', 2)",
                "INSERT INTO ShpSkup (nShpSkup, gShpSkup, NazShpSkup, nUzlu) VALUES (1, 'SS1', 'Řeky', 1), "
                "(2, 'SS2', 'Silnice', 2)",
                "INSERT INTO OhrozSkup (nOhrozSkup, gOhrozSkup, PorOhrozSkup, NazOhrozSkup, nUzlu) VALUES "
                "(1, 'OS1', 2, 'Přírodní', 1), (2, 'OS2', 1, 'Technické', 1), (3, 'OS3', 1, 'Cizí', 2)",
                "INSERT INTO CzNuts (nCzNuts, gCzNuts, KodCzNuts, NazCzNuts, nUzlu) VALUES "
                "(1, 'N1', 'CZ064', 'Jihomoravský', 1), (2, 'N2', 'CZ0642', 'Brno-město', 1), "
                "(3, 'N3', 'CZ010', 'Praha', NULL), (4, 'N4', 'CZ0643', 'Brno-venkov', 2)",
                "INSERT INTO Orp (nOrp, gOrp, nCzNuts3Kraj, nCzNuts4Okres, IdeOrp, NazOrp, nUzlu) VALUES "
                "(1, 'OR1', 1, 2, '6202', 'Brno', 1), (2, 'OR2', 1, 4, '6203', 'Šlapanice', 1), "
                "(3, 'OR3', 3, NULL, '1000', 'Praha', 2)",
                "INSERT INTO Zkr (nZkr, gZkr, IdeZkr, NazZkr, nUzlu) VALUES (1, 'ZK1', 'HZS', 'hasiči', 1), "
                "(2, 'ZK2', 'IZS', 'záchranný systém', NULL)",
                "INSERT INTO InfraTrate (nInfraTrate, gInfraTrate, IdeTrate, nUzlu) VALUES (1, 'T1', '250', 1), "
                "(2, 'T2', '240', 2), (3, 'T3', '001', NULL)",
                "INSERT INTO AnPrj (nAnPrj, gAnPrj, IdeAnPrj, NazAnPrj, nRes, nUzlu) VALUES "
                "(1, 'A1', 'U-1', 'Povodeň O''Hara', 1, 1), (2, 'A2', 'U-2', 'Požár', 2, 2)",
                "INSERT INTO Udal (nUdal, gUdal, IdeEvidUdal, nAnPrj, KodReseni, nUzlu) VALUES "
                "(1, 'UD1', 'KS-1', 1, 0, 1), (2, 'UD2', 'KS-2', 2, 1, 2), (3, 'UD3', 'KS-3', 1, 1, 1)",
                "INSERT INTO SitPar (nSitPar, gSitPar, NazSitPar, nUzlu) VALUES (1, 'SD1', 'Hladina', 1), "
                "(2, 'SD2', 'Stav', 1)",
                "INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nSitPar, PorSitParHodn, HodnParText, HodnParNum, "
                "nUzlu) VALUES (1, 'SP1', 1, 2, 'nízká', 1, 1), (2, 'SP2', 1, 1, 'vysoká', 3, 1), "
                "(3, 'SP3', 2, 1, 'jiná', 2, 1), (4, 'SP4', 2, 2, 'nízká', 1, 1)",
            })
            ZyrDb().ExecuteSQL(QString::fromUtf8(sql));
    }
};

// The scope of a row of the table on node 2: the form-row part of every search condition.
QString Scope2(const char* table)
{
    // One arg call fills both places of %1, so Scope2("Org") yields "(Org.nUzlu = 2 OR Org.nUzlu
    // IS NULL ) AND ". The space before the closing parenthesis belongs to the expected text, as
    // conditions are compared character by character.
    return u"(%1.nUzlu = 2 OR %1.nUzlu IS NULL ) AND "_s.arg(QLatin1String(table));
}

// A plain function for a given record type, so its address fits the function pointer in
// MemberCase. Node 2 differs from the installation's node 1, which lets a test tell a condition
// scoped by the row from a list scoped by the installation.
template <class T> std::unique_ptr<CRsBase> RowOf()
{
    auto row = std::make_unique<T>();
    row->m_nUzlu = 2;
    return row;
}

// One member with its expectations. The record is made by a function instead of being stored, so
// the table stays copyable and a case starts with a fresh row.
struct MemberCase
{
    const SQelComboSpec* spec;
    std::unique_ptr<CRsBase> (*row)(); // the form's row, of node 2
    // The column the combo reports, which can differ from the name of its spec: NazRezortu reports
    // nRezortu, and NazAnPrjSkupChar003 reports Char003.
    QString column;
    // Empty where the member has no caption of its own.
    QString caption;
    QStringList items; // with the empty item where the member allows one
    QString chosen;    // the item chosen for the search condition
    // The full text, node scope included where the member has one; NazEvidInvent has none.
    QString condition;
};

// Each member lists the rows of this installation's node and the shared ones in its order (a
// member without node scoping every row), answers its caption and composes its condition on the
// form's row.
TEST_P(ComboMemberTest, MembersListTheirRowsAndComposeTheirConditions)
{
    // The % after %2 is not part of a marker and stays as the wildcard, so NazOrp and Brno give
    // NazOrp LIKE 'Brno%' followed by the ODBC escape clause. The value is inserted as it stands,
    // so callers double its apostrophes themselves.
    const QString like = u"%1 LIKE '%2%' {escape '\\'}"_s;
    // The conditions take three shapes: equality with the quoted text, equality with the row's
    // key, and LIKE on the beginning of the text. For NazRezortu the seed leaves Vnitro and
    // Obrana, as row 3 is cancelled and row 4 is of node 2; choosing Obrana, row 2, gives nRezortu
    // = 2. Orders are not necessarily alphabetical: NazMnoRok puts Zřídka (0.1) before Často (10).
    // HodnParText keeps equal texts apart, so nízká appears twice, once for each parameter.
    const std::vector<MemberCase> cases = {
        {&QS::NazOrgZpr,
         RowOf<CRsOrg>,
         u"NazOrg"_s,
         u"Název organizace zpracovatele"_s,
         {u"Hasiči O'Brien"_s, u"Krajský úřad"_s},
         u"Hasiči O'Brien"_s,
         Scope2("Org") + u"NazOrg = 'Hasiči O''Brien'"_s},
        {&QS::NazOrgZprRight,
         RowOf<CRsOrg>,
         u"NazOrg"_s,
         u"Název organizace zpracovatele"_s,
         {u"Hasiči O'Brien"_s, u"Krajský úřad"_s},
         u"Krajský úřad"_s,
         Scope2("Org") + u"NazOrg = 'Krajský úřad'"_s},
        {&QS::NazOrgInvent,
         RowOf<CRsOrg>,
         u"NazOrg"_s,
         u"Název organizace zpracovatele"_s,
         {u"Hasiči O'Brien"_s, u"Krajský úřad"_s, u"Policie Brno"_s},
         u"Policie Brno"_s,
         Scope2("Org") + u"NazOrg = 'Policie Brno'"_s},
        // Only the solvers of the row's node, without the shared ones.
        {&QS::NazOrgRes,
         RowOf<CRsOrg>,
         u"NazOrg"_s,
         u"Název organizace řešitele"_s,
         {u"Policie Brno"_s},
         u"Policie Brno"_s,
         Scope2("Org") + like.arg(u"NazOrg"_s, u"Policie Brno"_s)},
        {&QS::NazOrgResRight,
         RowOf<CRsOrg>,
         u"NazOrg"_s,
         u"Název organizace řešitele"_s,
         {u"Policie Brno"_s},
         u"Policie Brno"_s,
         Scope2("Org") + like.arg(u"NazOrg"_s, u"Policie Brno"_s)},
        {&QS::IdeRezortu,
         RowOf<CRsRezorty>,
         u"IdeRezortu"_s,
         u"Rezort"_s,
         {u"MV"_s, u"O'B"_s},
         u"O'B"_s,
         Scope2("Rezorty") + u"nRezortu = 2"_s},
        // Only the departments not cancelled, by name, with the empty item for none.
        {&QS::NazRezortu,
         RowOf<CRsRezorty>,
         u"nRezortu"_s,
         u"Odpovědnost za CND"_s,
         {QString(), u"Obrana"_s, u"Vnitro"_s},
         u"Obrana"_s,
         Scope2("Rezorty") + u"nRezortu = 2"_s},
        {&QS::IdeDruhZasob,
         RowOf<CRsDruhZasob>,
         u"IdeDruhZasob"_s,
         u"Druh zásob"_s,
         {u"QMT"_s},
         u"QMT"_s,
         Scope2("DruhZasob") + u"nDruhZasob = 1"_s},
        {&QS::IdeEvidSkladu,
         RowOf<CRsEvidSklady>,
         u"IdeEvidSkladu"_s,
         u"Evidenční sklad"_s,
         {u"Sklad 1"_s, u"Sklad O'2"_s},
         u"Sklad O'2"_s,
         Scope2("EvidSklady") + u"nEvidSkladu = 2"_s},
        {&QS::NazEvidInventSkup,
         RowOf<CRsEvidInventSkup>,
         u"NazEvidInventSkup"_s,
         u"Inventurní skupina"_s,
         {u"Skupina O'1"_s},
         u"Skupina O'1"_s,
         Scope2("EvidInventSkup") + u"nEvidInventSkup = 1"_s},
        {&QS::NazEvidInventSkupZ,
         RowOf<CRsEvidInventSkup>,
         u"NazEvidInventSkup"_s,
         u"Z invent. skup."_s,
         {u"Skupina O'1"_s},
         u"Skupina O'1"_s,
         Scope2("EvidInventSkup") + u"nEvidInventSkup = 1"_s},
        {&QS::NazEvidInvent,
         RowOf<CRsEvidInventSkup>,
         u"NazEvidInventSkup"_s,
         u"Inventurní skupina"_s,
         {u"Skupina 2"_s, u"Skupina O'1"_s},
         u"Skupina O'1"_s,
         like.arg(u"NazEvidInventSkup"_s, u"Skupina O''1"_s)},
        {&QS::NazMnoRok,
         RowOf<CRsMnoRok>,
         u"NazMnoRok"_s,
         QString(),
         {QString(), u"Zřídka"_s, u"Často"_s},
         u"Často"_s,
         Scope2("MnoRok") + u"nMnoRok = 1"_s},
        {&QS::NazKoefDopadNasobici,
         RowOf<CRsKoefDopad>,
         u"NazKoefDopad"_s,
         QString(),
         {QString(), u"Dvojnásobek"_s, u"Trojnásobek"_s},
         u"Trojnásobek"_s,
         Scope2("KoefDopad") + u"nKoefDopad = 3"_s},
        {&QS::NazKoefDopadDelici,
         RowOf<CRsKoefDopad>,
         u"NazKoefDopad"_s,
         QString(),
         {QString(), u"Polovina"_s},
         u"Polovina"_s,
         Scope2("KoefDopad") + u"nKoefDopad = 2"_s},
        {&QS::NazMapObr,
         RowOf<CRsMapObr>,
         u"NazMapObr"_s,
         u"Název mapové ikony"_s,
         {QString(), u"Hasiči"_s},
         u"Hasiči"_s,
         Scope2("MapObr") + u"nMapObr = 1"_s},
        {&QS::NazAnPrjSkup,
         RowOf<CRsAnPrjSkup>,
         u"NazAnPrjSkup"_s,
         QString(),
         {QString(), u"Evakuace"_s, u"Ochrana O'Hara"_s},
         u"Ochrana O'Hara"_s,
         Scope2("AnPrjSkup") + u"nAnPrjSkup = 2"_s},
        {&QS::NazAnPrjSkupChar003,
         RowOf<CRsAnPrjSkup>,
         u"Char003"_s,
         QString(),
         {QString(), u"Evakuace"_s, u"Ochrana O'Hara"_s},
         u"Ochrana O'Hara"_s,
         Scope2("AnPrjSkup") + like.arg(u"Char003"_s, u"Ochrana O''Hara"_s)},
        {&QS::NazCinnosti,
         RowOf<CRsCinnosti>,
         u"NazCinnosti"_s,
         QString(),
         {u"Doprava O'Hara"_s, u"Zdravotnictví"_s},
         u"Doprava O'Hara"_s,
         Scope2("Cinnosti") + like.arg(u"NazCinnosti"_s, u"Doprava O''Hara"_s)},
        {&QS::NazDuslSkup,
         RowOf<CRsDuslSkup>,
         u"NazDuslSkup"_s,
         QString(),
         {u"Zdraví"_s},
         u"Zdraví"_s,
         Scope2("DuslSkup") + like.arg(u"NazDuslSkup"_s, u"Zdraví"_s)},
        {&QS::NazShpSkup,
         RowOf<CRsShpSkup>,
         u"NazShpSkup"_s,
         QString(),
         {u"Řeky"_s},
         u"Řeky"_s,
         Scope2("ShpSkup") + like.arg(u"NazShpSkup"_s, u"Řeky"_s)},
        {&QS::NazOrp,
         RowOf<CRsOrp>,
         u"NazOrp"_s,
         QString(),
         {QString(), u"Brno"_s, u"Šlapanice"_s},
         u"Brno"_s,
         Scope2("Orp") + like.arg(u"NazOrp"_s, u"Brno"_s)},
        {&QS::IdeZkr,
         RowOf<CRsZkr>,
         u"IdeZkr"_s,
         QString(),
         {u"HZS"_s, u"IZS"_s},
         u"IZS"_s,
         Scope2("Zkr") + like.arg(u"IdeZkr"_s, u"IZS"_s)},
        {&QS::IdeTrate,
         RowOf<CRsInfraTrate>,
         u"IdeTrate"_s,
         QString(),
         {QString(), u"001"_s, u"250"_s},
         u"250"_s,
         Scope2("InfraTrate") + like.arg(u"IdeTrate"_s, u"250"_s)},
        {&QS::IdeEvidUdal,
         RowOf<CRsUdal>,
         u"IdeEvidUdal"_s,
         u"Evid.č.kriz.sit."_s,
         {u"KS-1"_s, u"KS-3"_s},
         u"KS-1"_s,
         Scope2("Udal") + like.arg(u"IdeEvidUdal"_s, u"KS-1"_s)},
        {&QS::IdeUdalosti,
         RowOf<CRsUdal>,
         u"IdeAnPrj"_s,
         u"Ident. řeš. mim. udál."_s,
         {u"U-1"_s},
         u"U-1"_s,
         Scope2("Udal") + like.arg(u"IdeAnPrj"_s, u"U-1"_s)},
        {&QS::NazUdalosti,
         RowOf<CRsUdal>,
         u"NazAnPrj"_s,
         u"Název řešení mimořádné události"_s,
         {u"Povodeň O'Hara"_s},
         u"Povodeň O'Hara"_s,
         Scope2("Udal") + like.arg(u"NazAnPrj"_s, u"Povodeň O''Hara"_s)},
        {&QS::IdeEvidUdalN,
         RowOf<CRsUdal>,
         u"IdeEvidUdal"_s,
         u"Evid.č.kriz.sit."_s,
         {u"KS-1"_s, u"KS-3"_s},
         u"KS-3"_s,
         Scope2("Udal") + u"nUdal = 3"_s},
        // Every value of every parameter, in each parameter's order.
        {&QS::HodnParText,
         RowOf<CRsSitParHodn>,
         u"HodnParText"_s,
         QString(),
         {QString(), u"jiná"_s, u"vysoká"_s, u"nízká"_s, u"nízká"_s},
         u"vysoká"_s,
         Scope2("SitParHodn") + like.arg(u"HodnParText"_s, u"vysoká"_s)},
    };
    for (const MemberCase& c : cases) {
        // Declared first in the loop body, so the form is destroyed last and takes the combo with
        // it.
        QWidget form;
        CZyrComboBox* combo = QelNewMember(*c.spec);
        // Makes the form the owner of the combo, which is why the raw pointer is not deleted here.
        combo->setParent(&form);
        // Names the member in a failure message, since the checks below are the same lines for the
        // whole table.
        SCOPED_TRACE(c.column.toStdString() + " " + typeid(*combo).name());
        std::unique_ptr<CRsBase> row = c.row();
        QString text;
        // The value of an empty choice, so a keyed combo starts with nothing chosen.
        long key = kPseudoNullLong;
        // Members with a key bind to a long and the others to a text, so the concrete type decides
        // which variable takes part. The cast yields null for a text member, and the branches
        // below test for that.
        auto* keyed = dynamic_cast<CZyrComboBoxWithN*>(combo);
        // A failed Bind ends the whole test, not just this case, because the checks below depend
        // on a bound combo.
        ASSERT_TRUE(keyed ? keyed->Bind(&form, kCombo, &key, row.get()) : combo->Bind(&form, kCombo, &text, row.get()));
        // Set again after Bind, so that the row is on node 2 when the condition is composed,
        // whatever binding did with the row.
        row->m_nUzlu = 2;
        EXPECT_EQ(combo->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(combo->GetCaptionId()), c.caption);
        // Joined into one text, the order, repeated items and the empty item can be compared and
        // read at a glance: an empty item followed by Hasiči becomes "|Hasiči".
        EXPECT_EQ(ComboItems(*combo).join(u'|').toStdString(), c.items.join(u'|').toStdString());
        // A text that is not listed gives index -1 and so no selection; the condition check then
        // fails for a keyed member.
        combo->setCurrentIndex(combo->findText(c.chosen));
        // The test does the part of the form's data exchange here. The choice goes into the
        // variable given to Bind, key or text, before the condition is asked for.
        if (keyed)
            key = keyed->GetSelectedKey();
        else
            text = c.chosen;
        EXPECT_EQ(combo->GetQueryCondition().toStdString(), c.condition.toStdString());
    }
}

// The processor, solver and plan combos list the rows of the record's organisation (or of the
// organisation chosen beside them), the plan combos the documents of the record's processor.
TEST_P(ComboMemberTest, ChainCombosFollowTheRecordsOrganisationAndProcessor)
{
    QWidget form;
    // Processor 1 belongs to organisation 1, Krajský úřad, and to node 1; both end up in the
    // filter below.
    auto processor = Opened<CRsZpr>(u"Zpr.nZpr = 1"_s);
    CNazZprCb processors(QS::NazZpr);
    QString text;
    ASSERT_TRUE(processors.Bind(&form, kCombo, &text, processor.get()));
    EXPECT_EQ(processors.GetListFilter(), u"Zpr.nUzlu = 1 AND NazOrg = 'Krajský úřad'"_s);
    // Follows PorZpr, not the alphabet: Sekce krizová has 1 and Odbor O'Neill has 2. Processors 3
    // and 4 belong to other organisations.
    EXPECT_EQ(ComboItems(processors), QStringList({u"Sekce krizová"_s, u"Odbor O'Neill"_s}));
    EXPECT_EQ(ZyrUiString(processors.GetCaptionId()), u"Název zpracovatele"_s);

    // A record of node 2, although the installation is node 1, to show that the node in the filter
    // is the record's.
    auto solver = Opened<CRsRes>(u"Res.nRes = 2"_s);
    CNazResCb solvers(QS::NazRes);
    ASSERT_TRUE(solvers.Bind(&form, kCombo + 1, &text, solver.get()));
    EXPECT_EQ(solvers.GetListFilter(), u"Res.nUzlu = 2 AND NazOrg = 'Policie Brno'"_s);
    EXPECT_EQ(ComboItems(solvers), QStringList({u"Štáb Brno"_s}));
    // An organisation chosen beside the solver decides instead.
    CNazOrgCb org(QS::NazOrg);
    CRsOrg orgRow;
    // The node of this row supplies the Org.nUzlu = 1 part of the filter once the organisation
    // combo decides.
    orgRow.m_nUzlu = 1;
    QString orgText;
    ASSERT_TRUE(org.Bind(&form, kCombo + 2, &orgText, &orgRow));
    // The text is typed, not selected from the list, and still counts as the chosen organisation.
    org.setEditText(u"Hasiči O'Brien"_s);
    // Attached after solvers was bound, which works because GetListFilter composes its text at the
    // call. The filter then takes both its node and its name from this combo, and the solver
    // record's node 2 and Policie Brno drop out.
    solvers.m_pOrgCombo = &org;
    EXPECT_EQ(solvers.GetListFilter(), u"(Org.nUzlu = 1 OR Org.nUzlu IS NULL ) AND NazOrg = 'Hasiči O''Brien'"_s);

    // Document 1 belongs to processor 1, so the chain runs from the document over its processor to
    // the organisation.
    auto plan = Opened<CRsKp>(u"Kp.nKp = 1"_s);
    CNazKpCb plans(QS::NazKp);
    ASSERT_TRUE(plans.Bind(&form, kCombo + 3, &text, plan.get()));
    EXPECT_EQ(plans.GetListFilter(), u"Kp.nUzlu = 1 AND NazOrg = 'Krajský úřad' AND NazZpr = 'Odbor O''Neill'"_s);
    // Documents 1 and 2 share the name Plán O'Neill and differ in version, so the name is listed
    // once. Document 4 belongs to processor 2 and is left out.
    EXPECT_EQ(ComboItems(plans), QStringList({u"Havarijní plán"_s, u"Plán O'Neill"_s}));
    // One step further down the chain: the document's name joins the filter, which leaves
    // documents 1 and 2 with versions 1 and 2. Document 3 also has version 1 but another name.
    CIdeVerKpCb versions(QS::IdeVerKp);
    ASSERT_TRUE(versions.Bind(&form, kCombo + 4, &text, plan.get()));
    EXPECT_EQ(versions.GetListFilter(), u"Kp.nUzlu = 1 AND NazOrg = 'Krajský úřad' AND NazZpr = 'Odbor O''Neill' "
                                        "AND NazKp = 'Plán O''Neill'"_s);
    EXPECT_EQ(ComboItems(versions), QStringList({u"1"_s, u"2"_s}));
    EXPECT_EQ(ZyrUiString(versions.GetCaptionId()), u"Verze dokumentu"_s);

    // Bound to no record of theirs, they do not narrow the list.
    CNazKpCb unbound(QS::NazKp);
    EXPECT_EQ(unbound.GetListFilter(), QString());
}

// A user bound to one processor or solver keeps the one listed value and is refused any other.
TEST_P(ComboMemberTest, RightsLimitedCombosRefuseAnotherValue)
{
    // The rights are row numbers of the seed. Processor 4 is Útvar of organisation 2, Hasiči
    // O'Brien; solver 1 is Štáb O'Neill of organisation 1, Krajský úřad. The allowed values of the
    // cases follow from these two rows.
    CZyrUser user;
    user.SetNameAndPassword(u"novak"_s, QString());
    user.AddRight(CZyrUser::kProcessor, 4);
    user.AddRight(CZyrUser::kSolver, 1);
    // Makes this user the current one before the combos are created, as their lists are narrowed
    // by the user's rights and not by a record.
    ZyrSetUser(&user);
    struct Case
    {
        const SQelComboSpec* spec;
        QString allowed;
        QString message;
    } cases[] = {
        {&QS::NazOrgZprRight, u"Hasiči O'Brien"_s,
         u"Přístupová práva neumožňují zapsat jinou organizaci zpracovatele než ve výběru!"_s},
        {&QS::NazZprRight, u"Útvar"_s, u"Přístupová práva neumožňují zapsat jiného zpracovatele než ve výběru!"_s},
        {&QS::NazOrgResRight, u"Krajský úřad"_s,
         u"Přístupová práva neumožňují zapsat jinou organizaci řešitele než ve výběru!"_s},
        {&QS::NazResRight, u"Štáb O'Neill"_s, u"Přístupová práva neumožňují zapsat jiného řešitele než ve výběru!"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // The recorded messages outlive a case, so they are emptied to let the comparison at the
        // end expect exactly one text.
        m_boxes.m_texts.clear();
        QWidget form;
        std::unique_ptr<CZyrComboBox> combo(QelNewMember(*c.spec));
        QString text;
        // Bound without a record, so the single listed value can come from the rights alone.
        ASSERT_TRUE(combo->Bind(&form, kCombo, &text, nullptr));
        EXPECT_EQ(ComboItems(*combo), QStringList({c.allowed}));
        combo->setEditText(c.allowed);
        // The allowed value has to pass silently too: a message shown here would be a second entry
        // in the list compared below.
        EXPECT_TRUE(combo->Validate());
        // Not a listed value, and with an apostrophe in it, so the refusal is also tried with a
        // character that SQL texts have to double.
        combo->setEditText(u"Jiný O'Neill"_s);
        EXPECT_FALSE(combo->Validate());
        EXPECT_EQ(m_boxes.m_texts, QStringList({c.message}));
    }
    // Undoes the setting above once the cases have run, so that later tests do not work under this
    // user's rights.
    ZyrSetUser(nullptr);
}

// A search combo lists the values used by the rows of the node its scope control shows.
TEST_P(ComboMemberTest, SearchCombosNarrowTheirListsToTheScopesNode)
{
    QWidget form;
    CRsUzle node;
    node.m_nUzlu = 2;
    CRsOrg org;
    org.m_nUzlu = 2;
    CRsOrg orgWithoutNode;
    // An organisation row without a node gives an empty filter, and the combo then lists values
    // across the nodes.
    orgWithoutNode.m_nUzlu = kPseudoNullLong;
    // Plain combos stand in for the scope control of a search form. What counts is the row each is
    // bound to: its type, node or organisation, and its m_nUzlu.
    CZyrComboBox byNode, byOrg, byOrgWithoutNode;
    QString a, b, c;
    // Ids well away from kCombo, which the tested combo uses on this same form.
    ASSERT_TRUE(byNode.Bind(&form, kCombo + 10, &a, &node));
    ASSERT_TRUE(byOrg.Bind(&form, kCombo + 11, &b, &org));
    ASSERT_TRUE(byOrgWithoutNode.Bind(&form, kCombo + 12, &c, &orgWithoutNode));

    struct Case
    {
        const SQelComboSpec* spec;
        // Null for a search form without a scope control.
        CZyrComboBox* scope;
        // Its table is the one whose rows use the value, which need not be the one that holds it.
        // For NazCinnostiQuery, organisations 3 and 4 of node 2 refer to activities 3 and 1, so
        // Obchod and Zdravotnictví are listed although activity 1 is itself a row of node 1.
        QString filter;
        QStringList items; // the non-empty items
    } cases[] = {
        {&QS::NazCinnostiQuery, &byOrg, u"Org.nUzlu = 2"_s, {u"Obchod"_s, u"Zdravotnictví"_s}},
        {&QS::NazCinnostiQuery, &byOrgWithoutNode, QString(), {u"Doprava O'Hara"_s, u"Obchod"_s, u"Zdravotnictví"_s}},
        {&QS::NazDuslSkupQuery, &byNode, u"Dusledky.nUzlu = 2"_s, {u"Majetek"_s, u"Zdraví"_s}},
        // The consequences take no organisation as their scope.
        {&QS::NazDuslSkupQuery, &byOrg, QString(), {u"Majetek"_s, u"Zdraví"_s}},
        {&QS::NazShpSkupQuery, &byNode, u"ShpSkup.nUzlu = 2"_s, {u"Silnice"_s}},
        {&QS::NazOhrozSkupQuery, &byOrg, u"OhrozSkup.nUzlu = 2"_s, {u"Cizí"_s}},
        {&QS::NazOhrozSkupQuery, nullptr, QString(), {u"Cizí"_s, u"Technické"_s, u"Přírodní"_s}},
        {&QS::NazAnPrjSkupQuery, &byNode, u"AnPrjSkup.nUzlu = 2"_s, {u"Cizí"_s}},
        {&QS::IdeRezortuQuery, &byNode, u"EvidSklady.nUzlu = 2"_s, {u"MF"_s}},
        {&QS::IdeDruhZasobQuery, &byNode, u"EvidSklady.nUzlu = 2"_s, {u"HMR"_s}},
        {&QS::IdeEvidSkladuQuery, &byOrg, QString(), {u"Sklad 1"_s, u"Sklad 3"_s, u"Sklad O'2"_s}},
        {&QS::NazEvidInventSkupQuery, &byNode, u"EvidInventSkup.nUzlu = 2"_s, {u"Skupina 2"_s}},
        {&QS::IdeTrate, &byOrg, u"InfraTrate.nUzlu = 2"_s, {u"240"_s}},
        {&QS::IdeTrate, &byOrgWithoutNode, QString(), {u"001"_s, u"240"_s, u"250"_s}},
        {&QS::NazOrpQuery, &byNode, u"Orp.nUzlu = 2"_s, {u"Praha"_s}},
        {&QS::NazKrajeQuery, &byNode, u"Nuts3.nUzlu = 2"_s, {u"Brno-venkov"_s}},
        // Without a scope the regions of the form's node and the shared ones.
        {&QS::NazKrajeQuery,
         nullptr,
         u"(Nuts3.nUzlu = 1 OR Nuts3.nUzlu IS NULL )"_s,
         {u"Brno-město"_s, u"Jihomoravský"_s, u"Praha"_s}},
    };
    for (const Case& k : cases) {
        // Destroyed at the end of the pass, before the next combo takes the same id on the shared
        // form.
        std::unique_ptr<CZyrComboBox> combo(QelNewMember(*k.spec));
        // typeid evaluates an operand of polymorphic type; the reference keeps the dereferencing
        // of the smart pointer out of that expression.
        const CZyrComboBox& made = *combo;
        SCOPED_TRACE(std::string(typeid(made).name()) + " " + k.filter.toStdString());
        // The scope pointer belongs to CQelScopeLink, which the static type of the combo does not
        // offer. A member made without that base stops the test at the next line instead of
        // leading to a null pointer.
        auto* link = dynamic_cast<CQelScopeLink*>(combo.get());
        ASSERT_NE(link, nullptr);
        // Set before the combo is bound and its items are read, so that the list is already filled
        // under the scope.
        link->m_pScopeCombo = k.scope;
        QString text;
        long key = kPseudoNullLong;
        auto* keyed = dynamic_cast<CZyrComboBoxWithN*>(combo.get());
        ASSERT_TRUE(keyed ? keyed->Bind(&form, kCombo, &key, nullptr) : combo->Bind(&form, kCombo, &text, nullptr));
        EXPECT_EQ(combo->GetListFilter(), k.filter);
        QStringList items = ComboItems(*combo);
        // Some of these members offer an empty item and some do not; dropping it lets one table
        // serve both.
        items.removeAll(QString());
        EXPECT_EQ(items, k.items);
    }
}

// The municipalities and districts follow the region and district chosen beside them.
TEST_P(ComboMemberTest, TerritorialCombosFollowTheChosenRegionAndDistrict)
{
    QWidget form;
    CZyrComboBox region, district;
    // setEditText has an effect only on an editable combo, and these two are not bound to anything
    // that would make them so.
    region.setEditable(true);
    district.setEditable(true);
    CNazOrpQueryCb orp(QS::NazOrpQuery);
    orp.m_pRegionCombo = &region;
    orp.m_pDistrictCombo = &district;
    CNazOkresuQueryCb districts(QS::NazOkresuQuery);
    districts.m_pRegionCombo = &region;
    // An empty text adds no term. With both texts filled, the municipalities combine region and
    // district by AND; the districts look at the region alone, so a district without a region
    // leaves their filter empty.
    const struct
    {
        QString region;
        QString district;
        QString orpFilter;
        QString districtFilter;
    } cases[] = {
        {QString(), QString(), QString(), QString()},
        {u"Jihomoravský"_s, u"Brno-město"_s, u"Nuts3.NazCzNuts = 'Jihomoravský' AND Nuts4.NazCzNuts = 'Brno-město'"_s,
         u"Nuts3.NazCzNuts = 'Jihomoravský'"_s},
        {QString(), u"O'Brno"_s, u"Nuts4.NazCzNuts = 'O''Brno'"_s, QString()},
    };
    for (const auto& c : cases) {
        // The two dependent combos are not bound yet: their filters are composed from the current
        // texts of the neighbours at the moment of the call.
        region.setEditText(c.region);
        district.setEditText(c.district);
        EXPECT_EQ(orp.GetListFilter(), c.orpFilter);
        EXPECT_EQ(districts.GetListFilter(), c.districtFilter);
    }
    // The loop ended with an empty region, so it is filled again before the districts are bound.
    region.setEditText(u"Jihomoravský"_s);
    QString text;
    ASSERT_TRUE(districts.Bind(&form, kCombo, &text, nullptr));
    // Brno-venkov is a row of node 2 and is listed all the same, as the filter of a chosen region
    // has no node part.
    EXPECT_EQ(ComboItems(districts), QStringList({u"Brno-město"_s, u"Brno-venkov"_s}));
    // Changed before orp is bound, so its list is narrowed by both texts. Municipality 2,
    // Šlapanice, lies in district 4, Brno-venkov, while Brno lies in district 2.
    district.setEditText(u"Brno-venkov"_s);
    ASSERT_TRUE(orp.Bind(&form, kCombo + 1, &text, nullptr));
    EXPECT_EQ(ComboItems(orp), QStringList({u"Šlapanice"_s}));
}

// The events of a solution kind and of a solver.
TEST_P(ComboMemberTest, EventCombosNarrowTheirListsToTheSolutionKindAndSolver)
{
    // Solver 1 is Štáb O'Neill of Krajský úřad and solves project 1, to which events 1 and 3
    // belong.
    auto solver = Opened<CRsRes>(u"Res.nRes = 1"_s);
    const int own = 0;
    // A kind for which the combo adds no KodReseni term, in contrast to 0.
    const int other = 2;
    // In the second case the solver alone narrows the list, so KS-1 and KS-3 appear together
    // although their KodReseni is 0 and 1. KS-2 is of node 2 and is kept out of both lists by the
    // node part.
    const struct
    {
        const int* kind;
        CRsRes* solver;
        QString filter;
        QStringList items;
    } cases[] = {
        {&own, nullptr, u"(Udal.nUzlu = 1 OR Udal.nUzlu IS NULL ) AND Udal.KodReseni = 0"_s, {u"KS-1"_s}},
        {&other,
         solver.get(),
         u"(Udal.nUzlu = 1 OR Udal.nUzlu IS NULL ) AND Org.NazOrg = 'Krajský úřad' AND Res.NazRes = 'Štáb O''Neill'"_s,
         {u"KS-1"_s, u"KS-3"_s}},
    };
    for (const auto& c : cases) {
        QWidget form;
        CUdalCb events(QS::IdeEvidUdal);
        // Both are pointers, to variables that outlive the combo, and are set before Bind so that
        // the list is filled with them in force.
        events.m_pSolutionKind = c.kind;
        events.m_pSolver = c.solver;
        QString text;
        ASSERT_TRUE(events.Bind(&form, kCombo, &text, nullptr));
        EXPECT_EQ(events.GetListFilter(), c.filter);
        EXPECT_EQ(ComboItems(events), c.items);
    }
}

// The type combos list their branch of the code tree under their caption.
TEST_P(ComboMemberTest, TypeCombosListTheirBranch)
{
    const struct
    {
        const SQelComboSpec* spec;
        QString caption;
        // The gTypu of the row whose direct children the combo has to list.
        const char* root;
    } cases[] = {
        {&QS::NazTypuKrizStavu, u"Název krizového stavu"_s, "7A43E9AF-AF6E-44B5-AD69-BBCC3AD5934C"},
        {&QS::NazTypuSluzby, u"Typ služby"_s, "CC93E375-7A76-4B5D-81E9-00E60D382453"},
        {&QS::NazTypuSmlouvy, u"Typ smlouvy"_s, "D3948414-D6B9-40E1-8335-B47030CAD7C6"},
        {&QS::NazTypuProstr, u"Typ prostředku"_s, "5C37F183-C02A-4585-89A5-9CF98C552ABB"},
        {&QS::NazTypuSkupiny, u"Typ skupiny"_s, "8CE6B9AE-322E-4892-9950-E664BDC86AD6"},
        {&QS::NazTypuTpInt, u"Intenzita dopadů"_s, "2D70753C-8826-40A4-8A08-8009805C1664"},
    };
    for (const auto& c : cases) {
        QWidget form;
        std::unique_ptr<CZyrComboBox> combo(QelNewMember(*c.spec));
        SCOPED_TRACE(c.caption.toStdString());
        long key = kPseudoNullLong;
        // The long overload of Bind belongs to the keyed class. The unchecked cast is valid as
        // long as the specs in the table make keyed combos, so a text member must not be added
        // here.
        ASSERT_TRUE(static_cast<CZyrComboBoxWithN*>(combo.get())->Bind(&form, kCombo, &key, nullptr));
        EXPECT_EQ(ZyrUiString(combo->GetCaptionId()), c.caption);
        QStringList items = ComboItems(*combo);
        items.removeAll(QString());
        // The expectation is read by a separate query and not written out, so it follows the code
        // list in the database. It takes one level below the root, sorted by name on the
        // database's side as well.
        const QStringList expected = Rows(u"SELECT NazTypu FROM Typy WHERE nTypuVys = (SELECT nTypu FROM Typy "
                                          "WHERE gTypu = '%1') ORDER BY NazTypu"_s.arg(QLatin1String(c.root)));
        // Without this check a root that is not in the table would give an empty expectation, and
        // an empty combo would pass.
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(items, expected);
    }
}

// Supplies the parameters of the TEST_P tests above, which would otherwise have nothing to run
// with. The TEST tests below do not depend on it.
ZYR_INSTANTIATE_DATABASE_TESTS(ComboMemberTest);

// The collected text is a list separated by semicolons, passed in and returned, so the function
// itself keeps no state.
TEST(ComboMemberRulesTest, TheDepartmentsCollectTheLatestChoiceFirstAndEachOnce)
{
    QString collected;
    for (const QString& chosen : {u"A"_s, u"B"_s, u"A"_s, u"AB"_s, u"B"_s})
        collected = CIdeRezortuQueryCb::CollectChoice(collected, chosen);
    // Step by step the text is A, then B;A, then A;B, then AB;A;B and finally B;AB;A. A repeated
    // choice moves to the front instead of being added again, and AB is not mistaken for A or B,
    // as entries are compared whole.
    EXPECT_EQ(collected, u"B;AB;A"_s);
}

// The list of groups is built in, so the test runs without a database.
TEST(ComboMemberRulesTest, AnInventoryGroupSelectsItsAccountingGroup)
{
    QWidget form;
    CNazEvidInventSkupCisCb groups;
    // Has to precede Bind, so that the list gets its empty item at index 0; the 13 groups then
    // take the indexes 1 to 13.
    groups.SetAllowEmpty(true);
    QString text;
    ASSERT_TRUE(groups.Bind(&form, kCombo, &text, nullptr));
    ASSERT_EQ(groups.count(), 14);
    EXPECT_EQ(groups.itemText(0), QString());
    EXPECT_EQ(groups.itemText(13), u"13. PKW - prostředky vyjmuté z pohotovosti - w"_s);
    CZyrComboBox accounting;
    // The texts differ from the group names in prefix and letter case: "10. Pozemky - p" has to
    // find "MAJ.31 - pozemky - p".
    accounting.addItems({u"Nezařazeno"_s, u"MAJ.31 - pozemky - p"_s, u"MAJ.21 - stavby a budovy - b"_s});
    groups.m_pGroupCombo = &accounting;
    // The order of the cases matters. The last group matches no accounting group and leaves the
    // selection as it was, so its 2 is the result of the case before it.
    const struct
    {
        QString group;
        int selected;
    } cases[] = {{u"10. Pozemky - p"_s, 1}, {u"11. Stavby a budovy - b"_s, 2}, {u"Jiná skupina"_s, 2}};
    for (const auto& c : cases) {
        groups.setEditText(c.group);
        // Validating is what moves the selection in the other combo, so the index is read after
        // it. A group without a counterpart is accepted as well.
        EXPECT_TRUE(groups.Validate());
        EXPECT_EQ(accounting.currentIndex(), c.selected) << c.group.toStdString();
    }
}

// The scale lists run up or down the scale denominators, each text at least nine characters
// long, and give back the chosen denominator.
TEST(ComboMemberRulesTest, ScaleCombosOfferTheDenominatorsInTheirOrder)
{
    // The classes share CMapMeritkoOdCb as their base, so one loop can run them through its
    // interface. first and last are the denominators at the two ends of the list, swapped for the
    // list that runs down.
    const struct
    {
        std::function<CMapMeritkoOdCb*()> make;
        QString column;
        QString caption;
        long first;
        long last;
    } cases[] = {
        {[] { return new CMapMeritkoOdCb; }, u"MerOd"_s, u"Měřítko od"_s, 1, 7500000},
        {[] { return new CMapMeritkoDoCb; }, u"MerDo"_s, u"Měřítko do"_s, 7500000, 1},
        {[] { return new CMapMeritkoCb; }, u"Mer"_s, u"Měřítko"_s, 1, 7500000},
    };
    for (const auto& c : cases) {
        QWidget form;
        std::unique_ptr<CMapMeritkoOdCb> combo(c.make());
        // Bound from the start and not written again by the test, which the last check of the loop
        // relies on.
        long key = 25000;
        ASSERT_TRUE(combo->Bind(&form, kCombo, &key, nullptr));
        EXPECT_EQ(combo->GetColumnName(), c.column);
        EXPECT_EQ(ZyrUiString(combo->GetCaptionId()), c.caption);
        // The empty item and 36 denominators, which makes 36 the last index used below.
        ASSERT_EQ(combo->count(), 37);
        EXPECT_EQ(combo->itemText(0), QString());
        // Starts at 1, because the empty item is not padded.
        for (int i = 1; i < combo->count(); ++i)
            EXPECT_GE(combo->itemText(i).size(), 9) << combo->itemText(i).toStdString();
        combo->setCurrentIndex(1);
        EXPECT_EQ(combo->GetSelectedKey(), c.first);
        combo->setCurrentIndex(36);
        EXPECT_EQ(combo->GetSelectedKey(), c.last);
        // The texts are padded with spaces and findText compares them whole, so the search text
        // has to come from ScaleText and not from the bare number.
        combo->setCurrentIndex(combo->findText(CMapMeritkoOdCb::ScaleText(25000)));
        EXPECT_EQ(combo->GetSelectedKey(), 25000);
        combo->setCurrentIndex(0);
        EXPECT_EQ(combo->GetSelectedKey(), kPseudoNullLong);
        // The empty item is selected at this point, yet the text is still that of 25000:
        // GetValueText goes by the bound variable, while GetSelectedKey goes by the selection.
        EXPECT_EQ(combo->GetValueText(), CMapMeritkoOdCb::ScaleText(25000));
    }
    // One digit and eight spaces make the nine characters.
    EXPECT_EQ(CMapMeritkoOdCb::ScaleText(1), u"1        "_s);
}

// The field list of a shapefile comes from the dBase file beside it, whatever the letter case of
// either extension; another file lists nothing.
TEST(ComboMemberRulesTest, TheDbaseFieldComboListsTheFieldsBesideTheShapefile)
{
    // The folder and the files in it are removed when this object goes out of scope.
    QTemporaryDir folder;
    // Creates a table with two fields and no records, which is enough for reading field names. The
    // path is encoded for the C interface of the library, and closing the table completes the file
    // before it is read.
    const auto write = [&folder](const QString& name) {
        DBFHandle table = DBFCreate(QFile::encodeName(folder.filePath(name)).constData());
        DBFAddField(table, "NAZEV", FTString, 40, 0);
        DBFAddField(table, "POCET", FTInteger, 8, 0);
        DBFClose(table);
    };
    write(u"reky.dbf"_s);
    write(u"SILNICE.DBF"_s);
    // No .shp file is created: the names are found from the path alone. reky.tif has a reky.dbf
    // beside it and still gives nothing, because the extension decides first; chybi.shp has the
    // right extension but no table, which gives an empty list too.
    const struct
    {
        QString file;
        QStringList fields;
    } cases[] = {
        {u"reky.shp"_s, {u"NAZEV"_s, u"POCET"_s}},
        {u"SILNICE.SHP"_s, {u"NAZEV"_s, u"POCET"_s}},
        {u"reky.tif"_s, {}},
        {u"chybi.shp"_s, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CNazDbfPoleCb::FieldNames(folder.filePath(c.file)), c.fields) << c.file.toStdString();

    QWidget form;
    CNazDbfPoleCb fields;
    // The combo gets a pointer to this text, so it has to exist before Bind fills the list and as
    // long as the combo uses it.
    const QString path = folder.filePath(u"reky.shp"_s);
    fields.m_pPath = &path;
    QString text;
    ASSERT_TRUE(fields.Bind(&form, kCombo, &text, nullptr));
    // Unlike FieldNames, the combo puts an empty item before the fields, so that a form can leave
    // the field unchosen.
    EXPECT_EQ(ComboItems(fields), QStringList({QString(), u"NAZEV"_s, u"POCET"_s}));
}

} // namespace
