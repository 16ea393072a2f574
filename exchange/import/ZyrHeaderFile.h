#pragma once

#include "exchange/crypto/ZyrCryptFile.h"
#include "exchange/crypto/ZyrNstFile.h"
#include "exchange/crypto/ZyrSignFile.h"
#include "exchange/crypto/ZyrTransferHeader.h"

#include <QString>
#include <functional>
#include <memory>

// What a transfer file holds, shown before it is imported: for an envelope its plain header,
// read without touching the body; for a plain XML file the "nstheader" of the XML, decrypted
// first into a temporary copy of its own when a ".key" lies beside it. The copy belongs to the
// reader: it is deleted when another file is set and with the reader. Failures throw runtime
// errors with the operation's prefix.
class CZyrHeaderFile
{
public:
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(const QString& caption)>;

    CZyrHeaderFile() = default;
    ~CZyrHeaderFile();
    CZyrHeaderFile(const CZyrHeaderFile&) = delete;
    CZyrHeaderFile& operator=(const CZyrHeaderFile&) = delete;

    // Inspects the file: an envelope's values are all known afterwards.
    void SetFileName(const QString& name);
    bool IsFileName(const QString& name) const;
    void ResetFileName() { m_strFileName.clear(); }
    void SetPrivateKeyFile(const QString& file) { m_strPrivateKeyFile = file; }
    void SetPassword(const QString& password) { m_strPassword = password; }
    // The window of a decryption in interactive use; none: decrypted without a window.
    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }
    // The file is encrypted and no password is set.
    bool NeedsPassword() const;
    // For an XML file reads its header (decrypting it first); nothing more for an envelope.
    void ReadHeader();

    bool IsNst() const { return m_bNst; }
    QString GetTempXmlFile() const { return m_strTempXmlFile; }
    quint32 GetNumber() const { return m_nNumber; }
    bool IsEncrypted() const { return m_bEncrypted; }
    bool IsSigned() const { return m_bSigned; }
    const CZyrTransferHeader& GetValues() const { return m_values; }

private:
    void ReadNstHeader();
    void ReadXmlHeader();
    void SetXmlHeader(const QString& file);
    void RemoveTempXmlFile();

    quint32 m_nNumber = 0;
    bool m_bEncrypted = false;
    bool m_bSigned = false;
    CZyrTransferHeader m_values;
    bool m_bNst = false;
    QString m_strFileName;
    QString m_strTempXmlFile;
    QString m_strPrivateKeyFile;
    QString m_strPassword;
    ProgressFactory m_progressFactory;
    CZyrNstFile m_nstFile;
    CZyrCryptFile m_cryptFile;
    CZyrSignFile m_signFile;
};
