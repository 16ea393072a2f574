/*
 * Drives the record forms of the reference register as a user would: it types into controls, sends
 * commands, and then checks the message boxes, the stored rows and the views that get requested.
 * SetUp puts the same few rows into the database for each test, and Open shows a form on the row
 * picked by an SQL filter. Texts of the message boxes gather in m_boxes, so a test that provokes
 * one clears them before it checks the next save. Requests to open another view are caught by a
 * COpenRecorder, created before the command is sent.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "stock/reserves/view/ZepoRefEvidSkladyForm.h"
#include "stock/reserves/view/ZepoRefMatForm.h"
#include "stock/reserves/view/ZepoRefProstrForm.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockModule.h"
#include "stock/view/StockTemplateIds.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A reference store, two reference means (one named with an apostrophe) and a material of the
// first.
class ZepoRefFormsTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it is
        // checked here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        // Each # is replaced by the number of the own node before the statement runs; the loop
        // variable is a copy because QString::replace changes the string in place. The means come
        // before the material, whose row refers to means 1.
        for (QString sql : {
                 u"INSERT INTO ZepoEvidSklady (nZepoEvidSkladu, gZepoEvidSkladu, nUzlu, IdeEvidSkladu, IdeDruhZasob, "
                 "IdeRezortu) VALUES (1, 'G-E-1', #, 'S1', 'D', 'R')"_s,
                 u"INSERT INTO ZepoProstr (nZepoProstr, gZepoProstr, nUzlu, NazProstr, IdeMJ, KodSkp, IdeNd, IdeCzCpa, "
                 "Jkpov) VALUES (1, 'G-P-1', #, 'Kbelík O''Neil', 'ks', 'S', 'N', 'C', 'J'), "
                 "(2, 'G-P-2', #, 'Deka', 'kg', 'S2', 'N2', 'C2', 'J2')"_s,
                 u"INSERT INTO ZepoMat (nZepoMat, gZepoMat, nUzlu, nZepoProstr, NazProstr, IdeMJ, Jkpov, CenIndex) "
                 "VALUES (10, 'G-M-10', #, 1, 'Kbelik', 'kus', 'JM', 3)"_s,
             })
            Db().ExecuteSQL(sql.replace(u'#', QString::number(m_nOwnNode)));
        Param().SetCurNode(m_nOwnNode);
    }
    // Sets the own node again and opens a new Form over the recordset Rs on the rows that match
    // the filter. The tests check the returned pointer before using it and print the box texts if
    // it is null.
    template <typename Rs, typename Form> Form* Open(int templateId, const QString& filter)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<Rs>(m_frames, new Form, templateId, filter);
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    QStringList Rows(const QString& sql) { return QueryRows(Db(), sql); }
};

TEST_P(ZepoRefFormsTest, AStoreSavedAfterOnlyItsNodeChangedIsMarkedByHand)
{
    auto* form = Open<CRsZepoEvidSklady, CZepoRefEvidSkladyForm>(kTplZepoRefEvidSkladyForm,
                                                                 u"ZepoEvidSklady.nZepoEvidSkladu = 1"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    auto* node = dynamic_cast<QComboBox*>(form->GetControl(kGidUzlu));
    ASSERT_TRUE(node);
    // findText gives -1 when the list does not offer the node, which the check below turns into a
    // failure.
    const int other = node->findText(u"Cizí uzel"_s);
    ASSERT_GE(other, 0);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is emitted by hand to run the form's reaction to a choice.
    node->setCurrentIndex(other);
    emit node->activated(other);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Boxes(), QString());
    // The choice is stored as the node's {cizi}, not as the name shown, and JeRucne becomes A
    // although the test never touches that mark.
    EXPECT_EQ(Rows(u"SELECT gUzlu, JeRucne FROM ZepoEvidSklady"_s), QStringList{u"{cizi}|A"_s});
    auto* mark = dynamic_cast<QAbstractButton*>(form->GetControl(kJeRucne));
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->isChecked());
    EXPECT_FALSE(mark->isEnabled());
    GrabWindow(*form->window(), u"ZepoRefEvidSkladyForm"_s);

    // Its accounting items over all nodes, by identifier and the custodian shown.
    COpenRecorder recorder;
    ZyrSendCommand(form, kUcetniPolozky);
    ASSERT_EQ(recorder.m_opened.size(), 1);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplEvidUctList);
    EXPECT_EQ(recorder.m_opened[0].Filter(), u"EvidSklady.IdeEvidSkladu = 'S1' AND NazUzlu = 'Cizí uzel'"_s);
}

TEST_P(ZepoRefFormsTest, ANewMeansNeedsItsCodesAndANameOfItsOwn)
{
    // The filter 1 = 0 matches no row, so the form opens without an existing record.
    auto* form = Open<CRsZepoProstr, CZepoRefProstrFormAdd>(kTplZepoRefProstrFormAdd, u"1 = 0"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    // The form may already be in the new state after opening on no row, so the command is sent
    // only when it is not.
    if (form->GetState() != CZyrRecordView::kNew)
        ZyrSendCommand(form, kCmdNew);
    ASSERT_EQ(form->GetState(), CZyrRecordView::kNew);
    // kIdeCzCpa is the one code left out, so the first save has to stop at that field.
    for (const auto& [id, text] : {std::pair{kNazProstr, u"Stan"_s}, std::pair{kIdeMJ, u"ks"_s},
                                   std::pair{kKodSkp, u"S"_s}, std::pair{kIdeNd, u"N"_s}, std::pair{kJkpov, u"J"_s}})
        ::Type(*form, id, text);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Boxes(), u"Pole \"Kód CZ-CPA\" není vyplněné !"_s);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZepoProstr"_s), QStringList{u"2"_s});

    // With the missing code filled in, the name now repeats that of means 2, so this save gets
    // past the check for empty fields and is refused as a duplicate.
    m_boxes.m_texts.clear();
    ::Type(*form, kIdeCzCpa, u"C"_s);
    ::Type(*form, kNazProstr, u"Deka"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_TRUE(Boxes().contains(u"V tabulce Referenční katalog prostředků již existuje"_s)) << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZepoProstr"_s), QStringList{u"2"_s});

    m_boxes.m_texts.clear();
    ::Type(*form, kNazProstr, u"Stan"_s);
    // The same new record is still being edited after both refusals; with a free name it is stored
    // without a box and marked A.
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Boxes(), QString());
    EXPECT_EQ(Rows(u"SELECT JeRucne FROM ZepoProstr WHERE NazProstr = 'Stan'"_s), QStringList{u"A"_s});
}

// A coefficient is a number kept as the register's plain text: the form shows it with the decimal comma, as every
// decimal shows, and stores what is typed as the plain text of four places; a text that is no number is refused by the
// field's label.
TEST_P(ZepoRefFormsTest, ACoefficientShowsWithTheCommaAndIsKeptAsThePlainTextOfFourPlaces)
{
    // Trailing zeros make no difference to what is shown: 12.7000 appears as 12,7 and 2.5 as 2,5.
    Db().ExecuteSQL(u"UPDATE ZepoProstr SET KoefMJMan = '12.7000', KoefMJPom = '2.5' WHERE nZepoProstr = 1"_s);
    auto* form = Open<CRsZepoProstr, CZepoRefProstrForm>(kTplZepoRefProstrForm, u"ZepoProstr.nZepoProstr = 1"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    EXPECT_EQ(Text(form, kKoefMJMan), u"12,7"_s);
    EXPECT_EQ(Text(form, kKoefMJPom), u"2,5"_s);
    // The cases run in order on one form and one row, so what is stored depends on the case
    // before: the refused abc leaves 12.7000 and 2.5 from the UPDATE, 1,2,3 then leaves only the
    // second coefficient, and 0,5 only the first.
    const struct
    {
        int id;
        QString typed;
        QString refusal;
        QString stored;
        QString shown;
    } cases[] = {
        {kKoefMJMan, u"abc"_s, u"Do pole \"Man. přep. koef.\" byla zadána nesprávná hodnota !"_s, u"12.7000|2.5"_s,
         u"abc"_s},
        // A second decimal separator ends the number, as in every decimal field.
        {kKoefMJPom, u"1,2,3"_s, QString(), u"<NULL>|1.2000"_s, u"1,2"_s},
        {kKoefMJMan, u"0,5"_s, QString(), u"0.5000|<NULL>"_s, u"0,5"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        m_boxes.m_texts.clear();
        // A browsing form has to be put into editing before anything is typed. Both coefficients
        // are emptied first, so the one that the case does not type is stored as NULL.
        if (form->GetState() == CZyrRecordView::kBrowse)
            ZyrSendCommand(form, kCmdBeginEdit);
        ::Type(*form, kKoefMJMan, QString());
        ::Type(*form, kKoefMJPom, QString());
        ::TypeAndCommit(*form, c.id, c.typed);
        ZyrSendCommand(form, kCmdSave);
        EXPECT_EQ(Boxes(), c.refusal);
        EXPECT_EQ(Rows(u"SELECT KoefMJMan, KoefMJPom FROM ZepoProstr WHERE nZepoProstr = 1"_s), QStringList{c.stored});
        EXPECT_EQ(Text(form, c.id), c.shown);
        // A refused text stays in the field with the edit still open, so the edit is dropped
        // before the next case.
        if (!c.refusal.isEmpty())
            ZyrSendCommand(form, kCmdCancelEdit);
    }
}

TEST_P(ZepoRefFormsTest, EachButtonOfAMeansNamedWithAnApostropheOpensItsListWithAValidFilter)
{
    auto* form = Open<CRsZepoProstr, CZepoRefProstrForm>(kTplZepoRefProstrForm, u"ZepoProstr.nZepoProstr = 1"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    COpenRecorder recorder;
    // The order of the buttons is the order of the expected rows below, which are compared by
    // index.
    for (const int id : {kKatalogProstrZepo, kUcetniPolozkyZepo, kKatalogProstrOchr, kUcetniPolozky})
        ZyrSendCommand(form, id);
    ASSERT_EQ(recorder.m_opened.size(), 4);
    const struct
    {
        int templateId;
        QString filter;
        bool allNodes;
    } expected[] = {
        {kTplZepoRefMatList, u"ZepoProstr.NazProstr = 'Kbelík O''Neil'"_s, false},
        {kTplZepoImportStavyList, u"ZepoProstr.NazProstr = 'Kbelík O''Neil'"_s, false},
        {kTplProstrList, u"Prostr.NazProstr = 'Kbelík O''Neil'"_s, true},
        {kTplEvidUctList, u"Prostr.NazProstr = 'Kbelík O''Neil'"_s, true},
    };
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(recorder.m_opened[i].templateId, expected[i].templateId);
        EXPECT_EQ(recorder.m_opened[i].Filter(), expected[i].filter);
        // A null request counts as false. The two reference lists expect false here, the lists
        // over kTplProstrList and kTplEvidUctList true.
        const auto* request = recorder.m_opened[i].RequestAs<CQelParamCreate>();
        EXPECT_EQ(request && request->m_bSearchResult, expected[i].allNodes);
    }
}

TEST_P(ZepoRefFormsTest, AMaterialTakesAnotherReferenceMeansWithItsWholeColumn)
{
    auto* form = Open<CRsZepoMat, CZepoRefMatForm>(kTplZepoRefMatForm, u"ZepoMat.nZepoMat = 10"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    EXPECT_FALSE(form->CanAddNew());
    // The fixture gives the two sides different units, which tells them apart: ks comes from the
    // linked reference means, kus from the material's own row.
    EXPECT_EQ(Text(form, kIdeMJ), u"ks"_s);
    EXPECT_EQ(Text(form, kIdeMJZepo), u"kus"_s);
    GrabWindow(*form->window(), u"ZepoRefMatForm"_s);

    COpenRecorder recorder;
    ZyrSendCommand(form, kUcetniPolozkyZepo);
    ASSERT_EQ(recorder.m_opened.size(), 1);
    EXPECT_EQ(recorder.m_opened[0].templateId, kTplZepoImportStavyList);
    EXPECT_EQ(recorder.m_opened[0].Filter(), u"ZepoMat.nZepoMat = 10"_s);
    // "O prostředku více" opens the linked reference means.
    ZyrSendCommand(form, kProstrVice);
    ASSERT_EQ(recorder.m_opened.size(), 2) << Boxes().toStdString();
    EXPECT_EQ(recorder.m_opened[1].templateId, kTplZepoRefProstrForm);

    // Committing another name looks up means 2 and refills the reference side, so the unit goes
    // from ks to kg, while the material's own unit and code stay.
    TypeAndCommit(*form, kNazProstr, u"Deka"_s);
    EXPECT_EQ(Text(form, kIdeMJ), u"kg"_s) << Boxes().toStdString();
    EXPECT_EQ(Text(form, kJkpov), u"J2"_s);
    EXPECT_EQ(Text(form, kIdeMJZepo), u"kus"_s);
    EXPECT_EQ(Text(form, kJkpovZepo), u"JM"_s);
    ZyrSendCommand(form, kCmdSave);
    EXPECT_EQ(Boxes(), QString());
    // Only the link and the mark change in the material: nZepoProstr goes from 1 to 2, and its own
    // name Kbelik is kept. The means it now points to is neither altered nor marked.
    EXPECT_EQ(Rows(u"SELECT nZepoProstr, NazProstr, IdeMJ, JeRucne FROM ZepoMat"_s), QStringList{u"2|Kbelik|kus|A"_s});
    EXPECT_EQ(Rows(u"SELECT NazProstr, IdeMJ, JeRucne FROM ZepoProstr WHERE nZepoProstr = 2"_s),
              QStringList{u"Deka|kg|<NULL>"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZepoRefFormsTest);

} // namespace ZYR_UNITY_ID
} // namespace
