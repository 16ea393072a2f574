/*
 * Encrypts a whole file under a freshly drawn key and stores that key, wrapped for the receiver,
 * in a companion file; decryption reads the companion first and then reverses the pass. The
 * setters must have supplied the names and keys, which are tested before any file is touched. Each
 * operation runs in a guard that puts its name in front of a failure, and the new files are
 * committed only at the end.
 */
#include "exchange/crypto/ZyrCryptFile.h"

#include "exchange/crypto/ZyrAesPipeline.h"
#include "exchange/crypto/ZyrCryptoError.h"
#include "exchange/crypto/ZyrTargetFile.h"
#include "framework/util/ZyrFolders.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/ZyrCryptFunction.h"

#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kAesBlock = 16;
// The hex digits of a key file that are read: at most a key area of 1024 bytes.
constexpr qint64 kMaxKeyFileDigits = 2048;

void RefuseEmptyNames(const QString& source, const QString& target)
{
    if (source.isEmpty())
        ZyrThrowCryptoText(QStringLiteral("Nebylo nastaveno jméno zdrojového souboru pro šifrování !"));
    if (target.isEmpty())
        ZyrThrowCryptoText(QStringLiteral("Nebylo nastaveno jméno cílového souboru pro šifrování !"));
}

} // namespace

QString CZyrCryptFile::GetKeyFileName() const
{
    // Follows the source and so serves decryption; CryptFile names its companion after the target.
    return ChangeExtension(m_strSourceFile, kKeyExtension);
}

void CZyrCryptFile::StartProgress(const QString& text) const
{
    // Uses m_pProgress untested: call it only when a progress window is set.
    m_pProgress->SetRange(0, 100);
    m_pProgress->SetPos(0);
    m_pProgress->SetText(text);
}

void CZyrCryptFile::CryptFile()
{
    ZyrCryptoGuard("CZyrCryptFile::CryptFile()", [this] {
        RefuseEmptyNames(m_strSourceFile, m_strTargetFile);
        if (m_strPublicKey.isEmpty())
            ZyrThrowCryptoText(QStringLiteral("Nebyl nastaven veřejný klíč příjemce pro šifrování !"));
        CZyrFilePipeline crypt;
        if (m_pProgress) {
            StartProgress(QStringLiteral("Probíhá šifrování ..."));
            // The blanks go into the encrypted text only: a caller's file stays untouched.
            const qint64 size = ZyrMeasuredSize(m_strSourceFile);
            // A source of 100 bytes gets 12 blanks and one of 96 gets 16, both ending at 112.
            // Decryption leaves them in the text, where XML allows trailing white space.
            crypt.trailer = QByteArray(int(kAesBlock - size % kAesBlock), ' ');
            // A hundredth of the text for each step; below 100 bytes this is 0 and no step is
            // reported.
            crypt.step = (size + crypt.trailer.size()) / 100;
            crypt.progress = m_pProgress;
        }
        const QString keyFile = ChangeExtension(m_strTargetFile, kKeyExtension);
        // The old companion belongs to an earlier key and could not open the new target.
        QFile::remove(keyFile);
        const CZyrAesKey key = CZyrAesKey::Draw();
        // Two digits for each byte: a 256-byte block from a 2048-bit RSA key becomes 512 digits.
        const QByteArray keyText = key.EncryptFor(m_strPublicKey).toHex().toUpper();
        crypt.key = &key;
        // The pipeline writes to the path given by CZyrTargetFile; a failure should name the file
        // the user chose.
        crypt.outputName = m_strTargetFile;
        CZyrTargetFile target(m_strTargetFile);
        ZyrRunFilePipeline(m_strSourceFile, target.Path(), QByteArray(), crypt);
        CZyrTargetFile companion(keyFile);
        QFile out(companion.Path());
        if (!out.open(QIODevice::WriteOnly) || out.write(keyText) != keyText.size() || !out.flush())
            ZyrThrowCryptoText(QStringLiteral("Nepodařilo se zapsat soubor '%1' !").arg(keyFile));
        out.close();
        // Both files are completely written before the first commit, so a failure in writing
        // either one leaves this point unreached.
        target.Commit();
        companion.Commit();
    });
}

void CZyrCryptFile::DecryptFile()
{
    // The closing arguments turn a cancel into a runtime error and let a failed private-key
    // computation read as a damaged symmetric key.
    ZyrCryptoGuard(
        "CZyrCryptFile::DecryptFile()",
        [this] {
            RefuseEmptyNames(m_strSourceFile, m_strTargetFile);
            const QString keyFile = GetKeyFileName();
            if (!QFileInfo::exists(keyFile))
                ZyrThrowCryptoText(QStringLiteral("Soubor pro klíč '%1' nebyl nalezen !").arg(keyFile));
            if (m_strPrivateKeyFile.isEmpty())
                ZyrThrowCryptoText(QStringLiteral("Nebylo nastaven privátní klíč !"));
            if (m_strPassword.isEmpty())
                ZyrThrowCryptoText(QStringLiteral("Nebylo nastaveno heslo k privátnímu klíči !"));
            CZyrFilePipeline decrypt;
            decrypt.encrypt = false;
            if (m_pProgress) {
                StartProgress(QStringLiteral("Probíhá dešifrování ..."));
                decrypt.step = ZyrMeasuredSize(m_strSourceFile) / 100;
                decrypt.progress = m_pProgress;
            }
            QFile in(keyFile);
            if (!in.open(QIODevice::ReadOnly))
                ZyrThrowCryptoText(QStringLiteral("Nepodařilo se otevřít soubor '%1' !").arg(keyFile));
            // fromHex skips characters that are not hex digits and takes either case, so line
            // breaks in the companion do no harm, though they count towards the digits read.
            const CZyrAesKey key = CZyrAesKey::DecryptWith(QByteArray::fromHex(in.read(kMaxKeyFileDigits)),
                                                           m_strPrivateKeyFile, m_strPassword);
            decrypt.key = &key;
            // Created only after the key has been unwrapped: a wrong password ends before the
            // target is involved.
            CZyrTargetFile target(m_strTargetFile);
            ZyrRunFilePipeline(m_strSourceFile, target.Path(), QByteArray(), decrypt);
            target.Commit();
        },
        EZyrCancel::AsFailure, true);
}

QString CZyrCryptFile::GenMD5Hash(const QByteArray& bytes)
{
    // The guard only adds the method's name to a failure; the digest passes through as it is.
    return ZyrCryptoGuard("CZyrCryptFile::GenMD5Hash()", [&bytes] { return CZyrCryptFunction::Md5Hex(bytes); });
}

QString CZyrCryptFile::GenMD5HashFromBase64EncodedString(const QString& text, bool normalize)
{
    return ZyrCryptoGuard("CZyrCryptFile::GenMD5HashFromBase64EncodedString()",
                          [&] { return CZyrCryptFunction::KeyFingerprint(text, normalize); });
}
