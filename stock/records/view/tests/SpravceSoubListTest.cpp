/*
 * Checks a list view of Soub rows against a real database. The fixture seeds four files and one
 * contract, and each case opens the list in the own node's context and finds rows by key. One case
 * checks columns, captions, node filtering and the accepted recordset type. The other sends delete
 * commands and compares the message boxes, the list and the tables afterwards.
 */
#include "stock/records/view/SpravceSoubList.h"

#include "framework/data/ZyrStrings.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/RsDoc.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "stock/view/StockModule.h"
#include "stock/view/StockTemplateIds.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// File 5 is kept by a contract, file 6 by nothing; file 7 belongs to another node, file 8 to none.
class SpravceSoubListTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // The base setup can skip or fail without leaving this function, so the inserts below must
        // not run after it did.
        if (IsSkipped() || HasFatalFailure())
            return;
        QelRegisterStockModule();
        // Each statement is taken by value because replace() changes it in place. Every '#'
        // becomes the own node's key and every '@' the other node's, so the seeded texts must not
        // contain these characters.
        for (
            QString sql : {
                u"INSERT INTO Soub (nSoub, gSoub, nUzlu, NazSoub, ExtSoub, DelkaSoub) VALUES (5, 'G-S-5', #, "
                u"'smlouva', "
                "'pdf', 3), (6, 'G-S-6', #, 'sken', 'pdf', 4), (7, 'G-S-7', @, 'cizi', 'pdf', 5), (8, 'G-S-8', NULL, 'spolecny', 'pdf', 6)"_s,
                u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, nSoub) VALUES (1, 'G-C-1', #, '001', 5)"_s,
            })
            Db().ExecuteSQL(
                sql.replace(u'#', QString::number(m_nOwnNode)).replace(u'@', QString::number(m_nOtherNode)));
    }
    // The list of the own node's context.
    CSpravceSoubList* Open()
    {
        // The node is set before the view opens, so the list loads in that node's context.
        Param().SetCurNode(m_nOwnNode);
        return OpenView<CRsSoub>(new CSpravceSoubList, kTplSpravceSoubList);
    }
    // Scans the rows for the key and returns -1 when the list doesn't show it, which the cases use
    // as the test for absence.
    static int RowOf(CSpravceSoubList* list, long key)
    {
        for (int row = 0; row < list->GetRowCount(); ++row) {
            if (list->GetRowKey(row) == key)
                return row;
        }
        return -1;
    }
    QStringList Rows(const QString& sql) { return QueryRows(Db(), sql); }
};

TEST_P(SpravceSoubListTest, TheListShowsTheNodesFilesWithNameAndLastChangeAfterTheBaseColumns)
{
    CSpravceSoubList* list = Open();
    ASSERT_NE(list, nullptr);
    const QStringList names = list->GetColumnNames();
    const qsizetype first = names.indexOf(u"nSoub"_s);
    ASSERT_GE(first, 0) << names.join(u',').toStdString();
    EXPECT_EQ(names.mid(first), (QStringList{u"nSoub"_s, u"NazSoub"_s, u"Soub.w_datupd"_s, u"Soub.w_osoupd"_s}));
    QStringList captions;
    for (const QString& name : names.mid(first))
        captions << list->GetCaptionByName(name);
    // The key column is expected to show its own column name as its caption.
    EXPECT_EQ(captions, (QStringList{u"nSoub"_s, u"Název podkladového souboru"_s, u"Datum aktualizace"_s,
                                     u"Osoba aktualizace"_s}));
    EXPECT_NE(RowOf(list, 5), -1);
    EXPECT_NE(RowOf(list, 6), -1);
    EXPECT_EQ(RowOf(list, 7), -1) << "a file of another node";
    EXPECT_NE(RowOf(list, 8), -1) << "a file of no node";
    if (qEnvironmentVariableIsSet("ZYR_SCREENSHOTS"))
        list->window()->grab().save(qEnvironmentVariable("ZYR_SCREENSHOTS") + u"/SpravceSoubList.png"_s);

    // This list is never opened; it only has to refuse a recordset of another type and take one of
    // files.
    CSpravceSoubList other;
    CRsDoc documents(&ZyrDb());
    EXPECT_FALSE(other.AcceptRecordset(&documents));
    CRsSoub files(&ZyrDb());
    EXPECT_TRUE(other.AcceptRecordset(&files));
}

TEST_P(SpravceSoubListTest, AFileThatARecordKeepsIsNotDeletedAndTheBoxNamesTheTableThatKeepsIt)
{
    CSpravceSoubList* list = Open();
    ASSERT_NE(list, nullptr);
    m_boxes.m_answer = EZyrAnswer::Yes;
    list->SetCurrentRow(RowOf(list, 5));
    ZyrSendCommand(list, kCmdDelete);
    // Stops the case unless there are exactly two boxes, since the text at index 1 is read next.
    ASSERT_EQ(m_boxes.m_texts.size(), 2) << m_boxes.m_texts.join(u"\n---\n"_s).toStdString();
    EXPECT_TRUE(m_boxes.m_texts[1].startsWith(ZyrFormatString(kStrReferencedRow, u"Katalog smluv"_s)))
        << m_boxes.m_texts[1].toStdString();
    EXPECT_NE(RowOf(list, 5), -1);
    // A refused delete leaves the contract's reference, the file and ZyrDel as they were.
    EXPECT_EQ(Rows(u"SELECT nSoub FROM Smlouvy WHERE nSmlouvy = 1"_s), QStringList{u"5"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Soub WHERE nSoub = 5"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE gDel = 'G-S-5'"_s), QStringList{u"0"_s});

    m_boxes.m_texts.clear();
    // The answer is still Yes here. File 6 has no reference, so its row goes and ZyrDel gains one
    // entry with its gSoub value.
    list->SetCurrentRow(RowOf(list, 6));
    ZyrSendCommand(list, kCmdDelete);
    EXPECT_EQ(RowOf(list, 6), -1);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Soub WHERE nSoub = 6"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM ZyrDel WHERE gDel = 'G-S-6'"_s), QStringList{u"1"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(SpravceSoubListTest);

} // namespace ZYR_UNITY_ID
} // namespace
