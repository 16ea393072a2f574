/*
 * Exercises the archive form, the archive list and the update files' form and list against a real
 * database. The fixture stores three archive rows that differ in direction and in their mark for
 * the update, and a test opens one by key, sends it commands and then compares the message boxes,
 * the visible controls and the stored rows. Message texts pile up in m_boxes, so a test clears
 * them before a step whose messages it wants to see alone.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "product/entity/testkit/ViewTestKit.h"
#include "stock/reserves/view/NstForm.h"
#include "stock/reserves/view/NstFormParts.h"
#include "stock/reserves/view/NstList.h"
#include "stock/reserves/view/NstUpdForm.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockModule.h"
#include "stock/view/StockTemplateIds.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// An archive file for a custodian without a stored file (1), one from a custodian (2) and one prepared for the
// update (3).
class NstFormsTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        // The rows share KodNst 0. TypNst 1 is shown by the list as "Pro ochr." and 0 as "Od
        // ochr."; row 3 alone has JeVAkt 'A'. No row names a stored file, so an export has nothing
        // to give until a test imports one.
        QString rows = u"INSERT INTO Nst (nNst, gNst, nUzlu, IdeNst, NazNst, TypNst, KodNst, JeVAkt) VALUES "
                       "(1, 'G-N-1', #, '00001', 'Pro kraj', 1, 0, NULL), (2, 'G-N-2', #, '00002', 'Od kraje', 0, 0, "
                       "NULL), (3, 'G-N-3', #, '00003', 'Připraven', 1, 0, 'A')"_s;
        Db().ExecuteSQL(rows.replace(u'#', QString::number(m_nOwnNode)));
        Param().SetCurNode(m_nOwnNode);
    }
    // Sets the node anew before each opening, then opens the form on the single row of the key.
    // This overload hides the Open of the base class, which is why the list test below calls
    // RegisterViewTest::Open by its full name.
    CNstForm* Open(long key)
    {
        Param().SetCurNode(m_nOwnNode);
        return OpenInFrame<CRsNstArchiv>(m_frames, new CNstForm, kTplNstForm, u"Nst.nNst = %1"_s.arg(key));
    }
    QString Boxes() const { return m_boxes.m_texts.join(u'|'); }
    QStringList Rows(const QString& sql) { return QueryRows(Db(), sql); }

    QTemporaryDir m_folder;
};

TEST_P(NstFormsTest, AnImportedFileIsStoredAndExportedAgainAndAMarkNeedsTheNode)
{
    auto* form = Open(1);
    ASSERT_TRUE(form) << Boxes().toStdString();
    // 3 * 1024 bytes make the 3072 that the stored length must show after the import.
    const QByteArray bytes(3 * 1024, 'n');
    // The extension is in capitals on purpose: the import must accept it, and the row must hold it
    // as "nst".
    const QString path = m_folder.filePath(u"x.NST"_s);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // No x.xml is ever written to the folder, yet the message is about the extension, so the name
    // is judged without a complaint about the absent file.
    EXPECT_FALSE(form->ImportFile(m_folder.filePath(u"x.xml"_s)));
    EXPECT_EQ(Boxes(), u"Soubor dokumentu '"_s + m_folder.filePath(u"x.xml"_s) + u"' nemá příponu 'nst' !"_s);
    m_boxes.m_texts.clear();
    ASSERT_TRUE(form->ImportFile(path)) << Boxes().toStdString();
    EXPECT_EQ(Rows(u"SELECT s.NazSoub, s.ExtSoub, s.DelkaSoub FROM Nst n JOIN Soub s ON s.nSoub = n.nSoub "
                   "WHERE n.nNst = 1"_s),
              QStringList{u"x|nst|3072"_s});
    GrabWindow(*form->window(), u"NstForm"_s);

    const QString target = m_folder.filePath(u"copy.nst"_s);
    auto* record = dynamic_cast<CRsNst*>(form->GetRecordset());
    ASSERT_TRUE(record);
    ASSERT_TRUE(NstExportTo(*record, target));
    QFile exported(target);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll(), bytes);
    // The boxes were cleared before the import, so this also shows that a successful import says
    // nothing.
    EXPECT_EQ(Boxes(), u"NST soubor byl vyexportován !"_s);

    // Marked without a node: refused, nothing stored; with the node it saves, and 8999 takes it off.
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdZaraditNst);
    EXPECT_EQ(Boxes(), u"Vyplňte název uzlu!"_s);
    // Cancel drops the refused change, and the count then proves that the refusal left nothing in
    // the table.
    ZyrSendCommand(form, kCmdCancel);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Nst WHERE nNst = 1 AND JeProAkt = 'A'"_s), QStringList{u"0"_s});
    m_boxes.m_texts.clear();
    ZyrSendCommand(form, kCmdBeginEdit);
    auto* node = dynamic_cast<QComboBox*>(form->GetControl(kGidUzlu));
    ASSERT_TRUE(node);
    const int other = node->findText(u"Cizí uzel"_s);
    ASSERT_GE(other, 0);
    node->setCurrentIndex(other);
    // In Qt, setCurrentIndex does not emit activated, which stands for a choice made by the user;
    // the test emits it so that the form hears of the new node.
    emit node->activated(other);
    ZyrSendCommand(form, kCmdZaraditNst);
    EXPECT_EQ(Boxes(), QString());
    // The box shows the node's name, but the row must hold its GUID.
    EXPECT_EQ(Rows(u"SELECT JeProAkt, GidUzlu FROM Nst WHERE nNst = 1"_s), QStringList{u"A|{cizi}"_s});
    ZyrSendCommand(form, kCmdVyraditNst);
    // Counting the rows with 'A' passes whether the mark was emptied or given another value.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Nst WHERE nNst = 1 AND JeProAkt = 'A'"_s), QStringList{u"0"_s});
}

TEST_P(NstFormsTest, AFileFromACustodianOnlyExportsAndSaysItHasNoFileYet)
{
    auto* form = Open(2);
    ASSERT_TRUE(form) << Boxes().toStdString();
    auto* direction = dynamic_cast<QLineEdit*>(form->GetControl(kUrceniNst));
    ASSERT_TRUE(direction);
    auto* record = dynamic_cast<CRsNst*>(form->GetRecordset());
    EXPECT_EQ(direction->text(), u"Od ochr."_s) << record->m_varTyp.toStdString() << record->m_nTypNst;
    for (const int id : {kCmdImportNst, kCmdZaraditNst, kCmdVyraditNst})
        EXPECT_FALSE(form->GetControl(id)->isVisible()) << id;
    // A Qt control is also invisible while its window is not shown. This visible button proves
    // that the window is up and the three before it are really hidden.
    EXPECT_TRUE(form->GetControl(kCmdExportNst)->isVisible());
    ZyrSendCommand(form, kCmdExportNst);
    EXPECT_EQ(Boxes(), u"Nst soubor nebyl doposud do archivu naimportován!"_s);
}

TEST_P(NstFormsTest, AFilePreparedForTheUpdateKeepsItsTextsAndOnlyExports)
{
    auto* form = Open(3);
    ASSERT_TRUE(form) << Boxes().toStdString();
    // Editing is begun first, so the checks show that the fields stay locked in spite of it.
    ZyrSendCommand(form, kCmdBeginEdit);
    for (const int id : {kIdeNst, kNazNst, kPoznNst}) {
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        ASSERT_TRUE(edit) << id;
        EXPECT_TRUE(edit->isReadOnly()) << id;
    }
    auto* node = dynamic_cast<QComboBox*>(form->GetControl(kGidUzlu));
    ASSERT_TRUE(node);
    EXPECT_FALSE(node->isEnabled());
    for (const int id : {kCmdImportNst, kCmdZaraditNst, kCmdVyraditNst})
        EXPECT_FALSE(form->GetControl(id)->isVisible()) << id;
}

// The archive in the order of its identifiers with direction and node; the update files newest first, and their
// form's own text for a file not stored yet.
TEST_P(NstFormsTest, TheListsShowTheirKindInTheirOrderAndTheUpdateFormSaysWhenNoFileIsStored)
{
    // Gives one archive row a node, so that the list is seen with both a filled and an empty node
    // cell.
    Db().ExecuteSQL(u"UPDATE Nst SET GidUzlu = '{cizi}' WHERE nNst = 2"_s);
    // One arg fills both %1 marks. The new rows repeat the identifiers 00001 and 00002 but carry
    // KodNst 1, so each list must keep to its own kind.
    Db().ExecuteSQL(
        u"INSERT INTO Nst (nNst, gNst, nUzlu, IdeNst, NazNst, TypNst, KodNst) VALUES "
        "(4, 'G-N-4', %1, '00001', 'UV_12U.nst', 1, 1), (5, 'G-N-5', %1, '00002', 'UV_XXX.nst', 1, 1)"_s.arg(
            m_nOwnNode));
    auto* archive = new CNstList;
    ASSERT_TRUE(RegisterViewTest::Open(archive, kTplNstList, std::make_unique<CRsNstArchiv>()))
        << Boxes().toStdString();
    EXPECT_EQ(Cells(*archive, {u"IdeNst"_s, u"varTyp"_s, u"Uzle.NazUzlu"_s}),
              (QStringList{u"00001|Pro ochr.|"_s, u"00002|Od ochr.|Cizí uzel"_s, u"00003|Pro ochr.|"_s}));
    auto* updates = new CNstUpdList;
    ASSERT_TRUE(RegisterViewTest::Open(updates, kTplNstUpdList, std::make_unique<CRsNstUpdate>()))
        << Boxes().toStdString();
    EXPECT_EQ(Cells(*updates, {u"IdeNst"_s, u"NazNst"_s}), (QStringList{u"00002|UV_XXX.nst"_s, u"00001|UV_12U.nst"_s}));

    // The form is opened here without the helper above, so the node has to be set by hand.
    Param().SetCurNode(m_nOwnNode);
    auto* form = OpenInFrame<CRsNstUpdate>(m_frames, new CNstUpdForm, kTplNstUpdForm, u"Nst.nNst = 4"_s);
    ASSERT_TRUE(form) << Boxes().toStdString();
    EXPECT_EQ(Text(form, kNazNst), u"UV_12U.nst"_s);
    ZyrSendCommand(form, kCmdExportNst);
    EXPECT_EQ(Boxes(), u"Nst soubor pro aktualizaci nebyl doposud vložen!"_s);
    GrabWindow(*form->window(), u"NstUpdForm"_s);
}

// TEST_P bodies run only through an instantiation of their suite.
ZYR_INSTANTIATE_DATABASE_TESTS(NstFormsTest);

} // namespace ZYR_UNITY_ID
} // namespace
