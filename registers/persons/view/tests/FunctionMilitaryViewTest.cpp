/*
 * Runs the function lists and the military data form against a seeded database and compares what
 * they show and store. The list cases read cells by column name and check that a pick carries the
 * holder of the chosen row. The form cases open on a person, drive the form by commands as a user
 * would, and read the tables back with SQL. The fixed keys written in SetUp are what filters,
 * picks and expected rows refer to, so changing one means changing the cases too.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/structure/FunkceList.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/RsOsobyVojak.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyVojakForm.h"
#include "registers/persons/view/functions/FunkceOsobyList.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// An office with two units and their functions, persons holding them, and the military data of
// Jan Novák kept by the administration of Praha.
class FunctionMilitaryViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The order follows the references: OsobyVojak 51 needs organisation 11, and person 30
        // needs 51. Function 40 gets two holders while 41 and 42 get none, so the lists meet both
        // kinds.
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (10, 'O10', 'Krajský úřad', %1), "
                 "(11, 'O11', 'KVV Praha', %1), (12, 'O12', 'KVV Brno', %1)"_s,
                 u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nOrg, nOrgStruktVys, NazOrgStrukt, nUzlu) VALUES "
                 "(20, 'S20', 10, NULL, 'Úřad', %1), (21, 'S21', 10, 20, 'Odbor krizového řízení', %1)"_s,
                 u"INSERT INTO Funkce (nFunkce, gFunkce, NazFunkce, PorFunkce, nOrgStrukt, nUzlu) VALUES "
                 "(40, 'F40', 'Referent', 2, 21, %1), (41, 'F41', 'Vedoucí odboru', 1, 21, %1), "
                 "(42, 'F42', 'Ředitel', 1, 20, %1)"_s,
                 u"INSERT INTO OsobyVojak (nOsobyVojak, gOsobyVojak, KodHodnosti, nOrgUvs, CvoPred, CvoZar, nUzlu) "
                 "VALUES (51, 'V51', 16, 11, '111', '222', %1)"_s,
                 u"INSERT INTO Osoby (nOsoby, gOsoby, TitulPred, Jmeno, Prijmeni, IdeOsoby, nOrg, nOsobyVojak, nUzlu) "
                 "VALUES (30, 'P30', 'Ing.', 'Jan', 'Novák', 'NOV1', 10, 51, %1), "
                 "(31, 'P31', NULL, 'Eva', 'Dvořáková', 'DVO1', 10, NULL, %1)"_s,
                 u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nOsoby, nFunkce, JeHlavni, nUzlu) VALUES "
                 "(60, 'OF60', 30, 40, 'A', %1), (61, 'OF61', 31, 40, 'A', %1)"_s,
             })
            Db().ExecuteSQL(sql.arg(m_nOwnNode));
    }
};

TEST_P(FunctionMilitaryViewTest, TheFunctionListsShowEachFunctionWithItsUnitOrganisationAndHolders)
{
    auto* functions = new CFunkceList;
    ASSERT_TRUE(Open(functions, kTplFunkceList, std::make_unique<CRsFunkce>()));
    // The rows are compared unsorted, so the list's own order is tested too: both functions with
    // PorFunkce 1 come before the Referent with 2.
    EXPECT_EQ(Cells(*functions, {u"PorFunkce"_s, u"NazFunkce"_s, u"NazOrgStrukt"_s, u"NazOrg"_s}),
              (QStringList{u"1|Ředitel|Úřad|Krajský úřad"_s, u"1|Vedoucí odboru|Odbor krizového řízení|Krajský úřad"_s,
                           u"2|Referent|Odbor krizového řízení|Krajský úřad"_s}));

    auto* holders = new CFunkceOsobyList;
    ASSERT_TRUE(Open(holders, kTplFunkceOsobyList, std::make_unique<CRsFunkce>()));
    QStringList rows = Cells(*holders, {u"NazFunkce"_s, u"Prijmeni"_s, u"Jmeno"_s, u"IdeOsoby"_s, u"NazOrgStrukt"_s});
    // Sorting takes the order of the two holders out of the comparison. It goes by character code,
    // which puts Ř behind V and so Ředitel last. Function 40 gives two rows, and the two functions
    // without a holder one row each with empty person cells.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{u"Referent|Dvořáková|Eva|DVO1|Odbor krizového řízení"_s,
                                 u"Referent|Novák|Jan|NOV1|Odbor krizového řízení"_s,
                                 u"Vedoucí odboru||||Odbor krizového řízení"_s, u"Ředitel||||Úřad"_s}));
}

// The added row makes Eva the sole holder of function 42, which Jan does not hold; the last
// expectation rests on that.
TEST_P(FunctionMilitaryViewTest, APickFromTheHoldersListComesPositionedOnThePickedHolder)
{
    Db().ExecuteSQL(u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nOsoby, nFunkce, JeHlavni, nUzlu) "
                    "VALUES (62, 'OF62', 31, 42, 'N', %1)"_s.arg(m_nOwnNode));
    auto* holders = new CFunkceOsobyList;
    auto rows = std::make_unique<CRsFunkce>();
    // The list takes the recordset over, so a plain pointer is kept for cloning it in the helper
    // below.
    CRsFunkce* listed = rows.get();
    ASSERT_TRUE(Open(holders, kTplFunkceOsobyList, std::move(rows)));
    const int person = holders->FindColumn(u"IdeOsoby"_s);
    const int function = holders->FindColumn(u"NazFunkce"_s);
    // The holder that the function picked at the row's key comes positioned on.
    const auto pickedHolder = [&](int row, long key) {
        // The picked recordset carries just the function's key. Which holder is meant comes from
        // the current row, so that has to be set before PreparePick.
        holders->SetCurrentRow(row);
        std::unique_ptr<CZyrRecordset> picked = listed->Clone();
        picked->SetKeyFilter(key);
        EXPECT_TRUE(picked->Open() && !picked->IsEOF());
        holders->PreparePick(picked.get());
        auto* detail = dynamic_cast<CRsOsobyFunkce*>(picked->FindDetail(u"FunkceOsoby_nFunkce_Mf"_s));
        return detail && detail->IsOpen() && !detail->IsEOF() ? detail->m_pOsoby->m_strIdeOsoby : u"<none>"_s;
    };
    int novak = -1;
    int referents = 0;
    for (int row = 0; row < holders->GetRowCount(); ++row) {
        if (holders->GetCellText(row, person) == u"NOV1"_s)
            novak = row;
        if (holders->GetCellText(row, function) != u"Referent"_s)
            continue;
        ++referents;
        // Both rows pick function 40 but must come back with different persons, DVO1 and NOV1. A
        // pick that ignored the row would fail on one of them.
        EXPECT_EQ(pickedHolder(row, 40), holders->GetCellText(row, person)) << row;
    }
    // Guards the loop: with no Referent row found, its comparisons would not have run at all.
    EXPECT_EQ(referents, 2);
    ASSERT_GE(novak, 0);
    // Jan's row is combined with function 42 on purpose. He is not among its holders, so the
    // detail has to stay on Eva.
    EXPECT_EQ(pickedHolder(novak, 42), u"DVO1"_s) << "a person who does not hold it leaves the first holder";
}

// Follows one military record through showing, editing and saving, then through clearing the rank.
// The person and organisation fields serve as controls that must not change.
TEST_P(FunctionMilitaryViewTest, TheMilitaryFormOnAPersonEditsHisRankAndAdministration)
{
    auto* form = new COsobyVojakForm;
    ASSERT_TRUE(Open(form, kTplOsobyVojakForm, std::make_unique<CRsOsoby>(), u"Osoby.nOsoby = 30"_s));
    EXPECT_EQ(Text(form, kOsoba), u"Ing. Jan Novák"_s);
    EXPECT_EQ(Text(form, kNazOrg), u"Krajský úřad"_s);
    EXPECT_EQ(Text(form, kNazOrgUvs), u"KVV Praha"_s);
    EXPECT_EQ(Text(form, kHodnost), u"kapitán"_s);
    EXPECT_EQ(Text(form, kCvoPred), u"111"_s);
    EXPECT_EQ(Text(form, kCvoZar), u"222"_s);

    ZyrSendCommand(form, kCmdBeginEdit);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kEdit);
    auto* rank = dynamic_cast<QComboBox*>(form->GetControl(kHodnost));
    ASSERT_NE(rank, nullptr);
    // A text that is not in the list gives index -1 and deselects the combo; the stored rank code
    // checked below would then differ from 17.
    rank->setCurrentIndex(rank->findText(u"major"_s));
    auto* administration = dynamic_cast<QLineEdit*>(form->GetControl(kNazOrgUvs));
    ASSERT_NE(administration, nullptr);
    administration->setText(u"KVV Brno"_s);
    // setText() does not emit textEdited, which Qt keeps for typing, so the signal is sent by hand
    // to make the change count as the user's.
    administration->textEdited(administration->text());
    // The commit goes to the field, not the form, and has the typed name looked up among the
    // organisations; the save below then stores key 12.
    ZyrSendCommand(administration, kCmdCommit);
    EXPECT_EQ(Text(form, kNazOrgUvs), u"KVV Brno"_s);
    EXPECT_EQ(Text(form, kNazOrg), u"Krajský úřad"_s) << "the person's organisation stays";
    dynamic_cast<QLineEdit*>(form->GetControl(kCjZprosteni))->setText(u"ÚVS-7/2024"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(form->GetState(), CZyrRecordView::kBrowse) << m_boxes.m_texts.join(u'|').toStdString();
    // The person still points to 51, so the existing military record was changed and not replaced
    // by a new one.
    EXPECT_EQ(Rows(u"SELECT nOsobyVojak FROM Osoby WHERE nOsoby = 30"_s), QStringList{u"51"_s});
    // Read without a condition, so a second military record would show as an extra row. CvoPred
    // was not touched and has to keep 111.
    EXPECT_EQ(Rows(u"SELECT KodHodnosti, nOrgUvs, CjZprosteni, CvoPred FROM OsobyVojak"_s),
              QStringList{u"17|12|ÚVS-7/2024|111"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Org"_s), QStringList{u"3"_s}) << "the administration was found, not added";

    // The empty rank stores no rank at all.
    ZyrSendCommand(form, kCmdBeginEdit);
    rank->setCurrentIndex(0);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Rows(u"SELECT KodHodnosti FROM OsobyVojak"_s), QStringList{u"<NULL>"_s});
}

// A picked administration, or one returning from its own form, fills the administration field alone.
TEST_P(FunctionMilitaryViewTest, AnAdministrationHandedBackFillsOnlyItsField)
{
    auto* form = new COsobyVojakForm;
    ASSERT_TRUE(Open(form, kTplOsobyVojakForm, std::make_unique<CRsOsoby>(), u"Osoby.nOsoby = 30"_s));
    // Organisation 12 stands for the record handed back, opened apart from the form's own
    // recordset.
    CRsOrg picked(&ZyrDb());
    picked.SetKeyFilter(12);
    ASSERT_TRUE(picked.Open() && !picked.IsEOF());
    // Both ways of handing back are held to the same result. Each round ends by cancelling the
    // edit, so the second starts again from the stored KVV Praha.
    for (const int command : {kPickUvs, kUvsVice}) {
        SCOPED_TRACE(command);
        ZyrSendCommand(form, kCmdBeginEdit);
        auto* cvo = dynamic_cast<QLineEdit*>(form->GetControl(kCvoZar));
        ASSERT_NE(cvo, nullptr);
        // An unsaved entry serves as a probe: if the exchange reloaded the whole form from the
        // record, 222 would come back in place of 999.
        cvo->setText(u"999"_s);
        form->ExchangeSingleControl(command, &picked, false, nullptr);
        EXPECT_EQ(Text(form, kNazOrgUvs), u"KVV Brno"_s);
        EXPECT_EQ(Text(form, kCvoZar), u"999"_s);
        EXPECT_EQ(Text(form, kNazOrg), u"Krajský úřad"_s);
        ZyrSendCommand(form, kCmdCancelEdit);
    }
}

// The seeded record 51 is there to be shown, yet a recordset of military data must be refused, as
// the form works from the person.
TEST_P(FunctionMilitaryViewTest, TheMilitaryFormOpensOnlyOnAPerson)
{
    EXPECT_FALSE(Open(new COsobyVojakForm, kTplOsobyVojakForm, std::make_unique<CRsOsobyVojak>()));
}

ZYR_INSTANTIATE_DATABASE_TESTS(FunctionMilitaryViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
