#include "framework/data/errors/ZyrFailureText.h"

#include "framework/data/ZyrStrings.h"
#include "framework/data/errors/ZyrMessageService.h"
#include "framework/data/testkit/CapturedStandardError.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <QFile>
#include <cstdio>
#include <unistd.h>

namespace {
namespace ZYR_UNITY_ID {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// The user reads the program's sentence first; the internal trail and the libraries' English go
// behind it, and a library text of a known kind brings the program's sentence for it.
TEST(ZyrFailureText, TheProgramsSentenceLeadsAndTheTrailAndLibraryTextsAreTheDetail)
{
    struct Case
    {
        const char* title;
        QString text;
        QString lead;
        QString detail;
    };
    const QString damaged =
        QStringLiteral("Soubor je poškozený nebo neúplný, jeho komprimovaný obsah nelze rozbalit !");
    const std::vector<Case> cases = {
        {"a trail around a cut file",
         QStringLiteral("Chyba v importu dat:\n[CTrWizPren::DoImportZyr()]:\n[CZyrXmlImport::Import()]:\n"
                        "[CZyrXmlImport::ReadNst()]:\n[CZyrNstFile::NstToXml()]: (CryptoPP::Exception e)\n"
                        "Inflator: unexpected end of compressed block"),
         QStringLiteral("Chyba v importu dat:\n") + damaged,
         QStringLiteral("[CTrWizPren::DoImportZyr()]:\n[CZyrXmlImport::Import()]:\n[CZyrXmlImport::ReadNst()]:\n"
                        "[CZyrNstFile::NstToXml()]: (CryptoPP::Exception e)\n"
                        "Inflator: unexpected end of compressed block")},
        {"a file that is no gzip stream", QStringLiteral("[CZyrNstFile::NstToXml()]:\nGunzip: header decoding error"),
         damaged, QStringLiteral("[CZyrNstFile::NstToXml()]:\nGunzip: header decoding error")},
        {"a full disk under a library",
         QStringLiteral("Chyba v exportu dat:\n[CTrWizPren::DoExportZyr()]:\nFileSink: error writing file"),
         QStringLiteral("Chyba v exportu dat:\nSoubor se nepodařilo zapsat, na disku není dost místa nebo do "
                        "složky nelze zapisovat !"),
         QStringLiteral("[CTrWizPren::DoExportZyr()]:\nFileSink: error writing file")},
        {"a locked embedded file",
         QStringLiteral("[CZyrImportRecordset::Update()]: (CDBException* e)\n[SQLite]database is locked"),
         ZyrLoadString(kStrDatabaseBusy),
         QStringLiteral("[CZyrImportRecordset::Update()]: (CDBException* e)\n[SQLite]database is locked")},
        {"the lock after the busy wait at the start of a command",
         QStringLiteral("[CZyrTransaction::BeginScope]:\n[SQLite]database is locked"), ZyrLoadString(kStrDatabaseBusy),
         QStringLiteral("[CZyrTransaction::BeginScope]:\n[SQLite]database is locked")},
        {"a full disk at the commit", QStringLiteral("[CZyrTransaction::EndScope]:\n[SQLite]database or disk is full"),
         QStringLiteral("Databázi nelze zapsat, na disku není dost místa !"),
         QStringLiteral("[CZyrTransaction::EndScope]:\n[SQLite]database or disk is full")},
        {"a full disk of the server",
         QStringLiteral("[CZyrTransaction::EndScope]:\nERROR: could not extend file \"base/5/16384\": No space left on "
                        "device"),
         QStringLiteral("Databázi nelze zapsat, na disku není dost místa !"),
         QStringLiteral("[CZyrTransaction::EndScope]:\nERROR: could not extend file \"base/5/16384\": No space left on "
                        "device")},
        {"a refused reference of the embedded file",
         QStringLiteral("[CRsMapObjekt::Delete()]:\n[SQLite]FOREIGN KEY constraint failed"),
         ZyrLoadString(kStrReferenceBroken),
         QStringLiteral("[CRsMapObjekt::Delete()]:\n[SQLite]FOREIGN KEY constraint failed")},
        {"a duplicate on the server",
         QStringLiteral("[CZyrImportRecordset::Update()]: (CDBException* e)\nERROR: duplicate key value violates "
                        "unique constraint \"osoby_pkey\""),
         ZyrLoadString(kStrDuplicateKey),
         QStringLiteral("[CZyrImportRecordset::Update()]: (CDBException* e)\nERROR: duplicate key value violates "
                        "unique constraint \"osoby_pkey\"")},
        {"a server's text over two lines, of no known kind",
         QStringLiteral("[CZyrRecordset::Update()]: (CDBException* e)\nERROR: column \"x\" does not exist;\n"
                        "Error while executing the query"),
         QString(),
         QStringLiteral("[CZyrRecordset::Update()]: (CDBException* e)\nERROR: column \"x\" does not exist;\n"
                        "Error while executing the query")},
        {"the program's lines keep their blank lines and blanks, wherever the trail stands",
         QStringLiteral("Chyba v FTP přenosu:\n[CTrWizFtpClient::Exec()]:\nChyba přihlášení.\n\nProxy host: \n"
                        " odkazují na data\n"),
         QStringLiteral("Chyba v FTP přenosu:\nChyba přihlášení.\n\nProxy host: \n odkazují na data"),
         QStringLiteral("[CTrWizFtpClient::Exec()]:")},
        {"the program's own sentences alone stay as they are",
         QStringLiteral("Záznam nelze uložit !\nPole: Jméno je povinné."),
         QStringLiteral("Záznam nelze uložit !\nPole: Jméno je povinné."), QString()},
        {"a trail without any sentence", QStringLiteral("[CZyrX::Run()]:\n[CZyrY::Step()]:"), QString(),
         QStringLiteral("[CZyrX::Run()]:\n[CZyrY::Step()]:")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const CZyrFailureText failure = ZyrSplitFailure(c.text);
        EXPECT_EQ(failure.lead, c.lead);
        EXPECT_EQ(failure.detail, c.detail);
        const QString shown = ZyrFailureToShow(c.text);
        const QString lead = c.lead.isEmpty() ? QStringLiteral("Operace se nezdařila !") : c.lead;
        EXPECT_EQ(ZyrTextOf(shown), lead);
        EXPECT_EQ(ZyrDetailsOf(shown), c.detail);
    }
}

// On the command line the person who started the command reads the sentence; the log keeps the whole trail.
TEST(ZyrFailureText, ACommandLineFailurePutsItsSentenceOnStandardErrorAndItsTrailInTheLog)
{
    QTemporaryDir folder;
    CTestDataApp app(QString(), folder.filePath(QStringLiteral("QelZyr.log")));
    app.m_bCommandLine = true;
    const QString text = QStringLiteral("Chyba v importu dat:\n[CTrWizPren::DoImportZyr()]:\n"
                                        "[CZyrNstFile::NstToXml()]: (CryptoPP::Exception e)\n"
                                        "Gunzip: header decoding error");
    CCapturedStandardError captured(folder.filePath(QStringLiteral("stderr.txt")));
    app.ShowMessage(EZyrMessage::Error, text);
    app.ShowMessage(EZyrMessage::Information, QStringLiteral("Import dat byl úspěšně dokončen !"));
    EXPECT_EQ(captured.Text(), QStringLiteral("Chyba v importu dat:\nSoubor je poškozený nebo neúplný, jeho "
                                              "komprimovaný obsah nelze rozbalit !\n"));
    const QString log = QString::fromUtf8(Contents(app.LogPath()));
    EXPECT_TRUE(log.contains(text)) << log.toStdString();
    EXPECT_TRUE(app.m_messages.Texts().isEmpty());
}

} // namespace ZYR_UNITY_ID
} // namespace
