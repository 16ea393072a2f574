/*
 * Checks the Nst file rows against a database: numbering and default names per kind, unique names,
 * refusal by extension and size, storing through the interface, and deletion together with the
 * Soub row. The fixture adds a temporary folder to the base class's helpers for saving and reading
 * rows, and a small command gives the store a transaction to run in. The tests compare the whole
 * content of Nst, so they need to start with that table empty.
 */
#include "exchange/update/QelUpdateFileStore.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/data/transaction/ZyrTransactionDelete.h"
#include "product/core/RsSoub.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "stock/reserves/NstUpdateFileStore.h"
#include "stock/reserves/RsNst.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Stores one file through the interface inside a command, as the sending commands do.
class CStoreCommand : public CZyrTransaction
{
public:
    CStoreCommand(QString path, QString node) : m_strPath(std::move(path)), m_strNode(std::move(node)) {}
    bool IsSilent() const override { return true; }

protected:
    bool Exec() override
    {
        // Exec reports success whenever Store comes back, so a refusal has to reach the command by
        // some other way than this result; the oversized-file test relies on that when it expects
        // Execute to be false.
        m_store.Store(*this, m_strPath, m_strNode, u"Plány výdejů"_s);
        return true;
    }

private:
    CNstUpdateFileStore m_store;
    QString m_strPath;
    QString m_strNode;
};

class NstRegisterTest : public RegisterRecordsetTest
{
protected:
    // Gives the path of a file holding the given bytes, lengthened when size is larger and never
    // shortened. Size 10 without bytes makes a ten-byte file, while size 4 with "abcd" leaves just
    // those four. The checks are EXPECT, since gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    QString WriteFile(const QString& name, qint64 size, const QByteArray& bytes = {})
    {
        const QString path = m_folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // A file as large as the limit is sparse: its size is what is checked, its bytes are never read.
        if (size > bytes.size()) {
            EXPECT_TRUE(file.resize(size));
        }
        return path;
    }

    // A member of the fixture, so the files stay for the whole test and are removed with the
    // folder when the fixture is destroyed.
    QTemporaryDir m_folder;
};

// Each kind numbers its files of the node on its own, and a nameless file is named after its number.
TEST_P(NstRegisterTest, AFileSavedEmptyIsNumberedWithinItsKindAndNamedAfterItsNumber)
{
    // Two archive files take 00001 and 00002; the update file saved after them starts again at
    // 00001, because its KodNst differs.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Save<CRsNstArchiv>([](CRsNstArchiv&) {})) << m_strError.toStdString();
    ASSERT_TRUE(Save<CRsNstUpdate>([](CRsNstUpdate&) {})) << m_strError.toStdString();
    EXPECT_EQ(
        Rows(u"SELECT KodNst, IdeNst, NazNst, TypNst, nUzlu FROM Nst ORDER BY KodNst, IdeNst"_s),
        (QStringList{u"0|00001|Soubor 00001|1|1"_s, u"0|00002|Soubor 00002|1|1"_s, u"1|00001|Soubor 00001|1|1"_s}));

    // The direction's text as the list shows it, from the fetched direction.
    CRsNstArchiv archive;
    archive.InitializeWithoutLookups();
    archive.SetMultiFetch(10, u"IdeNst,Nst.TypNst"_s);
    archive.SetSort(u"IdeNst"_s);
    EXPECT_EQ(ListRows(archive, {u"IdeNst"_s, u"varTyp"_s}), (QStringList{u"00001|Pro ochr."_s, u"00002|Pro ochr."_s}));
    // A record read whole shows it too.
    CRsNstArchiv record;
    record.Initialize();
    record.m_pSoub->SetUsed();
    ASSERT_TRUE(record.Open());
    // The recordset is opened without a filter or a sort, so either archive row may come first;
    // both have the same direction, and the check holds for each.
    ASSERT_FALSE(record.IsEOF());
    EXPECT_EQ(record.m_varTyp, u"Pro ochr."_s) << record.GetFetchColumnIndex(u"Nst.TypNst"_s) << " "
                                               << record.GetFieldTextByName(u"Nst.TypNst"_s, true, true).toStdString();
    record.Close();
    // The common class reads both kinds, so the two archive files and the one update file make
    // three rows.
    CRsNst both;
    both.InitializeWithoutLookups();
    both.SetMultiFetch(10, u"IdeNst"_s);
    EXPECT_EQ(ListRows(both, {u"IdeNst"_s}).size(), 3);

    // A name is once per node and kind.
    EXPECT_FALSE(Save<CRsNstArchiv>([](CRsNstArchiv& file) { file.m_strNazNst = u"soubor 00001"_s; }));
    // So far only an archive file is called Soubor 00002, so an update file may take the name. The
    // save refused just above differed from its taken name in case alone, which shows that case
    // does not count.
    EXPECT_TRUE(Save<CRsNstUpdate>([](CRsNstUpdate& file) { file.m_strNazNst = u"Soubor 00002"_s; }))
        << m_strError.toStdString();
}

TEST_P(NstRegisterTest, AFileIsRefusedByItsExtensionAndByItsSizeInWholeKilobytes)
{
    // Sizes are compared in kilobytes rounded down: 1024000 * 1024 + 1023 bytes still count as
    // 1024000 KB and pass, and one byte more makes 1024001 KB and is refused. The extension check
    // ignores case and also accepts nstx, but refuses xml and a name without an extension.
    const struct
    {
        const char* name;
        qint64 size;
        QString refusal;
    } cases[] = {
        {"a.nst", 1024000LL * 1024 + 1023, QString()},
        {"b.NST", 10, QString()},
        {"c.nstx", 10, QString()},
        {"d.nst", 1024001LL * 1024, u"je větší než je maximálně povoleno!\n(max: 1024000 KB, je: 1024001 KB)"_s},
        {"e.xml", 10, u"nemá příponu 'nst' !"_s},
        {"f", 10, u"nemá příponu 'nst' !"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteFile(QString::fromLatin1(c.name), c.size);
        // Both checks give an empty text when they have no objection, so joining them shows at
        // once that the right one spoke and the other stayed silent; each refused case breaks just
        // one rule.
        const QString refusal = CRsNst::FileExtensionError(path) + CRsNst::FileSizeError(path);
        const QString expected = c.refusal.isEmpty() ? QString() : u"Soubor dokumentu '"_s + path + u"' "_s + c.refusal;
        EXPECT_EQ(refusal, expected);
    }
}

TEST_P(NstRegisterTest, TheInterfaceStoresAnUpdateFileMarkedForTheNodeAndRefusesOneTooLarge)
{
    const QByteArray bytes(3 * 1024, 'x');
    const QString path = WriteFile(u"UV_12U_2026_12_31_20_00_00.nst"_s, bytes.size(), bytes);
    CStoreCommand store(path, u"{cizi}"_s);
    ASSERT_TRUE(store.Execute()) << store.GetErrorText().toStdString();
    // The node given to the command is expected in GidUzlu and the text passed by Exec in PoznNst.
    // The file keeps its own name here, since only a nameless one is named after its number.
    EXPECT_EQ(Rows(u"SELECT KodNst, IdeNst, NazNst, GidUzlu, JeProAkt, PoznNst, TypNst FROM Nst"_s),
              QStringList{u"1|00001|UV_12U_2026_12_31_20_00_00.nst|{cizi}|A|Plány výdejů|1"_s});
    CRsNstUpdate stored;
    stored.Initialize();
    // The content is held in Soub, so that lookup is marked as used before Open; the checks below
    // read through it.
    stored.m_pSoub->SetUsed();
    ASSERT_TRUE(stored.Open());
    ASSERT_FALSE(stored.IsEOF());
    EXPECT_EQ(stored.m_pSoub->m_DataSoub.GetData(), bytes);
    EXPECT_EQ(stored.m_pSoub->m_nDelkaSoub, 3 * 1024);
    EXPECT_EQ(stored.m_pSoub->m_strExtSoub, u"nst"_s);
    stored.Close();
    EXPECT_FALSE(QFile::exists(path)) << "the temporary file goes once stored";

    const QString large = WriteFile(u"UV_XXX.nst"_s, 1024001LL * 1024);
    CStoreCommand refused(large, u"{cizi}"_s);
    EXPECT_FALSE(refused.Execute());
    EXPECT_TRUE(refused.GetErrorText().contains(u"(max: 1024000 KB, je: 1024001 KB)"_s))
        << refused.GetErrorText().toStdString();
    // The counts of one are the rows of the first file, so the refused file has left neither an
    // Nst row nor a Soub row behind.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Nst"_s), QStringList{u"1"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Soub"_s), QStringList{u"1"_s});
}

// Deleting a file's row takes its stored file along.
TEST_P(NstRegisterTest, TheStoredFileGoesWithItsRow)
{
    const QString path = WriteFile(u"x.nst"_s, 4, "abcd");
    CStoreCommand store(path, u"{cizi}"_s);
    ASSERT_TRUE(store.Execute()) << store.GetErrorText().toStdString();
    // The delete is given the common class and the key of the only row. Had nothing been stored,
    // value(0) would be an empty text and the key 0.
    CZyrTransactionDelete remove(ZyrRecordsetClassOf<CRsNst>(), Rows(u"SELECT nNst FROM Nst"_s).value(0).toLong());
    EXPECT_TRUE(remove.Execute()) << remove.GetErrorText().toStdString();
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Nst"_s), QStringList{u"0"_s});
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM Soub"_s), QStringList{u"0"_s});
}

// A TEST_P body runs only for the parameters it is instantiated with, so without this line none of
// the tests above would run.
ZYR_INSTANTIATE_DATABASE_TESTS(NstRegisterTest);

} // namespace ZYR_UNITY_ID
} // namespace
