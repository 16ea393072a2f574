/*
 * Tests stored files: loading from disk, version counting, copying with the record that owns them,
 * and removal. A test table with a CRsSoub lookup plays the owning record, so saving the record
 * stores the file and links it. Its PrepareCopy gives a copied record a file row of its own, with
 * the bytes carried over by SaveDataCopy and RestoreDataCopy. Files are written to a temporary
 * folder with a fixed content and time, which lets the tests compare exact lengths, bytes and
 * timestamps.
 */
#include "product/core/RsSoub.h"

#include "framework/data/transaction/ZyrCopyReferencedRow.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/testkit/ProductTestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A record that keeps one stored file and copies it with itself; the records that do so sit above
// the core, so a table of the test stands in for theirs.
class CRsTestPriloha : public CZyrDynCreate<CRsTestPriloha, CRsBase>
{
public:
    explicit CRsTestPriloha(CZyrDatabase* pDatabase = nullptr) : CZyrDynCreate(pDatabase)
    {
        SetDefaultSQL(u"Priloha"_s);
        SetGenerateKey();
        AddKeyColumn(u"nPriloha"_s, &m_nPriloha);
        AddGuidColumn(u"gPriloha"_s, &m_gPriloha);
        AddColumn(u"nSoub"_s, &m_nSoub);
        m_pSoub = AddLookup(&m_nSoub, u"nSoub"_s, std::make_unique<CRsSoub>(pDatabase));
    }
    // Runs while a record is being copied. Without it the copy would go on pointing at the
    // source's file row, and a change to one file would show in both records.
    bool PrepareCopy() override
    {
        if (!CRsBase::PrepareCopy())
            return false;
        // A separate recordset does the copying, so the record's own lookup is not moved. The two
        // callbacks carry the bytes from the source row to the new one.
        CRsSoub file(GetDatabase());
        file.InitializeWithoutLookups();
        return ZyrCopyReferencedRow(
            file, m_nSoub, [&] { file.SaveDataCopy(); }, [&] { file.RestoreDataCopy(); });
    }
    long m_nPriloha = 0;
    QString m_gPriloha;
    long m_nSoub = 0;
    CZyrLookup<CRsSoub> m_pSoub;
};

// The length is given because the content has a zero byte inside: 8 characters, the zero and 4
// more make 13. Without it the array would end at the zero with 8 bytes, and the test would not
// notice data cut off there.
const QByteArray kScan("%PDF-1.4\0sken", 13);
// The file's time carries milliseconds, which the stored time drops.
const QDateTime kModified(QDate(2026, 3, 14), QTime(10, 20, 30, 250));

class RsSoubTest : public SeededProductTest
{
protected:
    void SetUp() override
    {
        SeededProductTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Rows are saved in the test's own context, which does not know its node until it is set
        // here.
        Product().TestCore().TestParam().m_nOwnNode = 1;
        CreateTable(CRsTestPriloha(&ZyrDb()));
    }
    QString WriteFile(const QString& name, const QByteArray& bytes = kScan)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // The bytes must reach the disk before the time is set; a write left for the closing of
        // the file would replace the time with the current one.
        file.flush();
        EXPECT_TRUE(file.setFileTime(kModified, QFileDevice::FileModificationTime));
        return path;
    }
    // Opens the attachment of the record with its file for editing.
    void OpenAttached(CRsTestPriloha& record, long key)
    {
        record.Initialize();
        record.m_pSoub->SetUsed();
        record.RemoveUnusedLookups();
        record.SetKeyFilter(key);
        // A failure here ends only this helper, so the caller still continues with a record that
        // has no row.
        ASSERT_TRUE(record.Open() && !record.IsEOF());
    }
    // A new attachment that keeps the file loaded from the path; its key.
    long SaveAttached(const QString& path, bool takeName)
    {
        CRsTestPriloha record;
        record.Initialize();
        record.m_pSoub->SetUsed();
        record.RemoveUnusedLookups();
        EXPECT_TRUE(record.Open());
        record.AddNew();
        // The file is loaded into the lookup after AddNew, into the new row; the record's Update
        // then stores the file and the link together.
        EXPECT_TRUE(record.m_pSoub->LoadFile(path, takeName));
        EXPECT_TRUE(record.Update());
        return record.GetKey();
    }
    QStringList Files(const QString& condition = u"1=1"_s)
    {
        return Rows(
            u"SELECT NazSoub, gSoub, ExtSoub, IdeVerSoub, PorVerSoub, OsoOpenSoub, DelkaSoub FROM Soub WHERE "_s +
            condition + u" ORDER BY nSoub"_s);
    }

    QTemporaryDir m_dir;
};

TEST_P(RsSoubTest, ALoadedFileIsStoredWithItsLowerCaseExtensionGuidNameFirstVersionLengthAndTime)
{
    // The extension is what follows the last dot, in lower case: "zprava.v2.DOCX" gives the name
    // "zprava.v2" and "docx". A name without a dot gets "doc", and one that ends in a dot gets "."
    // alone.
    const struct
    {
        QString name;
        bool takeName;
        QString storedName; // empty: the GUID
        QString extension;
    } cases[] = {
        {u"SKEN.PDF"_s, false, QString(), u"pdf"_s},
        {u"sken"_s, false, QString(), u"doc"_s},
        {u"sken."_s, false, QString(), u"."_s},
        {u"zprava.v2.DOCX"_s, true, u"zprava.v2"_s, u"docx"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Records go before files, so that none is left pointing at a removed file. Emptying both
        // tables also lets each case expect exactly one row.
        Exec(u"DELETE FROM Priloha"_s);
        Exec(u"DELETE FROM Soub"_s);
        const long key = SaveAttached(WriteFile(c.name), c.takeName);
        const QStringList rows = Files();
        ASSERT_EQ(rows.size(), 1);
        const QStringList row = rows[0].split(u'|');
        EXPECT_FALSE(row[1].isEmpty());
        EXPECT_EQ(row[0], c.storedName.isEmpty() ? row[1] : c.storedName);
        // After the name and GUID come the extension, version, order, the user who has the file
        // open (nobody) and the length, 13 bytes of kScan.
        EXPECT_EQ(row.mid(2), (QStringList{c.extension, u"1.00"_s, u"1"_s, u"<NULL>"_s, u"13"_s}));
        EXPECT_EQ(
            Rows(
                u"SELECT COUNT(*) FROM Priloha JOIN Soub ON Soub.nSoub = Priloha.nSoub WHERE nPriloha = %1"_s.arg(key)),
            QStringList{u"1"_s});

        CRsTestPriloha record;
        OpenAttached(record, key);
        // The file's time was 10:20:30.250; the 250 milliseconds are gone.
        EXPECT_EQ(record.m_pSoub->m_DatModSoub, CZyrDateTime(2026, 3, 14, 10, 20, 30));
        EXPECT_EQ(record.m_pSoub->m_DataSoub.GetData(), kScan);
    }

    // Each further write of the file raises its counter; a version label given stays.
    CRsSoub file;
    // Only the file of the last case is left, so the unfiltered recordset stands on it.
    ASSERT_TRUE(file.Open() && !file.IsEOF());
    file.Edit();
    file.m_strIdeVerSoub = u"2.10"_s;
    ASSERT_TRUE(file.Update());
    file.Edit();
    ASSERT_TRUE(file.Update());
    // The order went from 1 to 2 with the label change and to 3 with the empty edit.
    EXPECT_EQ(Rows(u"SELECT IdeVerSoub, PorVerSoub FROM Soub"_s), QStringList{u"2.10|3"_s});
}

TEST_P(RsSoubTest, AFileThatCannotBeReadLeavesTheRowUnchanged)
{
    CRsSoub file;
    // The fields are filled by hand and nothing is opened. If LoadFile set the name or extension
    // before reading the file, the checks below would see it.
    file.m_strExtSoub = u"pdf"_s;
    file.m_DataSoub.SetData(kScan);
    EXPECT_FALSE(file.LoadFile(m_dir.filePath(u"chybi.pdf"_s), true));
    EXPECT_EQ(file.m_strExtSoub, u"pdf"_s);
    EXPECT_TRUE(file.m_strNazSoub.isEmpty());
    EXPECT_EQ(file.m_DataSoub.GetData(), kScan);
}

TEST_P(RsSoubTest, ACopiedRecordGetsItsOwnFileWithTheSameBytesAndAFreshNameAndVersion)
{
    const long source = SaveAttached(WriteFile(u"SKEN.PDF"_s), false);
    // Gives the source values that a fresh file never has, so any of them turning up in the copy
    // would show.
    Exec(u"UPDATE Soub SET NazSoub = 'Sken', IdeVerSoub = '3.00', PorVerSoub = 7, OsoOpenSoub = 'novak'"_s);

    CRsTestPriloha copy;
    // PrepareCopy is not called by hand here: the new file row must come from the recordset's own
    // way of copying.
    copy.SetCopyMode(false);
    copy.SetKeyFilter(source);
    copy.InitializeWithoutLookups();
    ASSERT_TRUE(copy.Open() && !copy.IsEOF());
    copy.AddNew();
    copy.LoadCopiedValues(false);
    // Besides a successful save, the test wants proof that a row was really written.
    ASSERT_TRUE(copy.Update() && copy.IsRowWritten());
    const long copied = copy.GetKey();
    ASSERT_NE(copied, source);

    const QStringList sourceFile = Files(u"nSoub = (SELECT nSoub FROM Priloha WHERE nPriloha = %1)"_s.arg(source));
    // Skips the name and GUID. The source must keep its version 3.00, order 7 and open mark after
    // being copied.
    EXPECT_EQ(sourceFile.value(0).section(u'|', 2), u"pdf|3.00|7|novak|13"_s);
    const QStringList copiedFile =
        Files(u"nSoub = (SELECT nSoub FROM Priloha WHERE nPriloha = %1)"_s.arg(copied)).value(0).split(u'|');
    ASSERT_EQ(copiedFile.size(), 7);
    // Part 1 is the GUID; equal values would mean that both records share one file row.
    EXPECT_NE(copiedFile[1], sourceFile.value(0).section(u'|', 1, 1));
    EXPECT_EQ(copiedFile[0], copiedFile[1]);
    EXPECT_EQ(copiedFile.mid(2), (QStringList{u"pdf"_s, u"1.00"_s, u"1"_s, u"<NULL>"_s, u"13"_s}));
    CRsTestPriloha record;
    OpenAttached(record, copied);
    EXPECT_EQ(record.m_pSoub->m_DataSoub.GetData(), kScan);
    // The modification time belongs to the content and is copied with it, unlike the name and
    // version.
    EXPECT_EQ(record.m_pSoub->m_DatModSoub, CZyrDateTime(2026, 3, 14, 10, 20, 30));
}

TEST_P(RsSoubTest, ThePrivateCopyIsPutBackOnceAndNothingAfterItIsFreed)
{
    const struct
    {
        const char* name;
        bool free;
        QByteArray restored;
    } cases[] = {
        {"kept", false, kScan},
        {"freed", true, QByteArray()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRsSoub file;
        ASSERT_TRUE(file.Open());
        file.AddNew();
        file.m_DataSoub.SetData(kScan);
        // The copy is held apart from the row, so it survives ClearFileData below.
        file.SaveDataCopy();
        if (c.free)
            file.FreeDataCopy();
        // Empties the row first, so whatever is found afterwards can only have come from the
        // restore.
        file.ClearFileData();
        file.RestoreDataCopy();
        EXPECT_EQ(file.m_DataSoub.GetData(), c.restored);
        EXPECT_EQ(file.IsFieldNull(&file.m_DataSoub), c.restored.isEmpty());
        // The copy went into the row: a second restore finds none.
        file.RestoreDataCopy();
        // A restore without a copy does not leave the row as it was: it makes the field null, even
        // in the first case, where kScan had just been put back.
        EXPECT_TRUE(file.IsFieldNull(&file.m_DataSoub));
    }
}

TEST_P(RsSoubTest, RemovingTheFileAndSavingTheRecordDropsTheLinkAndWritesNoFileRow)
{
    const long key = SaveAttached(WriteFile(u"SKEN.PDF"_s), false);
    CRsTestPriloha record;
    OpenAttached(record, key);
    record.Edit();
    record.m_pSoub->ClearFileData();
    // Clearing the data does not remove the link, so the reference is set to the pseudo null,
    // which is stored as NULL.
    record.m_nSoub = kPseudoNullLong;
    ASSERT_TRUE(record.Update());
    EXPECT_EQ(Rows(u"SELECT nSoub FROM Priloha"_s), QStringList{u"<NULL>"_s});
    // Zero rows means that the file saved at the start is gone too, and that the emptied lookup
    // was not stored as a new file.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Soub"_s), QStringList{u"0"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(RsSoubTest);

} // namespace ZYR_UNITY_ID
} // namespace
