/*
 * Tells what a transfer file contains by reading its header and leaving the import itself alone.
 * SetFileName decides between envelope and plain XML and reads an envelope's header at once; for
 * XML it only notes which companion files exist. ReadHeader then does the XML work: ReadXmlHeader
 * decrypts into a temporary file if needed, and SetXmlHeader parses the result into m_values. The
 * password and private key file must be set before ReadHeader when the XML is encrypted, and both
 * survive a change of file.
 */
#include "exchange/import/ZyrHeaderFile.h"

#include "exchange/crypto/ZyrCryptoError.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/util/ZyrProgressCallback.h"
#include "framework/util/ZyrXmlDocument.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

// The elements of "nstheader" in the writer's order, with the value each gives.
struct CHeaderElement
{
    const char* name;
    QString CZyrTransferHeader::*text;
};
// SetXmlHeader walks this table in step with the file, so the order here is part of the format: an
// element that is missing or out of place makes the read throw.
constexpr CHeaderElement kElements[] = {
    {.name = "datdavky", .text = &CZyrTransferHeader::batchTime},
    {.name = "emailuzlu", .text = &CZyrTransferHeader::nodeEmail},
    {.name = "gdavky", .text = &CZyrTransferHeader::batchGuid},
    {.name = "gtypupren", .text = &CZyrTransferHeader::profileGuid},
    {.name = "naztypupren", .text = &CZyrTransferHeader::profileCaption},
    {.name = "guzlu", .text = &CZyrTransferHeader::nodeGuid},
    {.name = "nazuzlu", .text = &CZyrTransferHeader::nodeName},
    {.name = "popisdavky", .text = &CZyrTransferHeader::batchNote},
    {.name = "nazdb", .text = &CZyrTransferHeader::databaseName},
    {.name = "verdb", .text = &CZyrTransferHeader::databaseVersion},
    {.name = "pubkeyuzlu", .text = &CZyrTransferHeader::publicKey},
};
const QString kRoot = QStringLiteral("nst");
const QString kHeader = QStringLiteral("nstheader");
const QString kBadDecryption =
    QStringLiteral("Chybné dešifrování souboru, soubor je poškozen nebo je chybný privátní nebo symetrický klíč !");

[[noreturn]] void Fail(const char* message, const QString& element, const QString& file)
{
    // Both texts go in with one arg call, so a "%1" or "%2" inside an element or file name is not
    // taken for a placeholder.
    ZyrThrowCryptoText(QString::fromUtf8(message).arg(element, file));
}

} // namespace

CZyrHeaderFile::~CZyrHeaderFile()
{
    RemoveTempXmlFile();
}

void CZyrHeaderFile::RemoveTempXmlFile()
{
    if (!m_strTempXmlFile.isEmpty() && QFileInfo::exists(m_strTempXmlFile))
        QFile::remove(m_strTempXmlFile);
    // With the name cleared, a second call does nothing, so the error paths, SetFileName and the
    // destructor can all call this freely.
    m_strTempXmlFile.clear();
}

bool CZyrHeaderFile::IsFileName(const QString& name) const
{
    return !name.isEmpty() && !m_strFileName.isEmpty() && name == m_strFileName;
}

bool CZyrHeaderFile::NeedsPassword() const
{
    return m_bEncrypted && m_strPassword.isEmpty();
}

void CZyrHeaderFile::SetFileName(const QString& name)
{
    ZyrCryptoGuard("CZyrHeaderFile::SetFileName(...)", [&] {
        if (!QFileInfo::exists(name))
            ZyrThrowCryptoText(QStringLiteral("Soubor '%1' nebyl nalezen !").arg(name));
        // Reached only when the new file exists: a wrong name throws above and leaves the previous
        // file, its values and its temporary copy as they were.
        RemoveTempXmlFile();
        m_strFileName = name;
        m_bNst = CZyrNstFile::IsNstFile(name);
        m_values = CZyrTransferHeader();
        if (m_bNst) {
            ReadNstHeader();
            return;
        }
        m_cryptFile.SetSourceFile(name);
        m_signFile.SetFile(name);
        // For plain XML the two flags rest only on whether the key and signature files exist;
        // neither file is opened here. The number is set to 0 so that one from an earlier envelope
        // does not linger.
        m_bEncrypted = QFileInfo::exists(m_cryptFile.GetKeyFileName());
        m_bSigned = QFileInfo::exists(m_signFile.GetSignFileName());
        m_nNumber = 0;
    });
}

void CZyrHeaderFile::ReadNstHeader()
{
    ZyrCryptoGuard("CZyrHeaderFile::ReadNstHeader(...)", [this] {
        m_nstFile.SetNstFile(m_strFileName);
        m_nstFile.SetHeaderFile(m_values, m_nNumber, m_bEncrypted, m_bSigned);
    });
}

void CZyrHeaderFile::ReadHeader()
{
    ZyrCryptoGuard("CZyrHeaderFile::ReadHeader(...)", [this] {
        // An envelope needs nothing here because SetFileName has already read its header.
        if (!m_bNst)
            ReadXmlHeader();
    });
}

void CZyrHeaderFile::ReadXmlHeader()
{
    // Becomes true only once DecryptFile has returned. A later failure then comes from parsing the
    // decrypted text, for which a wrong key is a likely cause, so the catch below adds
    // kBadDecryption; a missing password or key file does not get that hint.
    bool decrypted = false;
    try {
        QString parsed = m_strFileName;
        if (m_bEncrypted) {
            RemoveTempXmlFile();
            // Recorded in the member before anything is written, so that both catch blocks and the
            // destructor can find the file. After a successful read it stays on disk, and
            // GetTempXmlFile gives its name.
            m_strTempXmlFile = CZyrNstFile::GetTempFileName();
            if (m_strTempXmlFile.isEmpty())
                ZyrThrowCryptoText(QStringLiteral("Nepodařilo se vytvořit dočasný soubor !"));
            m_cryptFile.SetSourceFile(m_strFileName);
            m_cryptFile.SetTargetFile(m_strTempXmlFile);
            if (m_strPassword.isEmpty())
                ZyrThrowCryptoText(QStringLiteral("Pro dešifrování nebylo nastaveno heslo k soukromému klíči !"));
            if (m_strPrivateKeyFile.isEmpty())
                ZyrThrowCryptoText(QStringLiteral("Pro dešifrování nebyl nastaven název souboru soukromého klíče !"));
            if (!QFileInfo::exists(m_strPrivateKeyFile))
                ZyrThrowCryptoText(
                    QStringLiteral("Soubor soukromého klíče '%1' nebyl nalezen !").arg(m_strPrivateKeyFile));
            m_cryptFile.SetPassword(m_strPassword);
            m_cryptFile.SetPrivateKeyFile(m_strPrivateKeyFile);
            const CZyrDataApp* app = CZyrDataApp::Current();
            if (!app)
                ZyrThrowCryptoText(QStringLiteral("Chyba inicializace pApp !"));
            std::unique_ptr<CZyrProgressCallback> progress;
            // Without a factory, or in a command line run, progress stays null and the decryption
            // runs without a window. A factory that returns null is an error instead.
            if (!app->IsCommandLineRun() && m_progressFactory) {
                progress = m_progressFactory(QStringLiteral("Dešifrování souboru"));
                if (!progress)
                    ZyrThrowCryptoText(QStringLiteral("Nepodařilo se vytvořit informační dialog !"));
                progress->SetRange(0, 0);
                progress->SetStep(1);
                progress->SetText(QStringLiteral("Probíhá příprava dešifrování ..."));
            }
            m_cryptFile.SetProgress(progress.get());
            // Declared after progress and therefore run before the window is destroyed, also when
            // DecryptFile throws; m_cryptFile outlives this block and would otherwise keep a
            // dangling pointer.
            const auto detach = qScopeGuard([this] { m_cryptFile.SetProgress(nullptr); });
            m_cryptFile.DecryptFile();
            decrypted = true;
            parsed = m_strTempXmlFile;
        }
        // A std::logic_error, which carries the user's cancel, must leave with its type and text
        // unchanged, so its catch has to stand before the one for std::exception, its base class.
        SetXmlHeader(parsed);
    } catch (const std::logic_error&) {
        RemoveTempXmlFile();
        throw;
    } catch (const std::exception& e) {
        RemoveTempXmlFile();
        QString text = QStringLiteral("[CZyrHeaderFile::ReadXmlHeader(...)]:\n") + QString::fromStdString(e.what());
        if (decrypted)
            text += QLatin1Char('\n') + kBadDecryption;
        ZyrThrowCryptoText(text);
    }
}

void CZyrHeaderFile::SetXmlHeader(const QString& file)
{
    ZyrCryptoGuard("CZyrHeaderFile::SetXmlHeader(...)", [&] {
        CZyrXmlDocument document;
        if (!document.Open(file, CZyrXmlDocument::kDocReadFile))
            ZyrThrowCryptoText(QStringLiteral("Nepodařilo se pro čtení otevřít soubor: '%1' !").arg(file));
        if (!document.FindElement())
            ZyrThrowCryptoText(QStringLiteral("Nepodařilo se najít první element XML souboru: '%1' !").arg(file));
        auto expect = [&](const QString& name) {
            if (document.GetElementName() != name)
                Fail("Nepodařilo se najít element s názvem '%1' v XML souboru: '%2' !", name, file);
        };
        auto enter = [&] {
            if (!document.EnterElement())
                Fail("Nepodařilo se otevřít element s názvem '%1' v XML souboru: '%2' !", document.GetElementName(),
                     file);
        };
        // Captured by reference in next, so the message names the last element that was found, the
        // place after which the file breaks off.
        QString previous = kRoot;
        auto next = [&] {
            if (!document.FindElement())
                Fail("Nepodařilo se najít další element za elementem s názvem '%1' v XML souboru: '%2' !", previous,
                     file);
        };
        expect(kRoot);
        enter();
        next();
        expect(kHeader);
        enter();
        previous = kHeader;
        // Filled as a copy and stored only after the whole header has been read, so a file that
        // fails halfway leaves m_values untouched.
        CZyrTransferHeader values = m_values;
        for (const CHeaderElement& element : kElements) {
            next();
            const QString name = QString::fromLatin1(element.name);
            expect(name);
            values.*element.text = document.GetElementText();
            previous = name;
        }
        if (!document.LeaveElement())
            Fail("Nepodařilo se zavřít element za elementem s názvem '%1' v XML souboru: '%2' !", kHeader, file);
        document.Close();
        m_values = values;
    });
}
