/*
 * Checks the columns of the stock document against a fixed list and against a real table. The
 * first test compares names, types and text lengths in binding order. The second drops some
 * columns, lets the database object add them again, then saves a document with every own column
 * filled except its key and GUID, and compares it with what a second recordset reads. Both take
 * the columns from OwnColumns, so a column's place there also determines its test value.
 */
#include "framework/data/recordset/ZyrColumn.h"
#include "framework/platform/tests/support/TestDatabase.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/documents/RsEvidDokl.h"

#include <algorithm>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The document's own columns, in the order the recordset binds them.
struct DocumentColumn
{
    const char* name;
    EZyrColumnType type;
};
// The order matters as much as the content: the test compares by index, so a column added to the
// recordset needs its entry here at the same place.
constexpr DocumentColumn kDocumentColumns[] = {
    {"nEvidDokl", EZyrColumnType::Integer},
    {"gEvidDokl", EZyrColumnType::Varchar},
    {"nEvidSkladu", EZyrColumnType::Integer},
    {"nEvidSkladu2", EZyrColumnType::Integer},
    {"nEvidInventSkup", EZyrColumnType::Integer},
    {"nEvidInventSkup2", EZyrColumnType::Integer},
    {"nEvidInventSkupPln", EZyrColumnType::Integer},
    {"nUdal", EZyrColumnType::Integer},
    {"KodEvidDokl", EZyrColumnType::Integer},
    {"KodEvidTypu", EZyrColumnType::Integer},
    {"IdeEvidDokl", EZyrColumnType::Varchar},
    {"DatEvidDokl", EZyrColumnType::Timestamp},
    {"IdeEvidDokl2", EZyrColumnType::Varchar},
    {"DatEvidDokl2", EZyrColumnType::Timestamp},
    {"IdeDud", EZyrColumnType::Varchar},
    {"JeStavAkt", EZyrColumnType::Varchar},
    {"KodDuvodu", EZyrColumnType::Integer},
    {"NazDuvodu", EZyrColumnType::Varchar},
    {"NazOrg1", EZyrColumnType::Varchar},
    {"NazOsoby1", EZyrColumnType::Varchar},
    {"NazFunkce1", EZyrColumnType::Varchar},
    {"Dat1", EZyrColumnType::Timestamp},
    {"Ico1", EZyrColumnType::Varchar},
    {"Dic1", EZyrColumnType::Varchar},
    {"Misto1", EZyrColumnType::Varchar},
    {"Ulice1", EZyrColumnType::Varchar},
    {"PSC1", EZyrColumnType::Varchar},
    {"NazOrg2", EZyrColumnType::Varchar},
    {"NazOsoby2", EZyrColumnType::Varchar},
    {"NazFunkce2", EZyrColumnType::Varchar},
    {"Dat2", EZyrColumnType::Timestamp},
    {"Ico2", EZyrColumnType::Varchar},
    {"Dic2", EZyrColumnType::Varchar},
    {"Misto2", EZyrColumnType::Varchar},
    {"Ulice2", EZyrColumnType::Varchar},
    {"PSC2", EZyrColumnType::Varchar},
    {"NazMista", EZyrColumnType::Varchar},
    {"ZkrMista", EZyrColumnType::Varchar},
    {"ZkrMista2", EZyrColumnType::Varchar},
    {"NazOsoby3", EZyrColumnType::Varchar},
    {"NazFunkce3", EZyrColumnType::Varchar},
    {"Dat3", EZyrColumnType::Timestamp},
    {"NazOsoby4", EZyrColumnType::Varchar},
    {"NazFunkce4", EZyrColumnType::Varchar},
    {"Dat4", EZyrColumnType::Timestamp},
    {"NazOsoby5", EZyrColumnType::Varchar},
    {"Pozn", EZyrColumnType::Varchar},
    {"nEvidDocText", EZyrColumnType::Integer},
    {"nEvidDocPozn", EZyrColumnType::Integer},
    {"nSoub", EZyrColumnType::Integer},
    {"nSoub2", EZyrColumnType::Integer},
    {"nSmlouvy", EZyrColumnType::Integer},
    {"CisloJednaci", EZyrColumnType::Varchar},
    {"JeOchr1", EZyrColumnType::Varchar},
    {"JeOchr2", EZyrColumnType::Varchar},
    {"KodUkonu", EZyrColumnType::Integer},
    {"KodPoz", EZyrColumnType::Integer},
    {"KodSkladu", EZyrColumnType::Integer},
    {"KodCdk", EZyrColumnType::Integer},
    {"CisloJednaci2", EZyrColumnType::Varchar},
    {"CisloJednaci3", EZyrColumnType::Varchar},
    {"CisloSetu", EZyrColumnType::Varchar},
    {"NazOrgStrukt1", EZyrColumnType::Varchar},
    {"NazOrgStrukt2", EZyrColumnType::Varchar},
    {"IdeOsoby2", EZyrColumnType::Varchar},
    {"IdeOsoby3", EZyrColumnType::Varchar},
    {"KodSpoje2", EZyrColumnType::Varchar},
    {"KodSpoje3", EZyrColumnType::Varchar},
    {"DatZac", EZyrColumnType::Timestamp},
    {"DatKon", EZyrColumnType::Timestamp},
    {"GidUzlu", EZyrColumnType::Varchar},
    {"JeZasl", EZyrColumnType::Varchar},
    {"NazNst", EZyrColumnType::Varchar},
    {"NazOrg6", EZyrColumnType::Varchar},
    {"IdeOsoby6", EZyrColumnType::Varchar},
    {"NazOsoby6", EZyrColumnType::Varchar},
    {"NazFunkce6", EZyrColumnType::Varchar},
    {"Ico6", EZyrColumnType::Varchar},
    {"NazOrg7", EZyrColumnType::Varchar},
    {"NazOsoby7", EZyrColumnType::Varchar},
    {"NazFunkce7", EZyrColumnType::Varchar},
    {"NazMista2", EZyrColumnType::Varchar},
};

// The helpers work on column descriptions and reach the values through each column's member
// pointer, so no column has to be named in code to be filled or read.
class StockDocumentColumnsTest : public RegisterRecordsetTest
{
protected:
    // The declared columns of the document, without those every register row carries.
    static std::vector<const CZyrColumn*> OwnColumns(const CRsEvidDokl& rows)
    {
        static const QStringList common = {u"nUzlu"_s,    u"w_del"_s,    u"w_upd"_s,   u"w_osoupd"_s,
                                           u"w_osoins"_s, u"w_datupd"_s, u"w_datins"_s};
        // The pointers lead into the recordset's own column list, so they are valid only while
        // that recordset lives.
        std::vector<const CZyrColumn*> own;
        for (const CZyrColumn& column : rows.GetColumns())
            if (!common.contains(column.name))
                own.push_back(&column);
        return own;
    }
    // The number that tells the column apart by its place among the own columns: an integer column's
    // value, the key of a lookup's row, the parts of a date.
    static int PlaceValue(const CRsEvidDokl& rows, const CZyrColumn& column)
    {
        // The column is found by its address, so it must come from the same recordset; an equal
        // column of another one would not be found. The place counts from zero: nEvidDokl gives
        // 1001 and nEvidSkladu, the third, gives 1003. As only the place counts, two recordsets of
        // the class give the same numbers.
        const std::vector<const CZyrColumn*> own = OwnColumns(rows);
        return 1001 + static_cast<int>(std::ranges::find(own, &column) - own.begin());
    }
    // A value of the column's type from its place's value: texts fill the whole width.
    static void Fill(const CZyrColumn& column, int value)
    {
        // The type decides how the member is cast, so it must match the member's real type;
        // whatever is neither integer nor timestamp is taken as a QString. A date stays valid
        // since the day is at most 28: DatEvidDokl has the value 1012, which gives month 5, day 5
        // and minute 52. Month, day and minute together repeat only after 420 places. A text
        // repeats its name, so "Pozn-" fits 51 times into 255 characters.
        switch (column.type) {
        case EZyrColumnType::Integer:
            *static_cast<long*>(column.member) = value;
            break;
        case EZyrColumnType::Timestamp:
            *static_cast<CZyrDateTime*>(column.member) =
                CZyrDateTime(2026, 1 + value % 12, 1 + value % 28, 8, value % 60, 0);
            break;
        default:
            *static_cast<QString*>(column.member) = (column.name + u'-').repeated(255).left(255);
        }
    }
    // Reads the member with the same casts as Fill, so a value written there and one loaded from
    // the table come out in comparable form.
    static QString Text(const CZyrColumn& column)
    {
        switch (column.type) {
        case EZyrColumnType::Integer:
            return QString::number(*static_cast<const long*>(column.member));
        case EZyrColumnType::Timestamp:
            return static_cast<const CZyrDateTime*>(column.member)->Format();
        default:
            return *static_cast<const QString*>(column.member);
        }
    }
};

TEST_P(StockDocumentColumnsTest, TheDocumentBindsItsColumnsInOrderAndType)
{
    CRsEvidDokl rows(&ZyrDb());
    const std::vector<const CZyrColumn*> own = OwnColumns(rows);
    // This has to be fatal: the loop below uses one index for both lists and would run past the
    // shorter one.
    ASSERT_EQ(own.size(), std::size(kDocumentColumns));
    for (size_t i = 0; i < own.size(); ++i) {
        // Names the column in a failure message, where the bare index would say little.
        SCOPED_TRACE(kDocumentColumns[i].name);
        EXPECT_EQ(own[i]->name, QString::fromLatin1(kDocumentColumns[i].name));
        EXPECT_EQ(own[i]->type, kDocumentColumns[i].type);
        // Flags are as wide as any text, so that a peer's values are never cut.
        if (own[i]->type == EZyrColumnType::Varchar) {
            EXPECT_EQ(own[i]->length, kZyrTextLength);
        }
    }
}

// An older table lacks some columns: the completion at the open adds them on both kinds, and every
// column then keeps the full value saved in it.
TEST_P(StockDocumentColumnsTest, AnOlderTableGetsTheMissingColumnsAndEveryColumnKeepsItsValue)
{
    // The choice covers the three column types the document uses: KodCdk is an integer, DatKon a
    // timestamp and the others are texts.
    const QStringList lacking = {u"NazMista2"_s, u"JeZasl"_s, u"KodCdk"_s, u"DatKon"_s, u"IdeOsoby6"_s};
    for (const QString& column : lacking)
        Exec(u"ALTER TABLE EvidDokl DROP COLUMN "_s + column);
    // Confirms that the columns are really gone; otherwise the check after the completion could
    // pass without anything having been added.
    for (const QString& column : lacking)
        ASSERT_FALSE(ZyrDb().ColumnExists(u"EvidDokl"_s, column)) << column.toStdString();
    // The product's database object knows every registered table.
    ASSERT_TRUE(Product().GetDatabase()->CreateMissingTables());
    for (const QString& column : lacking)
        EXPECT_TRUE(ZyrDb().ColumnExists(u"EvidDokl"_s, column)) << column.toStdString();

    // The columns of the lookups refer to rows of other tables: the rows their filled values name exist.
    {
        // This recordset only supplies the column descriptions and is not opened.
        CRsEvidDokl rows(&ZyrDb());
        for (const CZyrColumn* column : OwnColumns(rows)) {
            for (const auto& lookup : rows.GetLookups()) {
                // Only a column that a lookup uses as its foreign key needs a row in the other
                // table.
                if (lookup->GetFkColumn() != column->name)
                    continue;
                // The first arg call fills the table, key and GUID column names, the second puts
                // the number into both places of %4. Neighbouring columns such as nEvidSkladu and
                // nEvidSkladu2 get 1003 and 1004, so their rows would not collide even in one
                // table.
                Exec(u"INSERT INTO %1 (%2, %3) VALUES (%4, 'G-%1-%4')"_s
                         .arg(lookup->GetDefaultSQL(), lookup->GetKeyColumn(), lookup->GetGuidColumn())
                         .arg(PlaceValue(rows, *column)));
            }
        }
    }
    QStringList saved;
    // The values are noted as text while the document is being filled, before anything is written,
    // so the list holds what was meant to be saved.
    ASSERT_TRUE(Save<CRsEvidDokl>([&saved](CRsEvidDokl& rows) {
        for (const CZyrColumn* column : OwnColumns(rows)) {
            // The document's own key and GUID get no test value; the row is found again through
            // m_nKey.
            if (column->name == u"nEvidDokl"_s || column->name == u"gEvidDokl"_s)
                continue;
            Fill(*column, PlaceValue(rows, *column));
            // The value was written straight to the member, past the recordset, so the field is
            // marked as not null here.
            rows.SetFieldNull(column->member, false);
            saved << column->name + u'=' + Text(*column);
        }
    })) << m_strError.toStdString();

    // A new recordset makes sure that the compared values come from the table and not from the
    // members filled above.
    CRsEvidDokl rows(&ZyrDb());
    rows.SetKeyFilter(m_nKey);
    ASSERT_TRUE(rows.Open());
    ASSERT_FALSE(rows.IsEOF());
    QStringList read;
    for (const CZyrColumn* column : OwnColumns(rows))
        if (column->name != u"nEvidDokl"_s && column->name != u"gEvidDokl"_s)
            read << column->name + u'=' + Text(*column);
    // Both lists skip the same two columns and keep the binding order; the name before each value
    // shows which column differs.
    EXPECT_EQ(read, saved);
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockDocumentColumnsTest);

} // namespace ZYR_UNITY_ID
} // namespace
