/*
 * Checks a recordset that holds a text in memory as one string and in the table as one row per
 * line. The fixture creates a table of documents with document 1 in it and a table of lines that
 * refer to a document. The tests set m_strText between Edit and Update, then compare the stored
 * rows through SQL with what a requery joins together again. One test goes through the master
 * recordset, whose save has to pass its new key on to the lines. The last one covers a refused
 * line and a transaction that belongs to the caller.
 */
#include "framework/data/recordset/ZyrRecordsetTxt.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

// The lines of a document's text, in the order of their own key.
class CRsDokRadky : public CZyrDynCreate<CRsDokRadky, CZyrRecordsetTxt>
{
public:
    explicit CRsDokRadky(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("DokRadky"));
        SetKeyColumn(QStringLiteral("nDokRadky"));
        // The lines get the master's key in this column; it is what ties them to their document.
        SetOwnerColumn(QStringLiteral("nDokumenty"));
        SetTextColumn(QStringLiteral("TextRadku"));
    }
};

// Documents with their text as a child.
class CRsDokumenty : public CZyrDynCreate<CRsDokumenty>
{
public:
    explicit CRsDokumenty(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(QStringLiteral("Dokumenty"));
        SetGenerateKey();
        AddKeyColumn(QStringLiteral("nDokumenty"), &m_nDokumenty);
        AddColumn(QStringLiteral("NazDokumenty"), &m_strNazDokumenty, 50);
        // The first name is the child's column, the second the relation. The child is handed over
        // as a unique_ptr, and m_pText is only a plain pointer to it for the tests' use.
        m_pText = AddChild(QStringLiteral("nDokumenty"), QStringLiteral("DokRadky_nDokumenty_Mf"),
                           std::make_unique<CRsDokRadky>(pDatabase));
    }
    long m_nDokumenty = 0;
    QString m_strNazDokumenty;
    CRsDokRadky* m_pText;
};

class ZyrRecordsetTxtTest : public ZyrDataTest
{
protected:
    void SetUp() override
    {
        ZyrDataTest::SetUp();
        // A skip or a fatal failure in the base's SetUp ends only that function, so it has to be
        // asked for here before any statement is run.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(QStringLiteral("CREATE TABLE Dokumenty (nDokumenty %1 NOT NULL PRIMARY KEY, NazDokumenty %2)")
                 .arg(Type("int"), Type("text")));
        // The lines' own key numbers them as they are inserted; no line may say "zlý".
        Exec(QStringLiteral("CREATE TABLE DokRadky (nDokRadky %1 PRIMARY KEY, nDokumenty %2 REFERENCES Dokumenty "
                            "(nDokumenty), TextRadku %3 CHECK (TextRadku <> 'zlý'))")
                 .arg(IsSqlite() ? QStringLiteral("INTEGER") : QStringLiteral("SERIAL"), Type("int"), Type("text")));
        // Document 1 satisfies the lines' foreign key, and it makes 2 the next key that a new
        // document gets.
        Exec(QStringLiteral("INSERT INTO Dokumenty VALUES (1, 'Plán')"));
    }
    // Ordering by the lines' own key gives the order in which they were inserted, which is the
    // order of the text.
    QStringList Lines() { return Rows(QStringLiteral("SELECT TextRadku FROM DokRadky ORDER BY nDokRadky")); }
    // The text of document 1, opened for a change.
    std::unique_ptr<CRsDokRadky> OpenText(CZyrDatabase& database)
    {
        auto text = std::make_unique<CRsDokRadky>(&database);
        text->InitializeWithoutLookups();
        // The filter chooses the lines that are read and the master key is the owner written to
        // new ones. Both must name the same document, or a requery would not find what was just
        // saved.
        text->SetFilter(QStringLiteral("nDokumenty = 1"));
        text->SetMasterKey(1);
        // An ASSERT needs a function that returns void, so a failed open is only recorded here and
        // the recordset is returned all the same.
        EXPECT_TRUE(text->Open());
        return text;
    }
};

TEST_P(ZyrRecordsetTxtTest, ATextIsStoredAsOneRowPerLineAndReadsBack)
{
    struct Case
    {
        const char* title;
        QString text;
        QStringList lines;
        QString readBack;
    };
    // The cases share document 1, so each save also has to replace the lines of the case before;
    // the empty text comes last and must leave no row. Blanks at the end of a line are stored but
    // not read back, while leading ones are kept. A break at the end adds no empty line: "x\ny\n"
    // is stored as x and y and reads back as "x\r\ny".
    const std::vector<Case> cases = {
        {"two lines", "a\r\nb", {"a", "b"}, "a\r\nb"},
        {"a quote and trailing blanks",
         "O'Brien  \r\n  odsazený",
         {"O'Brien  ", "  odsazený"},
         "O'Brien\r\n  odsazený"},
        {"a line break at the end", "jediný\r\n", {"jediný"}, "jediný"},
        {"lines ended by LF alone", "x\ny\n", {"x", "y"}, "x\r\ny"},
        {"an empty text", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<CRsDokRadky> text = OpenText(ZyrDb());
        text->Edit();
        text->m_strText = c.text;
        EXPECT_TRUE(text->Update());
        EXPECT_EQ(Lines(), c.lines);
        // Without reading again, m_strText would still be the text assigned above, and the
        // comparison would say nothing about the table.
        EXPECT_TRUE(text->Requery());
        EXPECT_EQ(text->m_strText, c.readBack);
    }
}

TEST_P(ZyrRecordsetTxtTest, AnUnchangedTextWritesNothing)
{
    std::unique_ptr<CRsDokRadky> text = OpenText(ZyrDb());
    text->Edit();
    text->m_strText = QStringLiteral("první\r\ndruhý");
    ASSERT_TRUE(text->Update());
    // The row is changed behind the recordset's back, so a rewrite shows: "jinak" stays if Update
    // writes nothing and turns back into "druhý" if it writes the lines.
    Exec(QStringLiteral("UPDATE DokRadky SET TextRadku = 'jinak' WHERE TextRadku = 'druhý'"));
    text->Edit();
    ASSERT_TRUE(text->Update());
    EXPECT_EQ(Lines(), QStringList({"první", "jinak"}));
    text->Edit();
    text->SetTextChanged(); // the same text, written again on request
    ASSERT_TRUE(text->Update());
    EXPECT_EQ(Lines(), QStringList({"první", "druhý"}));
}

TEST_P(ZyrRecordsetTxtTest, TheMastersSaveWritesTheTextWithTheMastersKey)
{
    CRsDokumenty rs(&ZyrDb());
    rs.InitializeWithoutLookups();
    rs.SetKeyFilter(1);
    ASSERT_TRUE(rs.Open());
    rs.AddNew();
    // AddNew on the master must also empty the child, or the new document would start with the
    // text of the one before.
    EXPECT_TRUE(rs.m_pText->m_strText.isEmpty());
    rs.m_strNazDokumenty = QStringLiteral("Nový plán");
    rs.m_pText->m_strText = QStringLiteral("úvod\r\nzávěr");
    ASSERT_TRUE(rs.Update());
    EXPECT_EQ(rs.m_nDokumenty, 2);
    EXPECT_EQ(Rows(QStringLiteral("SELECT nDokumenty, TextRadku FROM DokRadky ORDER BY nDokRadky")),
              QStringList({"2|úvod", "2|závěr"}));

    // An edit of the master takes its text along; the text reads back when the master moves there.
    rs.SetKeyFilter(2);
    ASSERT_TRUE(rs.Requery());
    EXPECT_EQ(rs.m_pText->m_strText, QStringLiteral("úvod\r\nzávěr"));
    rs.Edit();
    rs.m_pText->m_strText = QStringLiteral("jen závěr");
    ASSERT_TRUE(rs.Update());
    // There is no WHERE here, so a line left over from the old text, of whatever document, would
    // show as an extra row.
    EXPECT_EQ(Rows(QStringLiteral("SELECT nDokumenty, TextRadku FROM DokRadky")), QStringList({"2|jen závěr"}));
}

TEST_P(ZyrRecordsetTxtTest, ALineTheDatabaseRefusesLeavesTheOldTextAndIsReported)
{
    std::unique_ptr<CRsDokRadky> text = OpenText(ZyrDb());
    text->Edit();
    text->m_strText = QStringLiteral("starý");
    ASSERT_TRUE(text->Update());
    text->Edit();
    text->m_strText = QStringLiteral("dobrý\r\nzlý");
    // The first line passes the table's CHECK and the second breaks it. The save must therefore
    // fail as a whole, with "starý" still stored and "dobrý" not.
    EXPECT_THROW(text->Update(), CDBException);
    // The recordset stays in its edit after the exception, so the text can be corrected and saved
    // again.
    EXPECT_TRUE(text->IsEditing());
    EXPECT_EQ(Lines(), QStringList({"starý"}));
    EXPECT_FALSE(ZyrDb().InTransaction());

    // Inside the caller's transaction the lines go with it, through the caller's connection.
    std::unique_ptr<CZyrDatabase> command = OtherConnection();
    std::unique_ptr<CRsDokRadky> commandText = OpenText(*command);
    ASSERT_TRUE(command->BeginTrans());
    commandText->Edit();
    commandText->m_strText = QStringLiteral("v transakci");
    ASSERT_TRUE(commandText->Update());
    // Update found a transaction already open and must leave its end to the caller. Lines() reads
    // through the fixture's own connection, so it sees the new line only after a commit.
    EXPECT_TRUE(command->InTransaction());
    EXPECT_EQ(Lines(), QStringList({"starý"})); // not committed yet
    ASSERT_TRUE(command->Rollback());
    EXPECT_EQ(Lines(), QStringList({"starý"}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrRecordsetTxtTest);

} // namespace ZYR_UNITY_ID
} // namespace
