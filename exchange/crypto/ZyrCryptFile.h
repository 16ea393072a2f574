#pragma once

#include <QByteArray>
#include <QString>

// Fingerprints of keys as users compare them between nodes: MD5 as 32 upper-case hex digits.
// Failures throw runtime errors with the operation's prefix.
class CZyrCryptFile
{
public:
    static QString GenMD5Hash(const QByteArray& bytes);
    // The fingerprint of Base64 text; a node's key text is normalised first when asked.
    static QString GenMD5HashFromBase64EncodedString(const QString& text, bool normalize);
};
