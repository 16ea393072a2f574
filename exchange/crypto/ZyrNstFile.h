#pragma once

#include "exchange/crypto/ZyrTransferHeader.h"

#include <QByteArray>
#include <QString>

class CZyrProgressCallback;
struct CZyrFilePipeline;

// The envelope "*.nst" of a transfer file: a plain header of 2734 bytes (little-endian numbers,
// Windows-1250 texts closed by a NUL within their fields) with the flags, the AES key block
// encrypted for the receiving node and the sender's signature of the XML, then the XML in gzip,
// AES-256-CBC encrypted when the header says so. The header is unsigned: its texts are hints for
// the header reader, nothing is trusted from them. Failures throw runtime errors with the
// operation's prefix; a cancel passes as the progress filter's logic error.
class CZyrNstFile
{
public:
    static constexpr int kHeaderSize = 2734;
    static constexpr int kKeyAreaOffset = 23;
    static constexpr int kKeyAreaSize = 1024;
    static constexpr int kSignatureOffset = 1047;
    static constexpr int kSignatureSize = 128;
    static constexpr int kAesKeySize = 32;
    static constexpr int kKeyBlockSize = 64;
    // The XML that unpacking may produce, in MB, unless setting "MaxXmlMB" of section "Transfer" says otherwise;
    // and at most this many times the envelope's size, unless "MaxXmlRatio" says otherwise.
    static constexpr qint64 kDefaultMaxXmlMB = 8192;
    static constexpr qint64 kDefaultMaxXmlRatio = 100;
    static inline const QString kExtension = QStringLiteral(".nst");
    static inline const QString kKeyExtension = QStringLiteral(".key");

    void SetXmlFile(const QString& file) { m_strXmlFile = file; }
    void SetNstFile(const QString& file) { m_strNstFile = file; }
    // A fresh header of the exporter's values and flags, stamped with a new GUID and the time.
    void SetHeaderFromExport(const CZyrTransferHeader& values, bool encrypt, bool sign);
    void SetSign(bool sign, const QString& privateKeyFile, const QString& password);
    // The receiving node's public key text.
    void SetCrypt(bool encrypt, const QString& publicKey);
    // The sending node's public key text.
    void SetCheckSign(bool check, const QString& publicKey);
    void SetDecrypt(bool decrypt, const QString& privateKeyFile, const QString& password);
    // Not owned; none by default.
    void SetProgress(CZyrProgressCallback* progress) { m_pProgress = progress; }

    // Writes the envelope of the XML file; the target appears only when it is whole.
    void XmlToNst();
    // Reads the plain header of the envelope.
    void ReadNSTEnvelope();
    // Reads the header and gives its numbers and texts: the envelope's GUID as the batch GUID
    // and the packing time as the batch time.
    void SetHeaderFile(CZyrTransferHeader& values, quint32& number, bool& encrypted, bool& isSigned);
    // Unpacks (and decrypts) the body into the XML file; a failure leaves no XML.
    void NstToXml();
    // True when checking is off or the header's signature signs the XML file.
    bool CheckSign() const;

    const QByteArray& GetHeader() const { return m_header; }
    static bool IsNstFile(const QString& name);
    // A new, empty file of the user's private temporary folder; its owner deletes it.
    static QString GetTempFileName();

private:
    quint32 ReadNumber(int offset) const;
    void WriteNumber(int offset, quint32 value);
    QString ReadText(int offset, int width) const;
    void WriteText(int offset, int width, const QString& text);
    void StartProgress(const QString& text) const;
    // The limits of the unpacked XML and the failure beyond them.
    void SetUnpackLimit(CZyrFilePipeline& unpack) const;

    QString m_strXmlFile;
    QString m_strNstFile;
    bool m_bSign = false;
    bool m_bCrypt = false;
    QString m_strPublicKey;
    QString m_strPrivateKeyFile;
    QString m_strPassword;
    CZyrProgressCallback* m_pProgress = nullptr;
    QByteArray m_header = QByteArray(kHeaderSize, '\0');
};
