/*
 * Tests two parts of a stock document: the named persons and the texts kept in EvidDoc rows. For
 * persons it checks which number and document combinations collide. For texts it follows the bytes
 * through the copy buffer, through DuplicateRow, and through a lookup that saves the text together
 * with its owner. CRsTestDoklText plays the owner, and StoreText and TextOf write and read text
 * rows with recordsets of their own.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/operations/RsEvidDoc.h"
#include "stock/operations/RsEvidDoklOsoby.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A row that keeps its text in EvidDoc as a stock document does; the documents sit in a module
// that does not keep theirs yet, so a table of the test stands in.
class CRsTestDoklText : public CZyrDynCreate<CRsTestDoklText, CRsBase>
{
public:
    explicit CRsTestDoklText(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"DoklText"_s);
        SetGenerateKey();
        AddKeyColumn(u"nDoklText"_s, &m_nDoklText);
        AddGuidColumn(u"gDoklText"_s, &m_gDoklText);
        AddColumn(u"nEvidDocText"_s, &m_nEvidDocText);
        // The lookup is tied to m_nEvidDocText, the column through which a saved row refers to its
        // text.
        m_pText = AddLookup(&m_nEvidDocText, u"nEvidDocText"_s, std::make_unique<CRsEvidDoc>(pDatabase));
    }
    long m_nDoklText = 0;
    QString m_gDoklText;
    long m_nEvidDocText = 0;
    CZyrLookup<CRsEvidDoc> m_pText;
};

// A request (80) with one named person.
class StockDocumentPartsTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The table belongs to the test and must exist before CRsTestDoklText is opened.
        CreateTable(CRsTestDoklText(&ZyrDb()));
        Exec(u"INSERT INTO EvidDokl (nEvidDokl, gEvidDokl, nUzlu, KodEvidDokl) VALUES "
             "(80, 'G-ED-80', 1, 4), (81, 'G-ED-81', 1, 4)"_s);
        Exec(u"INSERT INTO EvidDoklOsoby (nEvidDoklOsoby, gEvidDoklOsoby, nUzlu, nEvidDokl, NazOsoby, IdeOsoby) "
             "VALUES (90, 'G-EO-90', 1, 80, 'Jan Novák', '1001')"_s);
    }
    // Compares the message up to its first '%', since the text after that holds a placeholder
    // which the shown message has filled in.
    bool IsDuplicate() const { return m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)); }
    // The key of a new text row holding the bytes.
    long StoreText(const QByteArray& bytes)
    {
        CRsEvidDoc texts;
        texts.SetEmptyFilter();
        EXPECT_TRUE(texts.Open());
        texts.AddNew();
        texts.m_DataDoc.SetData(bytes);
        EXPECT_TRUE(texts.Update());
        return texts.GetKey();
    }
    QByteArray TextOf(long key)
    {
        CRsEvidDoc texts;
        texts.SetKeyFilter(key);
        EXPECT_TRUE(texts.Open() && !texts.IsEOF());
        // EXPECT_TRUE does not end the function, so the end of the rows is checked again before
        // the field is read.
        return texts.IsEOF() ? QByteArray() : texts.m_DataDoc.GetData();
    }
};

TEST_P(StockDocumentPartsTest, APersonStandsOnceOnADocumentAndTwoWithoutNumberCollide)
{
    const struct
    {
        const char* what;
        long document;
        QString number;
        // The cases build on each other: saved rows stay, so the first person without a number has
        // to come before the second, which collides with it. Number 1001 on document 80 comes from
        // the set-up.
        bool saved;
    } cases[] = {
        {"the same number on the same document", 80, u"1001"_s, false},
        {"the same number on another document", 81, u"1001"_s, true},
        {"another number", 80, u"1002"_s, true},
        {"the first person without a number", 80, QString(), true},
        {"a second person without a number", 80, QString(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QList<long> before = Keys(u"SELECT nEvidDoklOsoby FROM EvidDoklOsoby"_s);
        EXPECT_EQ(Save<CRsEvidDoklOsoby>([&](CRsEvidDoklOsoby& person) {
                      person.m_nEvidDokl = c.document;
                      person.m_strNazOsoby = u"Eva Dvořáková"_s;
                      person.m_strIdeOsoby = c.number;
                  }),
                  c.saved)
            << m_strError.toStdString();
        EXPECT_EQ(IsDuplicate(), !c.saved) << m_strError.toStdString();
        // A refused person must leave no row behind, and a saved one adds exactly one.
        EXPECT_EQ(Keys(u"SELECT nEvidDoklOsoby FROM EvidDoklOsoby"_s).size(), before.size() + (c.saved ? 1 : 0));
    }
}

TEST_P(StockDocumentPartsTest, TheCopyBufferCarriesATextIntoANewRowAndStaysEmptyForNone)
{
    CRsEvidDoc texts;
    texts.SetEmptyFilter();
    ASSERT_TRUE(texts.Open());
    texts.AddNew();
    // Copying before any text is set covers the empty case: the buffer has neither length nor
    // block.
    texts.CopyLongBinaryData();
    EXPECT_EQ(texts.GetDataCopy().GetLength(), 0);
    EXPECT_FALSE(texts.GetDataCopy().HasBlock());
    const QByteArray rtf("{\\rtf1 P\\'f8evzato \\b bez v\\'fdhrad\\b0}");
    texts.m_DataDoc.SetData(rtf);
    texts.CopyLongBinaryData();
    EXPECT_EQ(texts.GetDataCopy().GetData(), rtf);
    // Empties the field, so that the bytes compared below can only come from the buffer.
    texts.m_DataDoc.Free();
    texts.RestoreDataCopy();
    EXPECT_EQ(texts.m_DataDoc.GetData(), rtf);
    // Restoring hands the text back and leaves the buffer empty.
    EXPECT_EQ(texts.GetDataCopy().GetLength(), 0);
    texts.CancelUpdate();
}

TEST_P(StockDocumentPartsTest, DuplicatingATextGivesANewRowWithItsBytesAndNoneForAMissingRow)
{
    const QByteArray rtf("{\\rtf1 Předávací text}");
    const long stored = StoreText(rtf);
    CRsEvidDoc texts;
    const long copy = texts.DuplicateRow(stored);
    ASSERT_TRUE(ZyrIsSetKey(copy));
    EXPECT_NE(copy, stored);
    EXPECT_EQ(TextOf(copy), rtf);
    EXPECT_EQ(TextOf(stored), rtf);
    EXPECT_EQ(Keys(u"SELECT nEvidDoc FROM EvidDoc"_s).size(), 2);
    // The sum is larger than either existing key, so no row has it; the call returns the null key
    // and the count stays at 2.
    EXPECT_EQ(CRsEvidDoc().DuplicateRow(stored + copy + 1000), kPseudoNullLong);
    EXPECT_EQ(Keys(u"SELECT nEvidDoc FROM EvidDoc"_s).size(), 2);
}

TEST_P(StockDocumentPartsTest, ADocumentsTextIsSavedWithItAndAnEmptyOneNotAtAll)
{
    const QByteArray rtf("{\\rtf1 Podm\\'ednky p\\'f8evzet\\'ed}");
    // The empty text must come first, because its check expects EvidDoc to hold no row at all.
    for (const QByteArray& text : {QByteArray(), rtf}) {
        SCOPED_TRACE(text.isEmpty() ? "empty" : "with a text");
        CRsTestDoklText document;
        document.Initialize();
        // Marked as used before the unused lookups are removed; otherwise the text would not be
        // saved with the document.
        document.m_pText->SetUsed();
        document.RemoveUnusedLookups();
        ASSERT_TRUE(document.Open());
        document.AddNew();
        document.m_pText->m_DataDoc.SetData(text);
        ASSERT_TRUE(document.Update());
        // Reads the reference from the table itself, so the check does not depend on what the
        // recordset holds in memory.
        const QString reference =
            Rows(u"SELECT nEvidDocText FROM DoklText WHERE nDoklText = %1"_s.arg(document.GetKey())).value(0);
        if (text.isEmpty()) {
            EXPECT_EQ(reference, u"<NULL>"_s);
            EXPECT_EQ(Keys(u"SELECT nEvidDoc FROM EvidDoc"_s), QList<long>());
        } else {
            // Stops here on a missing reference, whose text toLong would turn into key 0.
            ASSERT_NE(reference, u"<NULL>"_s);
            EXPECT_EQ(TextOf(reference.toLong()), rtf);
        }
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockDocumentPartsTest);

} // namespace ZYR_UNITY_ID
} // namespace
