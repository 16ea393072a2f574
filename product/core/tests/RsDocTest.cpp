/*
 * Tests stored documents: their default name, type and version, their copying, the plain text of
 * their data, and how a master record saves or drops the document it refers to. The master is a
 * small test table whose lookup holds a CRsDoc, so saving the master also saves the document and
 * fills in the reference. Most tests run on the seeded product database, while the last fixture
 * creates bare tables to show what happens without the built-in type. Results are mostly read back
 * with plain SQL, apart from the recordset under test.
 */
#include "product/core/RsDoc.h"

#include "framework/platform/values/PseudoNull.h"
#include "product/core/RsTypy.h"
#include "product/core/testkit/ProductTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A register row with a rich-text description kept in Doc; the registers sit above the core, so a
// table of the test stands in for theirs.
class CRsTestPopis : public CZyrDynCreate<CRsTestPopis, CRsBase>
{
public:
    explicit CRsTestPopis(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"Popis"_s);
        SetGenerateKey();
        AddKeyColumn(u"nPopis"_s, &m_nPopis);
        AddGuidColumn(u"gPopis"_s, &m_gPopis);
        AddColumn(u"nDocPopis"_s, &m_nDocPopis);
        // Ties the document to nDocPopis: saving a row whose document has data stores the document
        // and puts its key in m_nDocPopis.
        m_pDoc = AddLookup(&m_nDocPopis, u"nDocPopis"_s, std::make_unique<CRsDoc>(pDatabase));
    }
    long m_nPopis = 0;
    QString m_gPopis;
    long m_nDocPopis = 0;
    CZyrLookup<CRsDoc> m_pDoc;
};

// The escapes 9e and e1 are the Windows-1250 bytes of "ž" and "á", so the plain text reads "Popis
// požáru".
const QByteArray kRtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Popis po\\'9e\\'e1ru\\par}";

class RsDocTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        SeededProductTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The fixture keeps the test's own context, which has to be told its node before rows are
        // saved.
        Product().TestCore().TestParam().m_nOwnNode = 1;
        CreateTable(CRsTestPopis(&ZyrDb()));
    }
    QStringList Doc(const QString& condition)
    {
        return Rows(u"SELECT NazDoc, gDoc, ExtDoc, IdeVerDoc, PorVerDoc, nTypuDoc FROM Doc WHERE "_s + condition);
    }
    // Saves a new described row; its key.
    long SaveDescribed(const QByteArray& data)
    {
        CRsTestPopis popis;
        popis.Initialize();
        // The lookup must be marked as used first, or RemoveUnusedLookups would drop the document
        // from the recordset.
        popis.m_pDoc->SetUsed();
        popis.RemoveUnusedLookups();
        EXPECT_TRUE(popis.Open());
        popis.AddNew();
        popis.m_pDoc->m_DataDoc.SetData(data);
        EXPECT_TRUE(popis.Update());
        // Relies on the row just saved having the highest generated key.
        return Rows(u"SELECT MAX(nPopis) FROM Popis"_s).value(0).toLong();
    }
    QString DocKeyOf(long popis)
    {
        return Rows(u"SELECT nDocPopis FROM Popis WHERE nPopis = %1"_s.arg(popis)).value(0);
    }
};

TEST_P(RsDocTest, ANamelessDocumentIsNamedAfterItsGuidAndEachSaveRaisesItsVersionOrder)
{
    CRsDoc doc;
    ASSERT_TRUE(doc.Open());
    doc.AddNew();
    doc.m_DataDoc.SetData(kRtf);
    ASSERT_TRUE(doc.Update());
    const QString systemType = QString::number(TypeKey(CRsDoc::kSystemDocumentsGuid));
    // A key of 0 would mean that the built-in type was not found, and the type comparison below
    // would prove nothing.
    ASSERT_NE(systemType, u"0"_s);
    QStringList rows = Doc(u"1=1"_s);
    ASSERT_EQ(rows.size(), 1);
    const QStringList first = rows[0].split(u'|');
    EXPECT_EQ(first[0], first[1]);
    EXPECT_FALSE(first[1].isEmpty());
    EXPECT_EQ(first.mid(2), (QStringList{u"rtf"_s, u"1.00"_s, u"1"_s, systemType}));

    // A version set by the user stays; the order counts on.
    doc.SetFilter(QString());
    ASSERT_TRUE(doc.Requery());
    // The order goes from 1 to 2 with this save and to 3 with the next, which changes no field and
    // still counts.
    doc.Edit();
    doc.m_strIdeVerDoc = u"2.10"_s;
    ASSERT_TRUE(doc.Update());
    doc.Edit();
    ASSERT_TRUE(doc.Update());
    EXPECT_EQ(Doc(u"1=1"_s), QStringList{first.mid(0, 3).join(u'|') + u"|2.10|3|"_s + systemType});
}

TEST_P(RsDocTest, ADescriptionEmptiedInItsMasterIsNotWrittenAndTheMasterLosesItsReference)
{
    // A master saved without a description gets none.
    const long bare = SaveDescribed(QByteArray());
    // The bare master must leave Doc empty as well, not just its own reference.
    EXPECT_EQ(DocKeyOf(bare), u"<NULL>"_s);
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Doc"_s), QStringList{u"0"_s});

    const long described = SaveDescribed(kRtf);
    const QString docKey = DocKeyOf(described);
    ASSERT_NE(docKey, u"<NULL>"_s);
    ASSERT_EQ(Doc(u"nDoc = "_s + docKey).size(), 1);

    CRsTestPopis popis;
    popis.Initialize();
    popis.m_pDoc->SetUsed();
    popis.RemoveUnusedLookups();
    popis.SetFilter(u"Popis.nPopis = %1"_s.arg(described));
    ASSERT_TRUE(popis.Open());
    ASSERT_EQ(popis.m_pDoc->m_DataDoc.GetData(), kRtf);
    popis.Edit();
    popis.m_pDoc->m_DataDoc.Free();
    // The result is not checked here; the test looks only at what the database holds afterwards.
    popis.Update();
    // Only the reference goes. The document row stays in Doc, and its order is still 1, where
    // another write would have made it 2.
    EXPECT_EQ(DocKeyOf(described), u"<NULL>"_s);
    // The document row was not written again.
    EXPECT_EQ(Rows(u"SELECT PorVerDoc FROM Doc WHERE nDoc = "_s + docKey), QStringList{u"1"_s});
}

TEST_P(RsDocTest, ACopiedDocumentGetsItsOwnGuidFirstVersionAndBytes)
{
    for (const QByteArray& data : {kRtf, QByteArray()}) {
        SCOPED_TRACE(data.isEmpty() ? "empty" : "rtf");
        // Leaves the source as the only other document, so the query by a different GUID below can
        // find just the copy.
        Exec(u"DELETE FROM Doc"_s);
        CRsDoc doc;
        ASSERT_TRUE(doc.Open());
        doc.AddNew();
        doc.m_strNazDoc = u"Zadání"_s;
        doc.m_strIdeVerDoc = u"3.00"_s;
        doc.m_DataDoc.SetData(data);
        ASSERT_TRUE(doc.Update());
        ASSERT_TRUE(doc.Requery());
        const QString source = doc.m_gDoc;

        // The bytes are set aside before AddNew leaves the source row and put back after the
        // copied values are loaded, so PrepareCopy sees a complete row.
        doc.SaveDataCopy();
        doc.AddNew();
        doc.LoadCopiedValues(false);
        doc.RestoreDataCopy();
        ASSERT_TRUE(doc.PrepareCopy());
        // A source without data must give a null field, not an empty value.
        EXPECT_EQ(doc.IsFieldNull(&doc.m_DataDoc), data.isEmpty());
        ASSERT_TRUE(doc.Update());

        const QStringList copy = Doc(u"gDoc <> '%1'"_s.arg(source)).value(0).split(u'|');
        // If no copy was stored, value(0) is an empty string that splits into one part, and the
        // test stops here before indexing further.
        ASSERT_EQ(copy.size(), 6);
        // The name "Zadání" and the version 3.00 of the source are not carried over: the copy is
        // named after its own GUID and starts at 1.00 with order 1.
        EXPECT_EQ(copy[0], copy[1]);
        EXPECT_EQ(copy.mid(2, 3), (QStringList{u"rtf"_s, u"1.00"_s, u"1"_s}));
        CRsDoc copied;
        copied.SetFilter(u"gDoc = '%1'"_s.arg(copy[1]));
        ASSERT_TRUE(copied.Open());
        EXPECT_EQ(copied.m_DataDoc.GetData(), data);
    }
}

TEST_P(RsDocTest, TheDataTextIsThePlainTextOfRtfAndOtherDataAsItStands)
{
    // The second text is split into two literals because the "e" after \xe8 would otherwise be
    // read as a further hexadecimal digit. Byte e8 is "č" in Windows-1250, so data that is not RTF
    // is decoded in that code page.
    const struct
    {
        QByteArray data;
        QString text;
    } cases[] = {
        {kRtf, u"Popis požáru"_s},
        {QByteArray("Po\xe8"
                    "et osob"),
         u"Počet osob"_s},
        {QByteArray(), QString()},
    };
    for (const auto& c : cases) {
        CRsDoc doc;
        // No table is opened: the text comes from the bytes held in the recordset.
        doc.m_DataDoc.SetData(c.data);
        EXPECT_EQ(doc.GetDataText(), c.text);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(RsDocTest);

// Without the built-in document type a new document has no type.
class RsDocBareTest : public ZyrDataTest
{
};

TEST_P(RsDocBareTest, ANewDocumentWithoutTheBuiltInTypeHasNone)
{
    // Both tables are created empty, so loading the type keys succeeds but finds no document type.
    // AddNew must then leave the type at 0 instead of failing.
    CreateTable(CRsTypy(&ZyrDb()));
    CreateTable(CRsDoc(&ZyrDb()));
    ASSERT_TRUE(ZyrDb().LoadTypeKeys());
    CRsDoc doc(&ZyrDb());
    ASSERT_TRUE(doc.Open());
    doc.AddNew();
    EXPECT_EQ(doc.m_nTypuDoc, 0);
}

ZYR_INSTANTIATE_DATABASE_TESTS(RsDocBareTest);

} // namespace ZYR_UNITY_ID
} // namespace
