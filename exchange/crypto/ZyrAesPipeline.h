#pragma once

#include <QByteArray>
#include <QString>

class CZyrProgressCallback;

// The symmetric key of one transfer file: 32 random bytes (the first 16 the CBC initialisation
// vector) and the 32-byte AES-256 key, carried as one RSAES-OAEP-SHA1 block for the receiving node.
class CZyrAesKey
{
public:
    static constexpr int kBlockSize = 64;

    // Drawn from a random pool of its own.
    static CZyrAesKey Draw();
    // The key block in the first ciphertext block of the key area under the node's private key;
    // a block that is no valid encoding for this key (a file for another node) fails with
    // "Klíč symetrické šifry je poškozen !".
    static CZyrAesKey DecryptWith(const QByteArray& keyArea, const QString& privateKeyFile, const QString& password);

    // The key block encrypted under the public key text.
    QByteArray EncryptFor(const QString& publicKeyText) const;
    QByteArray InitialisationVector() const { return m_block.left(16); }
    QByteArray Key() const { return m_block.mid(32, 32); }

private:
    QByteArray m_block;
};

enum class EZyrGzip
{
    None,
    Pack,
    Unpack,
};

// One pass of a transfer file through the progress filter, gzip and AES-256-CBC (PKCS #7).
struct CZyrFilePipeline
{
    // Leading bytes of the source that are not passed on (an envelope's header).
    qint64 drop = 0;
    // Progress: a step per this many bytes; 0 none.
    qint64 step = 0;
    CZyrProgressCallback* progress = nullptr;
    EZyrGzip compress = EZyrGzip::None;
    // Null: no encryption.
    const class CZyrAesKey* key = nullptr;
    // With a key: encrypt (after packing) or decrypt (before unpacking).
    bool encrypt = true;
    // Unpacking: the most bytes the output may grow to (0 no limit), and the failure beyond them.
    qint64 maxOutput = 0;
    QString tooLarge;
    // The file that a failed write names; the target's when empty.
    QString outputName;
    // Bytes that follow the source's own.
    QByteArray trailer;
};

// Runs the source through the pipeline into the target, after the prefix bytes.
void ZyrRunFilePipeline(const QString& source, const QString& target, const QByteArray& prefix,
                        const CZyrFilePipeline& pipeline);
// The size of a file whose progress is shown; fails when the file cannot be opened.
qint64 ZyrMeasuredSize(const QString& file);
