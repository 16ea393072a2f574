/*
 * Packs an XML file into an envelope and unpacks it again, with optional encryption and signature.
 * A fixed binary header in m_header ties the steps together: the export fills it, packing adds
 * signature and wrapped key and writes it in front of the data, and unpacking reads it back. So
 * SetHeaderFromExport comes before XmlToNst, and NstToXml before CheckSign. The setters for the
 * two directions share their flags and key members, so an object is set up for one direction at a
 * time.
 */
#include "exchange/crypto/ZyrNstFile.h"

#include "exchange/crypto/ZyrAesPipeline.h"
#include "exchange/crypto/ZyrCryptoError.h"
#include "exchange/crypto/ZyrSignFile.h"
#include "exchange/crypto/ZyrTargetFile.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrFolders.h"
#include "framework/util/ZyrProgressCallback.h"
#include "product/core/ZyrCryptFunction.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

// The texts of the header: offset and width, the NUL included.
struct CField
{
    int offset;
    int width;
    // A pointer to member lets one table drive both writing and reading, so the two cannot drift
    // apart.
    QString CZyrTransferHeader::*text;
};
// The fields adjoin: each offset is the previous one plus its width, as 1175 + 37 = 1212. Changing
// a width moves all that follow and makes existing files unreadable.
constexpr CField kFields[] = {
    {.offset = 1175, .width = 37, .text = &CZyrTransferHeader::batchGuid},
    {.offset = 1212, .width = 37, .text = &CZyrTransferHeader::nodeGuid},
    {.offset = 1249, .width = 37, .text = &CZyrTransferHeader::profileGuid},
    {.offset = 1286, .width = 251, .text = &CZyrTransferHeader::profileCaption},
    {.offset = 1537, .width = 251, .text = &CZyrTransferHeader::nodeName},
    {.offset = 1788, .width = 251, .text = &CZyrTransferHeader::nodeEmail},
    {.offset = 2039, .width = 21, .text = &CZyrTransferHeader::batchTime},
    {.offset = 2060, .width = 256, .text = &CZyrTransferHeader::batchNote},
    {.offset = 2316, .width = 81, .text = &CZyrTransferHeader::databaseName},
    {.offset = 2397, .width = 81, .text = &CZyrTransferHeader::databaseVersion},
    {.offset = 2478, .width = 256, .text = &CZyrTransferHeader::publicKey},
};
// The size takes two bytes, the mark three and the version two; the numbers from kValidityOffset
// on take four each, hence 7, 11, 15 and 19.
constexpr int kSizeOffset = 0;
constexpr int kMarkOffset = 2;
constexpr int kVersionOffset = 5;
constexpr int kValidityOffset = 7;
constexpr int kFormOffset = 11;
constexpr int kCryptOffset = 15;
constexpr int kSignOffset = 19;
// Gives 19 characters, which fit the 21-byte field with the closing NUL.
const QString kTimeFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");
const QString kCannotOpen = QStringLiteral("Nepodařilo se otevřít soubor '%1' !");

} // namespace

quint32 CZyrNstFile::ReadNumber(int offset) const
{
    // The numbers lie at odd offsets; qFromLittleEndian accepts unaligned addresses, which a cast
    // to a quint32 pointer would not allow.
    return qFromLittleEndian<quint32>(m_header.constData() + offset);
}

void CZyrNstFile::WriteNumber(int offset, quint32 value)
{
    qToLittleEndian(value, m_header.data() + offset);
}

QString CZyrNstFile::ReadText(int offset, int width) const
{
    const QByteArray field = m_header.mid(offset, width);
    // A field filled to its last byte has no NUL and is then taken whole.
    const qsizetype end = field.indexOf('\0');
    return Cp1250::Decode(end < 0 ? field : field.left(end));
}

void CZyrNstFile::WriteText(int offset, int width, const QString& text)
{
    // Cut so that the closing NUL always fits.
    const QByteArray bytes = Cp1250::Encode(text).left(width - 1);
    // Copies the text without a NUL and relies on the zeros already in the header. A width of 37
    // leaves room for 36 bytes, and as CP1250 has one byte for each character, the cut splits
    // none.
    std::copy(bytes.begin(), bytes.end(), m_header.begin() + offset);
}

void CZyrNstFile::SetHeaderFromExport(const CZyrTransferHeader& values, bool encrypt, bool sign)
{
    // Supplies the closing NULs of the texts and clears any earlier key or signature. Calling this
    // after those were stored would lose them.
    m_header.fill('\0');
    qToLittleEndian(quint16(kHeaderSize), m_header.data() + kSizeOffset);
    m_header.replace(kMarkOffset, 3, "NST");
    m_header[kVersionOffset] = 1;
    m_header[kVersionOffset + 1] = 1;
    WriteNumber(kValidityOffset, 0);
    WriteNumber(kFormOffset, 1);
    // XmlToNst does not rewrite this number, so encrypt must agree with what SetCrypt was given.
    WriteNumber(kCryptOffset, encrypt ? 1 : 0);
    WriteNumber(kSignOffset, sign ? 1 : 0);
    // Time and GUID are stamped on a copy: values supplied for them are ignored, and the caller
    // does not see the new ones.
    CZyrTransferHeader stamped = values;
    stamped.batchTime = QDateTime::currentDateTime().toString(kTimeFormat);
    stamped.batchGuid = NewGuidString();
    for (const CField& field : kFields)
        WriteText(field.offset, field.width, stamped.*field.text);
}

void CZyrNstFile::SetSign(bool sign, const QString& privateKeyFile, const QString& password)
{
    m_bSign = sign;
    m_strPrivateKeyFile = privateKeyFile;
    m_strPassword = password;
}

void CZyrNstFile::SetCrypt(bool encrypt, const QString& publicKey)
{
    m_bCrypt = encrypt;
    m_strPublicKey = publicKey;
}

void CZyrNstFile::SetCheckSign(bool check, const QString& publicKey)
{
    // Checking shares the flag with signing; the private key and password are handed back
    // unchanged. The public key is the same member that SetCrypt sets, so the later call wins.
    SetSign(check, m_strPrivateKeyFile, m_strPassword);
    m_strPublicKey = publicKey;
}

void CZyrNstFile::SetDecrypt(bool decrypt, const QString& privateKeyFile, const QString& password)
{
    m_bCrypt = decrypt;
    m_strPrivateKeyFile = privateKeyFile;
    m_strPassword = password;
}

void CZyrNstFile::StartProgress(const QString& text) const
{
    if (!m_pProgress)
        return;
    m_pProgress->SetRange(0, 100);
    m_pProgress->SetPos(0);
    m_pProgress->SetText(text);
}

void CZyrNstFile::XmlToNst()
{
    ZyrCryptoGuard(
        "CZyrNstFile::XmlToNst()",
        [this] {
            const QString text = m_bCrypt ? (m_bSign ? QStringLiteral("Probíhá komprimace, šifrování a podpis ...")
                                                     : QStringLiteral("Probíhá komprimace a šifrování ..."))
                                          : (m_bSign ? QStringLiteral("Probíhá komprimace a podpis ...")
                                                     : QStringLiteral("Probíhá komprimace ..."));
            const qint64 step = m_pProgress ? ZyrMeasuredSize(m_strXmlFile) / 100 : 0;
            StartProgress(text);
            // A companion of an earlier plain encryption would be taken for this file's.
            QFile::remove(ChangeExtension(m_strNstFile, kKeyExtension));
            if (m_bSign) {
                // The signature covers the XML before packing, which is why CheckSign needs the
                // unpacked file.
                const QByteArray signature = CZyrSignFile::Sign(m_strXmlFile, m_strPrivateKeyFile, m_strPassword);
                // The smaller size wins, so a long signature cannot run over the following bytes;
                // after a short one the rest of the area keeps its former content.
                std::copy_n(signature.constData(), std::min<qsizetype>(signature.size(), kSignatureSize),
                            m_header.begin() + kSignatureOffset);
                WriteNumber(kSignOffset, 1);
            }
            CZyrAesKey key;
            if (m_bCrypt) {
                key = CZyrAesKey::Draw();
                const QByteArray cipher = key.EncryptFor(m_strPublicKey);
                std::copy_n(cipher.constData(), std::min<qsizetype>(cipher.size(), kKeyAreaSize),
                            m_header.begin() + kKeyAreaOffset);
            }
            CZyrTargetFile target(m_strNstFile);
            // Taken from the header itself, where SetHeaderFromExport stored it.
            const qint64 headerSize = qFromLittleEndian<quint16>(m_header.constData() + kSizeOffset);
            CZyrFilePipeline pack;
            pack.step = step;
            pack.progress = m_pProgress;
            pack.compress = EZyrGzip::Pack;
            pack.key = m_bCrypt ? &key : nullptr;
            pack.outputName = m_strNstFile;
            // The header goes out as the prefix, in clear, so it can be read without a key.
            // Signature and key block must be in it by now.
            ZyrRunFilePipeline(m_strXmlFile, target.Path(), m_header.left(headerSize), pack);
            target.Commit();
        },
        EZyrCancel::PassOn, true);
}

void CZyrNstFile::ReadNSTEnvelope()
{
    ZyrCryptoGuard("CZyrNstFile::ReadNSTEnvelope()", [this] {
        // A failed open or a short read leaves a blank header and not that of the file read
        // before.
        m_header.fill('\0');
        QFile in(m_strNstFile);
        if (!in.open(QIODevice::ReadOnly))
            ZyrThrowCryptoText(kCannotOpen.arg(m_strNstFile));
        const QByteArray read = in.read(kHeaderSize);
        if (read.size() < kHeaderSize)
            ZyrThrowCryptoText(QStringLiteral("Nepodařilo se přečíst soubor '%1' !").arg(m_strNstFile));
        m_header = read;
        // SetHeaderFromExport writes 0 here; any other number is refused, though m_header already
        // holds the bytes read.
        if (ReadNumber(kValidityOffset) != 0)
            ZyrThrowCryptoText(QStringLiteral("Soubor '%1' není nst soubor pro QELZYR !").arg(m_strNstFile));
    });
}

void CZyrNstFile::SetHeaderFile(CZyrTransferHeader& values, quint32& number, bool& encrypted, bool& isSigned)
{
    ZyrCryptoGuard("CZyrNstFile::SetHeaderFile(...)", [&] {
        // Despite the method's name the values flow from the file to the caller. A failure here
        // throws before any of the arguments has changed.
        ReadNSTEnvelope();
        number = ReadNumber(kFormOffset);
        encrypted = ReadNumber(kCryptOffset) != 0;
        isSigned = ReadNumber(kSignOffset) != 0;
        for (const CField& field : kFields)
            values.*field.text = ReadText(field.offset, field.width);
    });
}

void CZyrNstFile::NstToXml()
{
    ZyrCryptoGuard(
        "CZyrNstFile::NstToXml()",
        [this] {
            const qint64 step = m_pProgress ? ZyrMeasuredSize(m_strNstFile) / 100 : 0;
            StartProgress(m_bCrypt ? QStringLiteral("Probíhá dekomprimace a dešifrování ...")
                                   : QStringLiteral("Probíhá dekomprimace ..."));
            // Reads the header afresh, so an earlier SetHeaderFile is not required.
            ReadNSTEnvelope();
            CZyrAesKey key;
            // The flag from SetDecrypt decides, not the number in the file; SetHeaderFile tells
            // the caller which is needed.
            if (m_bCrypt)
                key = CZyrAesKey::DecryptWith(m_header.mid(kKeyAreaOffset, kKeyAreaSize), m_strPrivateKeyFile,
                                              m_strPassword);
            CZyrTargetFile target(m_strXmlFile);
            CZyrFilePipeline unpack;
            // Skips as many bytes as the header states, so that the cipher or gunzip starts at the
            // first data byte.
            unpack.drop = qFromLittleEndian<quint16>(m_header.constData() + kSizeOffset);
            unpack.step = step;
            unpack.progress = m_pProgress;
            unpack.compress = EZyrGzip::Unpack;
            unpack.key = m_bCrypt ? &key : nullptr;
            unpack.encrypt = false;
            SetUnpackLimit(unpack);
            // The program's own temporary file means nothing to the user: a failure names the envelope.
            const QString temporary = GetTempFolder();
            // The test for an empty folder matters: every name starts with an empty string, and
            // each failure would name the envelope.
            unpack.outputName =
                !temporary.isEmpty() && m_strXmlFile.startsWith(temporary) ? m_strNstFile : m_strXmlFile;
            ZyrRunFilePipeline(m_strNstFile, target.Path(), QByteArray(), unpack);
            target.Commit();
        },
        EZyrCancel::PassOn, true);
}

bool CZyrNstFile::CheckSign() const
{
    // True without a check when none was asked for, so true alone does not mean that a signature
    // was verified.
    if (!m_bSign)
        return true;
    return CZyrSignFile::Verify(m_strXmlFile, m_header.mid(kSignatureOffset, kSignatureSize), m_strPublicKey);
}

bool CZyrNstFile::IsNstFile(const QString& name)
{
    // The name must be longer than the extension: the extension alone is not taken for a file.
    return name.size() > kExtension.size() && name.right(kExtension.size()).toLower() == kExtension;
}

QString CZyrNstFile::GetTempFileName()
{
    // The leading colons reach the global function; without them the method would call itself.
    return ::GetTempFileName();
}

void CZyrNstFile::SetUnpackLimit(CZyrFilePipeline& unpack) const
{
    // The fallback serves when there is no core and when the setting is missing, not a number,
    // zero or negative.
    const auto setting = [](const char* key, qint64 fallback) {
        const CZyrCore* core = ZyrAppCore();
        bool ok = false;
        const qint64 value =
            core ? core->ReadIniString(QStringLiteral("Transfer"), QLatin1String(key)).toLongLong(&ok) : 0;
        return ok && value > 0 ? value : fallback;
    };
    const qint64 megabytes = setting("MaxXmlMB", kDefaultMaxXmlMB);
    // A setting of 200 gives 209715200 bytes.
    unpack.maxOutput = megabytes * 1024 * 1024;
    unpack.tooLarge =
        QStringLiteral("Soubor '%1' je po rozbalení větší než povolených %2 MB !").arg(m_strNstFile).arg(megabytes);
    // A file that inflates far beyond what XML packs to is refused long before it fills the disk.
    const qint64 ratio = setting("MaxXmlRatio", kDefaultMaxXmlRatio);
    // The smaller limit wins and brings its own message. With a ratio of 100 and 200 MB, an
    // envelope of 1000000 bytes may grow to 100000000, while for one of 3000000 the limit in
    // megabytes stays.
    if (const qint64 bytes = ratio * QFileInfo(m_strNstFile).size(); bytes < unpack.maxOutput) {
        unpack.maxOutput = bytes;
        unpack.tooLarge = QStringLiteral("Soubor '%1' je po rozbalení více než %2krát větší než před ním !")
                              .arg(m_strNstFile)
                              .arg(ratio);
    }
}
