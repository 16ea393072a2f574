/*
 * Runs the contract form against a test database and checks two ways its means field meets the
 * catalogue of means: a command that looks up the typed name, and a catalogue record handed to the
 * form. The fixture seeds contract 1, and each test adds the catalogue rows it needs before it
 * opens the form. Results are read back from the form's fields, the collected message boxes, the
 * recorded template opens and the tables.
 */
#include "codelists/RsMJ.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/view/ContractsControlIds.h"
#include "registers/contracts/view/ContractsTemplateIds.h"
#include "registers/contracts/view/SmlouvyForm.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/tests/RecordedOpens.h"

#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A contract's items name means of this register's catalogue: contract 001 of the own node.
class ContractMeansViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure in the base set-up ends only that function, so without this
        // return the insert would run on a database that may not be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        Db().ExecuteSQL(u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, NazSmlouvy) "
                        "VALUES (1, 'G-C-1', %1, '001', 'Dodávky')"_s.arg(m_nOwnNode));
    }
    CSmlouvyForm* OpenContract(long key)
    {
        return OpenInFrame<CRsSmlouvy>(m_frames, new CSmlouvyForm, kTplSmlouvyForm,
                                       u"Smlouvy.nSmlouvy = %1"_s.arg(key));
    }
    // The boxes are joined into one string, so comparing it with a single message also proves that
    // no second box came up.
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    // Each template asked for, with the filter of its request.
    static QStringList Opened(const COpenRecorder& recorder)
    {
        // An entry reads like "1294|nProstr = 30", in the order of the requests.
        QStringList opened;
        for (std::size_t i = 0; i < recorder.m_opened.size(); ++i)
            opened << QString::number(recorder.m_opened[i].templateId) + u'|' + recorder.m_opened[i].Filter();
        return opened;
    }
};

TEST_P(ContractMeansViewTest, MoreAboutTheMeansFindsItInTheCatalogueOrAddsItThereOnYes)
{
    // The doubled apostrophes are SQL escaping: the stored name is Lano 'A', which the test types
    // below with single ones. The lookup must therefore cope with apostrophes in a name.
    Db().ExecuteSQL(
        u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (30, 'G-P-30', %1, 'Lano ''A''')"_s.arg(
            m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    CSmlouvyForm* form = OpenContract(1);
    ASSERT_NE(form, nullptr);
    auto* name = dynamic_cast<QLineEdit*>(form->GetControl(kNazProstrSml));
    ASSERT_NE(name, nullptr);
    COpenRecorder recorder;

    name->setText(u"Lano 'A'"_s);
    ZyrSendCommand(form, kProstrVice);
    EXPECT_TRUE(Boxes().isEmpty()) << Boxes().toStdString();
    EXPECT_EQ(Opened(recorder), QStringList{u"1294|nProstr = 30"_s}) << "found by its exact name";

    recorder.m_opened.clear();
    // The answer has to be set before the command is sent, because the question is asked while the
    // command runs.
    m_boxes.m_answer = EZyrAnswer::Yes;
    name->setText(u"Plachta"_s);
    ZyrSendCommand(form, kProstrVice);
    EXPECT_EQ(Boxes(), u"V katalogu prostředků nebyl nalezen prostředek'Plachta'!\n\nPřejete si prostředek ze smlouvy "
                       "přidat do katalogu prostředků?"_s);
    // The key of the added means is not known beforehand, so it is read here and used for the
    // expected filter. The inner join returns the row only if the means was given an existing
    // unit; a row such as "57|-" would mean key 57 and unit "-".
    const QStringList added =
        Rows(u"SELECT p.nProstr, m.IdeMJ FROM Prostr p JOIN MJ m ON m.nMJ = p.nMJ WHERE p.NazProstr = 'Plachta'"_s);
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added[0].section(u'|', 1), u"-"_s);
    EXPECT_EQ(Opened(recorder), QStringList{u"1294|nProstr = "_s + added[0].section(u'|', 0, 0)});
}

TEST_P(ContractMeansViewTest, AMeansPickedFromTheCatalogueNamesTheItemAndBringsItsUnit)
{
    Db().ExecuteSQL(
        u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, JeZruseno) VALUES (8, 'G-MJ-8', %1, 'bal', 'N')"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(
        u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES (30, 'G-P-30', %1, 'Obvazy', 8)"_s.arg(
            m_nOwnNode));
    Param().SetCurNode(m_nOwnNode);
    CSmlouvyForm* form = OpenContract(1);
    ASSERT_NE(form, nullptr);
    CRsProstr picked;
    picked.Initialize();
    // The unit is marked as used before the set opens, since the check at the end needs the
    // identifier "bal" of the joined unit and not just its key 8.
    picked.m_pMJ->SetUsed();
    picked.SetKeyFilter(30);
    ASSERT_TRUE(picked.Open());
    ASSERT_FALSE(picked.IsEOF());

    EXPECT_TRUE(form->ExchangeSingleControl(kPickProstr, nullptr, false, &picked));
    // No edit command was sent, so taking over the picked means must itself bring the form out of
    // the browse state.
    EXPECT_NE(form->GetState(), CZyrRecordView::kBrowse);
    const auto text = [&](int id) { return dynamic_cast<QLineEdit*>(form->GetControl(id))->text(); };
    EXPECT_EQ(text(kNazProstrSml), u"Obvazy"_s);
    EXPECT_EQ(text(kIdeMJSml), u"bal"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ContractMeansViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
