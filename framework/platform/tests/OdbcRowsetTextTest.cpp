/*
 * Stores texts of differing UTF-8 lengths through bound parameters and reads them back in two
 * ways. The rowset read runs once for each of several column widths and must cut every value at
 * that width, while the fetch of single rows must return it whole. Both reads use the same SELECT,
 * ordered by key, so a row's position matches its index in the list of values. The last row holds
 * a NULL, which must stay distinct from the empty text.
 */
#include "framework/platform/db/Database.h"
#include "framework/platform/odbc/OdbcStatement.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QStringList>

namespace {
namespace ZYR_UNITY_ID {

class OdbcRowsetTextTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the table would still be created.
        if (IsSkipped())
            return;
        Exec(QStringLiteral("CREATE TABLE Texty (nTexty INTEGER PRIMARY KEY, Txt VARCHAR(1000))"));
    }
};

// A rowset's text column holds the first characters of each value up to the width it was bound
// with, whether the characters take one, two, three or four bytes in UTF-8, and a value that
// fits is read whole; the row-by-row read gives the whole value.
TEST_P(OdbcRowsetTextTest, AValueReadsAsItsFirstCharactersUpToTheWidthWhateverTheirEncoding)
{
    // One emoji is two UTF-16 units in a QString, so 200 of them have a size of 400.
    const QString emoji = QStringLiteral("😀");
    const QStringList values = {
        QString(300, u'a'),
        QString(300, u'ř'),
        QString(300, u'€'),
        emoji.repeated(200),
        QStringLiteral("Příliš žluťoučký kůň ") + emoji + QStringLiteral(" úpěl ďábelské ódy € konec"),
        QStringLiteral("x"),
        QString(),
        QStringLiteral("a\tb c "),
    };
    for (qsizetype i = 0; i < values.size(); ++i) {
        COdbcStatement insert(Db());
        insert.Prepare(QStringLiteral("INSERT INTO Texty (nTexty, Txt) VALUES (?, ?)"));
        // Parameters count from 1, while the columns of RowsetText and GetText count from 0.
        insert.BindParameter(1, qint64(i + 1));
        // The null QString in the list must be stored as empty text, not as NULL; the checks on
        // nulls[i] below rely on it.
        insert.BindParameter(2, values[i]);
        insert.Execute();
    }
    Exec(QStringLiteral("INSERT INTO Texty (nTexty, Txt) VALUES (%1, NULL)").arg(values.size() + 1));
    const QString select = QStringLiteral("SELECT nTexty, Txt FROM Texty ORDER BY nTexty");

    for (const int width : {1, 10, 255, 256, 1000}) {
        SCOPED_TRACE(width);
        COdbcStatement statement(Db());
        statement.ExecDirect(select);
        // Eight values and the NULL row make nine rows, hence exactly three full rowsets of three.
        // The loop therefore ends on a fetch of 0 rows, not on a short rowset.
        statement.BindRowset(3, width);
        QStringList read;
        QList<bool> nulls;
        while (const int rows = statement.FetchRowset()) {
            for (int row = 0; row < rows; ++row) {
                read << statement.RowsetText(row, 1);
                nulls << statement.RowsetIsNull(row, 1);
            }
            if (rows < 3)
                break;
        }
        // The loops below index both lists, so a wrong row count has to end the test here.
        ASSERT_EQ(read.size(), values.size() + 1);
        for (qsizetype i = 0; i < values.size(); ++i) {
            // left() counts UTF-16 units, so a width of 1 or 255 cuts the emoji text in the middle
            // of a pair, and the read must give the same half.
            EXPECT_EQ(read[i], values[i].left(width)) << i;
            EXPECT_FALSE(nulls[i]) << i;
        }
        EXPECT_TRUE(read.back().isNull());
        EXPECT_TRUE(nulls.back());
    }

    COdbcStatement rows(Db());
    rows.ExecDirect(select);
    // Stops before the NULL row, which has no entry in the list.
    for (const QString& value : values) {
        ASSERT_TRUE(rows.Fetch());
        EXPECT_EQ(rows.GetText(1).value_or(QStringLiteral("<NULL>")), value);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(OdbcRowsetTextTest);

} // namespace ZYR_UNITY_ID
} // namespace
