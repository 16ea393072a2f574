/*
 * Checks how pdf files are stored with, shown from and removed from a stock document by
 * CStockPdfCommands. Each test builds its commands with a size limit and a file name prefix, runs
 * them on a CRsSoub record and compares the record, the recorded message texts and the recorded
 * links. The fixture swaps the link opener for one that only collects, so no viewer starts, and
 * puts it back before the base class tears down.
 */
#include "stock/records/view/StockPdfCommands.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrFolders.h"
#include "product/core/RsSoub.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "registers/contracts/view/SmlouvyPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Begins with the %PDF- signature of the format; Show refuses content that lacks it, as "MZ\x90"
// below demonstrates.
const QByteArray kPdf("%PDF-1.4 prijemka");

class StockPdfCommandsTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Answers true as though the link had been opened, so Show takes its path of success while
        // the link lands in m_urls.
        QelSetUrlOpener([this](const QUrl& url) {
            m_urls << url;
            return true;
        });
    }
    void TearDown() override
    {
        // The installed function holds a pointer to this fixture and must not outlive it.
        QelSetUrlOpener({});
        EntityBaseTest::TearDown();
    }
    // Sets the length with resize instead of writing content, which keeps files of 16 MB cheap.
    // The checks are EXPECT because a fatal assertion needs a function that returns void. The file
    // is closed when the method returns, before Store reads it.
    QString WriteFile(const QString& name, qint64 size)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(size));
        return path;
    }

    QTemporaryDir m_dir;
    QList<QUrl> m_urls;
};

TEST_P(StockPdfCommandsTest, AFileIsStoredUpToTheFormsLimitAndOnlyWithAPdfExtension)
{
    const QString tooLarge = u"' je větší než je maximálně povoleno!\n(max: %1 KB, je: %2 KB)"_s;
    // Sizes are compared in whole kilobytes, rounded down. With the limit 4096, 4195327 bytes are
    // 4096 KB and pass, while one byte more makes 4097 KB and is refused. In the same way 16777216
    // bytes are exactly 16384 KB. The extension passes in capitals too, and without a limit it is
    // still checked.
    const struct
    {
        long long limitKb;
        QString name;
        qint64 size;
        QString warning; // empty: stored
    } cases[] = {
        {kQelMaxPdfKb, u"sken.pdf"_s, 16777216, QString()},
        {kQelMaxPdfKb, u"sken.pdf"_s, 16778240, tooLarge.arg(16384).arg(16385)},
        {4096, u"sken.PDF"_s, 4195327, QString()},
        {4096, u"sken.pdf"_s, 4195328, tooLarge.arg(4096).arg(4097)},
        {kQelNoPdfLimit, u"sken.pdf"_s, 16778240, QString()},
        {kQelNoPdfLimit, u"sken.txt"_s, 10, u"' nemá příponu 'pdf' !"_s},
    };
    CZkouskyForm* form = OpenForm(u"nZkousky = 1"_s);
    ASSERT_NE(form, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.limitKb << " KB, " << c.size << " B");
        const QString path = WriteFile(c.name, c.size);
        CRsSoub file(&ZyrDb());
        m_boxes.m_texts.clear();
        CStockPdfCommands(c.limitKb, u"Prijemka "_s).Store(*form, &file, path, u"Soubor dokumentu"_s);
        if (c.warning.isEmpty()) {
            EXPECT_EQ(m_boxes.m_texts, QStringList{});
            EXPECT_EQ(file.m_DataSoub.GetLength(), c.size);
        } else {
            // The warnings in the table start with the quote that closes the path, so caption,
            // path and warning together make the whole message.
            EXPECT_EQ(m_boxes.m_texts, QStringList{u"Soubor dokumentu '"_s + path + c.warning});
            EXPECT_FALSE(file.HasFileData());
        }
        QFile::remove(path);
    }
}

TEST_P(StockPdfCommandsTest, AStoredPdfOpensFromThePrivateTemporaryFolderUnderANameOfItsOwn)
{
    // Characters of the identifier that do not suit a file name become underscores, P-7/2026
    // giving P_7_2026. An extension that is empty or contains path characters is replaced by pdf,
    // while pdf2 is kept as it stands.
    const struct
    {
        QString extension;
        QString fileName;
    } cases[] = {
        {u"pdf"_s, u"Prijemka P_7_2026.pdf"_s},
        {u"x/../y"_s, u"Prijemka P_7_2026.pdf"_s},
        {QString(), u"Prijemka P_7_2026.pdf"_s},
        {u"pdf2"_s, u"Prijemka P_7_2026.pdf2"_s},
    };
    const CStockPdfCommands commands(kQelMaxPdfKb, u"Prijemka "_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension.toStdString());
        m_urls.clear();
        m_boxes.m_texts.clear();
        CRsSoub file;
        file.m_strExtSoub = c.extension;
        file.m_DataSoub.SetData(kPdf);
        commands.Show(&file, u"P-7/2026"_s);
        // The first link is read right below, so a missing one has to stop the test here.
        ASSERT_EQ(m_urls.size(), 1) << m_boxes.m_texts.join(u'|').toStdString();
        const QFileInfo opened(m_urls[0].toLocalFile());
        EXPECT_EQ(opened.fileName(), c.fileName);
        EXPECT_EQ(opened.absoluteDir(), QDir(GetTempFolder()));
        QFile copy(opened.filePath());
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), kPdf);
    }

    // Content that is no pdf never reaches the viewer, and nothing is shown without content.
    m_urls.clear();
    CRsSoub other;
    other.m_DataSoub.SetData("MZ\x90");
    commands.Show(&other, u"P-8"_s);
    CRsSoub empty;
    commands.Show(&empty, u"P-9"_s);
    EXPECT_TRUE(m_urls.isEmpty());
    // The one message belongs to the content that is no pdf; the empty record passes without a
    // word.
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"Uložený soubor není pdf dokument !"_s});
}

TEST_P(StockPdfCommandsTest, RemovingAsksWithTheIdentifierAndOnYesDropsThePdfAndTheReference)
{
    CZkouskyForm* form = OpenForm(u"nZkousky = 1"_s);
    ASSERT_NE(form, nullptr);
    const CStockPdfCommands commands(4096, u"Vydejka "_s);
    // The answer No comes with the same content and key as Yes, which shows that the question
    // alone changes nothing.
    for (const EZyrAnswer answer : {EZyrAnswer::No, EZyrAnswer::Yes}) {
        const bool yes = answer == EZyrAnswer::Yes;
        SCOPED_TRACE(yes ? "yes" : "no");
        CRsSoub file(&ZyrDb());
        file.m_DataSoub.SetData(kPdf);
        long key = 5;
        m_boxes.m_texts.clear();
        m_boxes.m_answer = answer;
        commands.Remove(*form, &file, key, u"Přejete si opravdu odstranit pdf soubor z výdejky '"_s, u"V-3"_s);
        EXPECT_EQ(m_boxes.m_texts, QStringList{u"Přejete si opravdu odstranit pdf soubor z výdejky 'V-3' ?"_s});
        EXPECT_EQ(file.HasFileData(), !yes);
        // The caller's key is changed in place: 5 stays after No and becomes the pseudo null after
        // Yes, so the document no longer points to the file.
        EXPECT_EQ(key, yes ? kPseudoNullLong : 5);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockPdfCommandsTest);

} // namespace ZYR_UNITY_ID
} // namespace
