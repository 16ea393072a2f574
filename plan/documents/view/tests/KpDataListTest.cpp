/*
 * Runs the fifteen detail lists of a chapter through one table of cases, and checks for each the
 * tables it joins, its columns and the cells of a fully linked row. SetUp writes one chapter with
 * two rows; for each case OpenForm builds a frame, a document and a test form, and the form makes
 * the list from the case's factory while its recordset is prepared. The test then reads the list
 * back through the form's m_pList, so the list exists only once the view has opened. Clearing
 * m_frames at the end of a case ends the life of that form before the next one opens.
 */
#include "plan/documents/view/KpDataList.h"

#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "plan/RsKpObj.h"
#include "plan/view/BaseKpForm.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QApplication>
#include <QHeaderView>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using ListFactory = std::function<CKpDataList*(CZyrRecordset*)>;

// A chapter form with the chapter's linked records in the list of its kind.
class CKpDataTestForm : public CBaseKpForm
{
public:
    static constexpr int kTemplate = 9120;
    static constexpr int kCtrlList = 9321;

    // The factory is only stored here, because the list needs the child recordset, which does not
    // exist until PrepareRecordset runs.
    explicit CKpDataTestForm(ListFactory factory) : CBaseKpForm(kTemplate), m_factory(std::move(factory))
    {
        SetLayout({{.id = kCtrlKpTree, .field = KpTreePlace, .group = kCtrlChapterGroup},
                   {.id = kCtrlList, .field = ZyrListPlaceField}},
                  {{.id = kCtrlChapterGroup, .caption = u"Kapitola"_s}});
    }
    // Builds the list in three dependent steps: the child recordset, the list on top of it, then
    // the list's place in the form. A false from the base ends it early and leaves m_pList null.
    bool PrepareRecordset(CZyrRecordset* pSet) override
    {
        if (!CBaseKpForm::PrepareRecordset(pSet))
            return false;
        // The new recordset shares the database of its parent set and is handed over as a
        // unique_ptr; the returned pointer is what the list is built on.
        auto* rows =
            pSet->AddChild(u"nKpObj"_s, u"KpData_nKpObj_Mf"_s, std::make_unique<CRsKpData>(pSet->GetDatabase()));
        m_pList = m_factory(rows);
        AddDetailList(m_pList)->EmbedInForm(kCtrlList);
        return true;
    }

    // Null until PrepareRecordset has run, which is why the test asserts on it before use.
    CKpDataList* m_pList = nullptr;

private:
    ListFactory m_factory;
};

// One chapter that links one record of every register, and a second nameplate line.
class KpDataListTest : public EntityBaseTest
{
protected:
    // Inserts rows in the order of their references: the address before the organisation that
    // names it, the organisation before its unit, and the KpData rows last because they point at
    // all the registers.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it must
        // be asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Row 1 fills every link and has order 2, while row 2 has no links and order 1. Key order
        // and chapter order therefore differ, and a list sorted by PorCisKpData must show key 2
        // first.
        const char* rows[] = {
            "INSERT INTO Kp (nKp, gKp, NazKp, nUzlu) VALUES (7, 'k7', 'Krizový plán', %1)",
            "INSERT INTO KpObj (nKpObj, gKpObj, NazKpObj, nKp, nUzlu) VALUES (20, 'g20', 'Krizový plán', 7, %1)",
            "INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Ulice, PSC, Misto) VALUES (1, 'ad1', %1, 'Hlavní 1', "
            "'11000', 'Praha')",
            "INSERT INTO Org (nOrg, gOrg, nUzlu, IdeOrg, NazOrg, Ico, Dic, nAdresy) VALUES (30, 'o30', %1, 'UR', "
            "'Úřad', '123', 'CZ123', 1), (31, 'o31', %1, 'FI', 'Firma', NULL, NULL, NULL)",
            "INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt, WbsOrgStrukt) VALUES (40, "
            "'os40', %1, 30, 'Odbor', 'os40')",
            "INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES (45, 'f45', %1, 40, "
            "'Vedoucí')",
            "INSERT INTO Osoby (nOsoby, gOsoby, nUzlu, Prijmeni, Jmeno) VALUES (50, 'p50', %1, 'Novák', 'Jan'), "
            "(51, 'p51', %1, 'Malá', 'Eva')",
            "INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, IdeAnPrj, NazAnPrj) VALUES (70, 'a70', %1, 'O1', 'Evakuace')",
            "INSERT INTO TpOpa (nTpOpa, gTpOpa, nUzlu, IdeTpOpa, NazTpOpa) VALUES (80, 't80', %1, 'T1', 'Varování')",
            "INSERT INTO RizMista (nRizMista, gRizMista, nUzlu, NazRizMista) VALUES (90, 'r90', %1, 'Most')",
            "INSERT INTO Priciny (nPriciny, gPriciny, nUzlu, NazPriciny) VALUES (91, 'c91', %1, 'Povodeň')",
            "INSERT INTO Dusledky (nDusledku, gDusledku, nUzlu, NazDusledku) VALUES (92, 'd92', %1, 'Zátopa')",
            "INSERT INTO MapZakr (nMapZakr, gMapZakr, nUzlu, IdeZakr, NazZakr, Pozn) VALUES (93, 'm93', %1, 'Z1', "
            "'Záplavy', 'Q100')",
            "INSERT INTO Pracov (nPracov, gPracov, nUzlu, NazPracov) VALUES (25, 'w25', %1, 'Dispečink')",
            "INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, IdeBudovy, NazBudovy, PopisBudovy, nOrg, nOsoby, nAdresy) "
            "VALUES (10, 'b10', %1, 'B1', 'Sídlo', 'Kanceláře', 30, 50, 1)",
            "INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, NazSmlouvy, nOrgPosk, nOrgPrij, nOsobyPosk, "
            "nOsobyPrij, MistoUzavreni, PredmetSmlouvy, AnotaceSmlouvy) VALUES (60, 's60', %1, 'S-1', 'Dodávky', "
            "30, 31, 50, 51, 'Brno', 'Voda', 'Roční')",
            "INSERT INTO KpData (nKpData, gKpData, nUzlu, nKpObj, PorCisKpData, nOrg, nOrgStrukt, nFunkce, nOsoby, "
            "nAnPrj, nTpOpa, nRizMista, nPriciny, nDusledku, nMapZakr, nPracov, nBudovy, nSmlouvy, Log001, Log002, "
            "KodJmenovky, UzivText) VALUES (1, 'kd1', %1, 20, 2, 30, 40, 45, 50, 70, 80, 90, 91, 92, 93, 25, 10, 60, "
            "'A', 'N', 3, 'řádek'), (2, 'kd2', %1, 20, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, "
            "NULL, NULL, NULL, NULL, NULL, 0, 'první')",
        };
        // A single arg call replaces all the %1 marks of a statement, so both organisations or
        // both persons of one INSERT get the same node.
        for (const char* row : rows)
            Db().ExecuteSQL(QString::fromUtf8(row).arg(m_nOwnNode));
    }

    // Uses EXPECT and not ASSERT, since a gtest ASSERT cannot leave a function that returns a
    // value. The form is returned even when opening failed, and the caller notices by the null
    // list.
    CKpDataTestForm* OpenForm(ListFactory factory)
    {
        auto& frame = m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(CZyrFrameWnd::kFormFrame));
        CZyrParamCreate request;
        // Limits the form to chapter 20, the one that both KpData rows belong to.
        request.m_strFilter = u"nKpObj = 20"_s;
        CZyrDocument* document =
            frame->AdoptDocument(std::make_unique<CZyrDocument>(request, CKpDataTestForm::kTemplate));
        auto* form = new CKpDataTestForm(std::move(factory));
        frame->resize(900, 420);
        frame->show();
        EXPECT_TRUE(document->OpenFormView(form, frame.get(), std::make_unique<CRsKpObj>()));
        // Lets the pending show and layout events run, so that the column widths are read from a
        // laid-out window.
        QApplication::processEvents();
        return form;
    }
};

// Turns a list class into a factory, so that one table can hold lists of different types. Each
// call makes a new list on the recordset it is given.
template <typename T> ListFactory Make()
{
    return [](CZyrRecordset* rows) -> CKpDataList* { return new T(rows); };
}

TEST_P(KpDataListTest, EachListJoinsItsLookupsAndShowsItsColumns)
{
    Param().SetCurNode(m_nOwnNode);
    // These two columns are expected at the end of every list, so the cases leave them out and the
    // comparison appends them.
    const QString audit = u"Datum aktualizace:0:120|Osoba aktualizace:0:120"_s;
    const struct
    {
        const char* name;
        ListFactory factory;
        // Names in any order, as both sides are sorted before they are compared.
        QStringList joins;
        // One entry for each column as caption:format:width, so "Pořadí:2:50" is a column with
        // format 2 that is 50 pixels wide.
        QString columns;
        // The cells of the linked row, before the audit columns.
        QString cells;
        // Set for the lists whose row order is checked too; with the others the order is left
        // open.
        bool sorted = false;
    } cases[] = {
        {"functions with persons",
         Make<CKpDataFunkceOsoList>(),
         {u"Osoby"_s, u"Funkce"_s, u"OrgStrukt"_s, u"Org"_s},
         u"Příjmení:0:200|Jméno:0:200|Název organizace:0:200"_s,
         u"Novák|Jan|Úřad"_s},
        {"organisations' particulars",
         Make<CKpDataUdajeOrgList>(),
         {u"Org"_s, u"Adresy"_s},
         u"Zkr. org.:0:100|Název organizace:0:300|IČO:0:100|DIČ:0:100|Obec:0:200"_s,
         u"UR|Úřad|123|CZ123|Praha"_s},
        {"units",
         Make<CKpDataOrgStruktList>(),
         {u"OrgStrukt"_s, u"Org"_s},
         u"Název org.jedn.:0:200|Název organizace:0:200"_s,
         u"Odbor|Úřad"_s},
        {"measures",
         Make<CKpDataOpaList>(),
         {u"AnPrj"_s},
         u"Název řeš. opatření:0:400|Ident. opatření:0:100|Pořadí:2:50"_s,
         u"Evakuace|O1|2"_s},
        {"feasibility variants",
         Make<CKpDataOpaProList>(),
         {u"AnPrj"_s},
         u"Název řeš. opatření:0:400|Ident. opatření:0:100|Pořadí:2:50"_s,
         u"Evakuace|O1|2"_s},
        {"typical measures",
         Make<CKpDataTpOpaList>(),
         {u"TpOpa"_s},
         u"Ident. NSRK:0:100|Popis opatření:0:400|Stát:2:40|Kraj:2:40|Pořadí:2:50"_s,
         u"T1|Varování|A|N|2"_s},
        {"places of origin",
         Make<CKpDataRizMistaList>(),
         {u"RizMista"_s},
         u"Název místa vzniku:0:500|Pořadí:2:50"_s,
         u"Most|2"_s},
        {"causes", Make<CKpDataPricinyList>(), {u"Priciny"_s}, u"Název příčiny:0:500|Pořadí:2:50"_s, u"Povodeň|2"_s},
        {"consequences",
         Make<CKpDataDusledkyList>(),
         {u"Dusledky"_s},
         u"Název důsledku:0:500|Pořadí:2:50"_s,
         u"Zátopa|2"_s},
        {"map drawings",
         Make<CKpDataMapZakrList>(),
         {u"MapZakr"_s},
         u"Název zákresu:0:350|Ident. zákresu:0:100|Poznámka:0:340|Pořadí:2:50"_s,
         u"Záplavy|Z1|Q100|2"_s},
        {"workplaces",
         Make<CKpDataPracovList>(),
         {u"Pracov"_s},
         u"Pořadí:2:50|Název pracoviště:0:500"_s,
         u"2|Dispečink"_s,
         true},
        {"organisations",
         Make<CKpDataOrgList>(),
         {u"Org"_s},
         u"Pořadí:2:50|Název organizace:0:500"_s,
         u"2|Úřad"_s,
         true},
        {"buildings",
         Make<CKpDataBudovyList>(),
         {u"Budovy"_s, u"Org"_s, u"Osoby"_s, u"Adresy"_s, u"Orp"_s},
         u"Pořadí:2:50|Název budovy (areálu):0:200|Ident. budovy:0:85|Využití budovy (areálu):0:200|Obec s r.p.:0:100|"
         "Obec:0:120|PSČ:0:50|Ulice:0:100|Organizace zpracovatele:0:150|Příjmení:0:100|Jméno:0:100"_s,
         u"2|Sídlo|B1|Kanceláře||Praha|11000|Hlavní 1|Úřad|Novák|Jan"_s},
        {"contracts",
         Make<CKpDataSmlouvyList>(),
         {u"Smlouvy"_s, u"Typy"_s, u"Org"_s, u"OrgPrij"_s, u"Osoby"_s, u"OsobyPrij"_s},
         u"Pořadí:2:50|Číslo smlouvy:0:130|Název smlouvy:0:350|Typ smlouvy:0:150|Poskytovatel smlouvy:0:150|"
         "Příjemce smlouvy:0:150|Datum uzavření:0:92|Datum ukončení:0:94|Místo uzavření:0:150|"
         "Příjmení osoby posk.:0:120|Příjmení osoby příj.:0:120|Předmět smlouvy:0:250|Poznámka smlouvy:0:250"_s,
         u"2|S-1|Dodávky||Úřad|Firma|||Brno|Novák|Malá|Voda|Roční"_s},
        {"nameplate lines",
         Make<CKpDataJmenovkyList>(),
         {},
         u"Pořadí:2:50|Typ textu:0:300|Uživ. text:0:200"_s,
         u"2|Název organizace|řádek"_s,
         true},
    };
    for (const auto& c : cases) {
        // Adds the case's name to each failure message; without it a failure in the loop would not
        // tell which list it came from.
        SCOPED_TRACE(c.name);
        CKpDataTestForm* form = OpenForm(c.factory);
        CKpDataList* list = form->m_pList;
        ASSERT_NE(list, nullptr);
        QStringList joins;
        // Takes the last word of the join's table text, which is the alias where there is one.
        // That keeps Org and OrgPrij apart in the contracts list, though both give an
        // organisation's name.
        for (const CZyrJoin& join : list->GetRecordset()->GetSelect().joins)
            joins << join.table.section(u' ', -1);
        joins.sort();
        QStringList expected = c.joins;
        expected.sort();
        EXPECT_EQ(joins, expected);
        QStringList columns;
        // Columns count from 1 in the list but from 0 in the Qt header, hence column - 1 for the
        // width.
        for (int column = 1; column <= list->GetShownColumnCount(); ++column)
            columns << u"%1:%2:%3"_s.arg(list->GetColumnCaptionAt(column))
                           .arg(list->GetColumnFormat(column))
                           .arg(list->horizontalHeader()->sectionSize(column - 1));
        EXPECT_EQ(columns.join(u'|'), c.columns + u'|' + audit);
        // Looks the row up by key, since its position depends on the sorting: in a sorted list key
        // 1 is in row 1, not row 0.
        const int linked = list->FindRowByKey(1);
        ASSERT_GE(linked, 0);
        QStringList cells;
        // Stops before the two audit columns, whose content is not part of the expected cells.
        // Links and fields left unset give empty cells, as with the contract's type and its two
        // dates.
        for (int column = 1; column <= list->GetShownColumnCount() - 2; ++column)
            cells << list->GetCellText(linked, column);
        EXPECT_EQ(cells.join(u'|'), c.cells);
        // Row 2 links nothing and still has to appear, so this also shows that the joins keep rows
        // without a partner.
        if (c.sorted) {
            EXPECT_EQ(list->GetRowKey(0), 2) << "the first in the chapter's order";
            EXPECT_EQ(list->GetRowKey(1), 1);
        }
        // Saves a picture of the window for each case, but only when the environment variable
        // names a folder.
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            form->window()->grab().save(folder + u"/KpDataList-"_s + QString::fromLatin1(c.name) + u".png"_s);
        // From here form and list must not be used any more, as their frame is gone.
        m_frames.clear();
    }
}

// A TEST_P body runs only once it is instantiated with parameters, which this macro supplies.
ZYR_INSTANTIATE_DATABASE_TESTS(KpDataListTest);

} // namespace ZYR_UNITY_ID
} // namespace
