#include "app/tests/AppTestSupport.h"
#include "exchange/view/TransferGeneralTable.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "plan/overview/view/TabSourceList.h"
#include "product/core/QelParam.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"
#include "registers/resources/view/ResourcesTemplateIds.h"

#include <algorithm>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using GeneralOverviewSourcesTest = AppDatabaseTest;

bool IsListRow(const SQelTemplateRow& row)
{
    using R = EQelRegistration;
    return row.registration == R::ListTemplate || row.registration == R::ListTemplateInFrame ||
           row.registration == R::ListTemplateFw || row.registration == R::ListTemplateInFrameFw;
}

// Every list registered for the general overviews is offered under the title of its template, and a chapter's
// stored overview of it, showing its first column, reads its rows with their keys from the database, as the
// chapter's transfer does (a sum overview: the rows it sums).
TEST_P(GeneralOverviewSourcesTest, EveryFlaggedListIsOfferedByItsTitleAndItsStoredOverviewOpens)
{
    ASSERT_NE(Start(), nullptr);
    CZyrDatabase* database = App().GetDatabase();
    const QString own = QString::number(QelGetParam()->GetOwnNode());
    database->ExecuteSQL(
        u"INSERT INTO Kp (nKp, gKp, nUzlu, NazKp, IdeVerKp) VALUES (1, 'G-K-1', %1, 'Plán', '1')"_s.arg(own));
    database->ExecuteSQL(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, NazKpObj, KodTypuKpObj) VALUES "
                         "(11, 'G-KO-11', %1, 1, 'Přehled', 100)"_s.arg(own));
    const std::vector<STabSourceTemplate> offered = QelTabSourceTemplates();
    int lists = 0;
    for (const SQelModuleTemplates& module : QelRegisteredTemplateRows()) {
        for (const SQelTemplateRow& row : module.templates) {
            // A list the program does not have yet is offered once it is there.
            if (!row.flag || !IsListRow(row) || !ZyrFindViewClass(QString::fromUtf16(row.view)))
                continue;
            SCOPED_TRACE(row.id);
            ++lists;
            const auto source = std::find_if(offered.begin(), offered.end(),
                                             [&row](const STabSourceTemplate& entry) { return entry.id == row.id; });
            ASSERT_NE(source, offered.end()) << "not offered";
            EXPECT_FALSE(source->name.isEmpty());
            EXPECT_EQ(source->name, ZyrUiString(row.id).section(u'\n', 0, 0));

            CTabSourceList columns;
            ASSERT_TRUE(columns.Select(row.id));
            ASSERT_FALSE(columns.GetCaptions().isEmpty());
            const QString column = columns.TextToValue(columns.GetCaptions().first());
            database->ExecuteSQL(u"UPDATE KpObj SET KodTab = %1 WHERE nKpObj = 11"_s.arg(row.id));
            database->ExecuteSQL(u"DELETE FROM KpTab"_s);
            database->ExecuteSQL(
                u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, PorCisKpTab, Sloupec) "
                "VALUES (21, 'G-KT-21', %1, 11, 0, 1, '%2')"_s.arg(own, QString(column).replace(u'\'', u"''"_s)));
            // The rows as the chapter's Word table reads them, a batch at a time.
            CTrWizPren::SGeneralTable table =
                QelTransferGeneralTable(database, 11, row.id, QelGetParam()->GetOwnNode(), QString());
            ASSERT_TRUE(table.rows && table.keys && table.overview);
            // The transfer of the chapter reads each row with its key first.
            table.rows->SetSelectListOnly(false);
            table.rows->SetMultiFetchRows(100);
            try {
                table.rows->OpenOrThrow();
                for (; !table.rows->IsEOF(); table.rows->MoveNextRow())
                    EXPECT_GT(table.rows->GetFieldText(0, true, true).toLong(), 0) << "a row without its key";
            } catch (const CDBException& e) {
                ADD_FAILURE() << e.m_strError.toStdString();
            }
        }
    }
    EXPECT_EQ(size_t(lists), offered.size());
    EXPECT_TRUE(App().m_boxes.m_texts.isEmpty()) << App().m_boxes.m_texts.join(u'|').toStdString();
}

// A chapter's sum overview transfers the records it sums, each by its key, under the chapter's node: the rows of
// the overview itself are groups that no record stands for.
TEST_P(GeneralOverviewSourcesTest, ASumOverviewTransfersEveryRecordItSums)
{
    ASSERT_NE(Start(), nullptr);
    CZyrDatabase* database = App().GetDatabase();
    const long own = QelGetParam()->GetOwnNode();
    for (QString sql : {
             u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (90, 'G-U-90', 'Jiný uzel')"_s,
             u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (5, 'G-PR-5', #, 'Bus'), "
             "(6, 'G-PR-6', #, 'Čerpadlo')"_s,
             u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, nProstr, MnoStav) VALUES "
             "(31, 'G-AZ-31', #, 1, 'Z1', 5, 2), (32, 'G-AZ-32', #, 1, 'Z2', 5, 3), (33, 'G-AZ-33', #, 1, 'Z3', 6, 1), "
             "(34, 'G-AZ-34', 90, 1, 'Z4', 5, 7)"_s,
             u"INSERT INTO Kp (nKp, gKp, nUzlu, NazKp, IdeVerKp) VALUES (1, 'G-K-1', #, 'Plán', '1')"_s,
             u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, NazKpObj, KodTypuKpObj, KodTab) VALUES "
             "(11, 'G-KO-11', #, 1, 'Přehled', 100, %1)"_s.arg(kTplZdrojeProstrSumnpList),
             u"INSERT INTO KpTab (nKpTab, gKpTab, nUzlu, nKpObj, KodKpTab, PorCisKpTab, Sloupec) VALUES "
             "(21, 'G-KT-21', #, 11, 0, 1, 'NazProstr')"_s,
         })
        database->ExecuteSQL(sql.replace(u'#', QString::number(own)));
    CTrWizPren::SGeneralTable table = QelTransferGeneralTable(database, 11, kTplZdrojeProstrSumnpList, own, QString());
    ASSERT_TRUE(table.rows && table.keys && table.overview);
    table.rows->SetSelectListOnly(false);
    table.rows->SetMultiFetchRows(100);
    table.rows->OpenOrThrow();
    QStringList keys;
    for (; !table.rows->IsEOF(); table.rows->MoveNextRow())
        keys << table.rows->GetFieldText(0, true, true);
    keys.sort();
    EXPECT_EQ(keys, (QStringList{u"31"_s, u"32"_s, u"33"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(GeneralOverviewSourcesTest);

} // namespace ZYR_UNITY_ID
} // namespace
