#include "framework/data/testkit/ZyrDataTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

// A price declared numeric(12,4), kept once in a numeric column and once as the text an older
// file may hold.
class CRsCeny : public CZyrDynCreate<CRsCeny>
{
public:
    explicit CRsCeny(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Ceny"));
        AddKeyColumn(QStringLiteral("nCeny"), &m_nCeny);
        AddNumericColumn(QStringLiteral("Cena"), &m_strCena, 12, 4);
        AddNumericColumn(QStringLiteral("CenaText"), &m_strCenaText, 12, 4);
    }
    bool OpenAt(long key)
    {
        Initialize();
        SetKeyFilter(key);
        return Open() && !IsEOF();
    }

    long m_nCeny = 0;
    QString m_strCena;
    QString m_strCenaText;
};

class ZyrDecimalColumnTest : public ZyrDataTest
{
protected:
    // The table, and a trigger that counts the UPDATE statements that reach it.
    void CreatePrices()
    {
        Exec(QStringLiteral("CREATE TABLE Ceny (nCeny INTEGER PRIMARY KEY, Cena NUMERIC(12,4), CenaText VARCHAR(20))"));
        Exec(QStringLiteral("CREATE TABLE CenyZmeny (n INTEGER)"));
        Exec(QStringLiteral("INSERT INTO CenyZmeny VALUES (0)"));
        if (IsSqlite()) {
            Exec(QStringLiteral("CREATE TRIGGER CenyZmena AFTER UPDATE ON Ceny "
                                "BEGIN UPDATE CenyZmeny SET n = n + 1; END"));
        } else {
            Exec(QStringLiteral("CREATE FUNCTION CenyZmena() RETURNS trigger AS "
                                "'BEGIN UPDATE CenyZmeny SET n = n + 1; RETURN NEW; END;' LANGUAGE plpgsql"));
            Exec(QStringLiteral(
                "CREATE TRIGGER CenyZmena AFTER UPDATE ON Ceny FOR EACH ROW EXECUTE FUNCTION CenyZmena()"));
        }
    }
    QStringList Updates() { return Rows(QStringLiteral("SELECT n FROM CenyZmeny")); }
};

// PostgreSQL gives "1.5000" for numeric(12,4), SQLite the text of the REAL or INTEGER it keeps
// ("1.5", "2", "1.0e-05") or the stored text itself; all read as the value at the scale without
// trailing zeros, and a row saved as it was read is not written.
TEST_P(ZyrDecimalColumnTest, AValueReadsAsOneTextAndAnUnchangedRowIsNotWritten)
{
    CreatePrices();
    const struct
    {
        const char* stored;
        const char* read;
    } cases[] = {
        {"1.5000", "1.5"},
        {"2", "2"},
        {"-0.25", "-0.25"},
        {"12.34565", "12.3457"},
        {"1234567.1234", "1234567.1234"},
        {"0.00001", "0"},
        {"100", "100"},
    };
    long key = 0;
    for (const auto& c : cases) {
        Exec(QStringLiteral("INSERT INTO Ceny VALUES (%1, %2, '%2')").arg(++key).arg(QString::fromLatin1(c.stored)));
        CRsCeny rs(&ZyrDb());
        ASSERT_TRUE(rs.OpenAt(key)) << c.stored;
        EXPECT_EQ(rs.m_strCena, QString::fromLatin1(c.read)) << c.stored;
        EXPECT_EQ(rs.m_strCenaText, QString::fromLatin1(c.read)) << c.stored;

        // A form writes back the text it showed.
        rs.Edit();
        rs.m_strCena = rs.m_strCenaText = QString::fromLatin1(c.read);
        rs.Update();
        EXPECT_FALSE(rs.IsRowWritten()) << c.stored;
        EXPECT_EQ(Updates(), QStringList({"0"})) << c.stored;
    }

    // A real change is written.
    CRsCeny rs(&ZyrDb());
    ASSERT_TRUE(rs.OpenAt(1));
    rs.Edit();
    rs.m_strCena = QStringLiteral("1.75");
    rs.Update();
    EXPECT_TRUE(rs.IsRowWritten());
    EXPECT_EQ(Updates(), QStringList({"1"}));
    ASSERT_TRUE(rs.OpenAt(1));
    EXPECT_EQ(rs.m_strCena, QStringLiteral("1.75"));
    EXPECT_EQ(rs.m_strCenaText, QStringLiteral("1.5"));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrDecimalColumnTest);

} // namespace ZYR_UNITY_ID
} // namespace
