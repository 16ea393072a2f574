#include "app/tests/AppTestSupport.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/database/ZyrTableInfo.h"
#include "framework/data/recordset/ZyrColumn.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/TextHelpers.h"

#include <QRegularExpression>
#include <QSet>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Every text of the string tables of a started program, each module's included: a message names what the user
// sees, so no text holds a column of a registered table or a word of SQL, and a value that a text quotes comes out
// shortened however long it is.
class MessageTextsTest : public AppStartedTest
{
protected:
    // The columns of every registered table whose names read as the database's, not as words: a capital inside the
    // name ("NazOrg", "nUzlu") or an underscore ("w_datupd"). Many columns are named by a plain word ("Stav",
    // "Ulice"), which captions use as words.
    QSet<QString> ColumnNames()
    {
        static const QRegularExpression identifier(u"[a-z][A-Z]|_"_s);
        QSet<QString> names;
        CZyrDatabase& database = *App().GetDatabase();
        for (const CZyrRecordsetInfo& info : database.GetTableInfos()) {
            const std::unique_ptr<CZyrRecordset> rows = info.recordsetClass->CreateObject(&database);
            for (const CZyrColumn& column : rows->GetColumns()) {
                if (identifier.match(column.name).hasMatch())
                    names.insert(column.name);
            }
        }
        return names;
    }
};

// The faults of one text: the column names and SQL words it holds and the placeholders it quotes whole.
QStringList TextFaults(int id, const QSet<QString>& columns)
{
    static const QRegularExpression word(u"[\\p{L}\\p{N}_]+"_s);
    static const QSet<QString> sql = {u"SELECT"_s, u"FROM"_s,  u"WHERE"_s,  u"AND"_s,    u"OR"_s,
                                      u"NULL"_s,   u"UCASE"_s, u"INSERT"_s, u"UPDATE"_s, u"DELETE"_s,
                                      u"JOIN"_s,   u"ORDER"_s, u"LIKE"_s,   u"fn"_s};
    const QString text = ZyrUiString(id);
    QStringList faults;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured();
        if (columns.contains(found))
            faults << u"%1: column %2"_s.arg(id).arg(found);
        if (sql.contains(found))
            faults << u"%1: SQL %2"_s.arg(id).arg(found);
    }
    // A megabyte cell or street quoted whole would make a box no screen shows and a line no log reader reads.
    const QString first(100'000, u'A');
    const QString second(100'000, u'B');
    const QString filled = ZyrUiFormatString(id, first, second);
    for (const auto& [marker, value] : {std::pair{u"%1"_s, first}, std::pair{u"%2"_s, second}}) {
        const bool quotes = QRegularExpression(u"[\"'„“]"_s + marker + u"[\"'“]"_s).match(text).hasMatch();
        if (quotes && filled.contains(value.left(kZyrQuotedLength + 1)))
            faults << u"%1: %2 quoted whole"_s.arg(id).arg(marker);
    }
    return faults;
}

TEST_P(MessageTextsTest, NoTextNamesAColumnOrSqlOrQuotesAValueWhole)
{
    const QSet<QString> columns = ColumnNames();
    ASSERT_GT(columns.size(), 500);
    QList<int> ids = ZyrUiStringIds();
    std::ranges::sort(ids);
    ASSERT_GT(ids.size(), 1000);
    // The captions that the list of files of a manager names its columns by, as its register gives them.
    const QList<int> givenAsColumns = {5600};
    QStringList faults;
    for (const int id : ids) {
        if (!givenAsColumns.contains(id))
            faults << TextFaults(id, columns);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(MessageTextsTest);

} // namespace ZYR_UNITY_ID
} // namespace
