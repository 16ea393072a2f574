/*
 * Draws, wraps and unwraps the symmetric key of a transfer file and streams a file through a chain
 * of filters into another. The chain is put together from the output back to the input, and the
 * source is then pumped through it in pieces, so its size does not matter for memory. Failures
 * leave as exceptions: those of writing name a file, the rest pass on to the caller's guard.
 */
#include "exchange/crypto/ZyrAesPipeline.h"

#include "exchange/crypto/ZyrCryptoError.h"
#include "exchange/crypto/ZyrNstFileFilter.h"
#include "exchange/crypto/ZyrTargetFile.h"
#include "framework/platform/FileFaultInjection.h"
#include "product/core/ZyrCryptFunction.h"

#include <QFile>
#include <cerrno>
#include <crypto++/aes.h>
#include <crypto++/files.h>
#include <crypto++/gzip.h>
#include <crypto++/modes.h>
#include <fstream>
#include <optional>

namespace {

const CryptoPP::byte* Bytes(const QByteArray& bytes)
{
    return reinterpret_cast<const CryptoPP::byte*>(bytes.constData());
}

// The last stage before the file of an unpacking: stops an XML that grows beyond the limit.
class CSizeLimit : public CryptoPP::Bufferless<CryptoPP::Filter>
{
public:
    CSizeLimit(qint64 limit, const QString& failure, CryptoPP::BufferedTransformation* next)
        : m_nLimit(limit), m_strFailure(failure)
    {
        // Detach replaces the attached stage and takes ownership of the new one.
        Detach(next);
    }
    size_t Put2(const CryptoPP::byte* begin, size_t length, int messageEnd, bool blocking) override
    {
        // Counted before the bytes are passed on, so the file never exceeds the limit. With a
        // limit of 100, pieces of 60 and 40 pass and one more byte throws.
        m_nWritten += qint64(length);
        if (m_nWritten > m_nLimit)
            ZyrThrowCryptoText(m_strFailure);
        return AttachedTransformation()->Put2(begin, length, messageEnd, blocking);
    }

private:
    qint64 m_nLimit;
    QString m_strFailure;
    qint64 m_nWritten = 0;
};

} // namespace

CZyrAesKey CZyrAesKey::Draw()
{
    CZyrAesKey key;
    // Key and initialisation vector come from the same draw, so a new key also brings a new
    // vector.
    key.m_block = CZyrCryptFunction::GenerateRandomBytes(kBlockSize);
    return key;
}

CZyrAesKey CZyrAesKey::DecryptWith(const QByteArray& keyArea, const QString& privateKeyFile, const QString& password)
{
    const std::optional<QByteArray> block =
        CZyrCryptFunction::RsaDecrypt(keyArea, CZyrCryptFunction::ReadPrivateKeyFile(privateKeyFile, password));
    // A shorter block would give a truncated key or vector; of a longer one only the first
    // kBlockSize bytes count.
    if (!block || block->size() < kBlockSize)
        ZyrThrowCryptoText(kZyrDamagedSymmetricKey);
    CZyrAesKey key;
    key.m_block = block->left(kBlockSize);
    return key;
}

QByteArray CZyrAesKey::EncryptFor(const QString& publicKeyText) const
{
    return CZyrCryptFunction::RsaEncrypt(CZyrCryptFunction::DecodeKeyText(publicKeyText), m_block);
}

void ZyrRunFilePipeline(const QString& source, const QString& target, const QByteArray& prefix,
                        const CZyrFilePipeline& pipeline)
{
    std::ofstream out(QFile::encodeName(target).toStdString(), std::ios::binary | std::ios::trunc);
    if (!out)
        ZyrThrowCryptoText(QStringLiteral("Nepodařilo se vytvořit soubor '%1' !").arg(target));
    // Written straight to the stream, so the prefix is neither packed nor encrypted and does not
    // count towards maxOutput.
    out.write(prefix.constData(), std::streamsize(prefix.size()));
    // Built from the file backwards; each stage owns the next.
    CryptoPP::BufferedTransformation* next = new CryptoPP::FileSink(out);
    if (pipeline.maxOutput > 0)
        next = new CSizeLimit(pipeline.maxOutput, pipeline.tooLarge, next);
    // The cipher filters keep references to these objects. They are declared before head so that
    // they outlive the chain it holds.
    CryptoPP::CBC_Mode<CryptoPP::AES>::Encryption encryption;
    CryptoPP::CBC_Mode<CryptoPP::AES>::Decryption decryption;
    auto cipher = [&](CryptoPP::BufferedTransformation* after) -> CryptoPP::BufferedTransformation* {
        const QByteArray key = pipeline.key->Key();
        const QByteArray iv = pipeline.key->InitialisationVector();
        if (pipeline.encrypt) {
            encryption.SetKeyWithIV(Bytes(key), size_t(key.size()), Bytes(iv), size_t(iv.size()));
            return new CryptoPP::StreamTransformationFilter(encryption, after);
        }
        decryption.SetKeyWithIV(Bytes(key), size_t(key.size()), Bytes(iv), size_t(iv.size()));
        return new CryptoPP::StreamTransformationFilter(decryption, after);
    };
    // Encryption is attached before gzip and therefore runs after it: source, gzip, cipher, file.
    // Encrypted bytes would hardly compress.
    if (pipeline.key && pipeline.encrypt)
        next = cipher(next);
    if (pipeline.compress == EZyrGzip::Pack)
        next = new CryptoPP::Gzip(next);
    else if (pipeline.compress == EZyrGzip::Unpack)
        next = new CryptoPP::Gunzip(next);
    // Decryption is attached last and runs first: source, cipher, gunzip, size limit, file. The
    // limit thus counts unpacked bytes.
    if (pipeline.key && !pipeline.encrypt)
        next = cipher(next);
    CZyrNstFileFilter head(pipeline.drop, next);
    head.SetStep(pipeline.step);
    head.SetProgress(pipeline.progress);
    const QString written = pipeline.outputName.isEmpty() ? target : pipeline.outputName;
    try {
        // The Redirector does not own head and, without PASS_SIGNALS, holds back the source's end
        // of message. The chain stays open for the trailer, and the MessageEnd below then writes
        // the cipher padding and the gzip tail.
        CryptoPP::FileSource(QFile::encodeName(source).constData(), true,
                             new CryptoPP::Redirector(head, CryptoPP::Redirector::PASS_WAIT_OBJECTS));
        head.Put(Bytes(pipeline.trailer), size_t(pipeline.trailer.size()));
        head.MessageEnd();
    } catch (const CryptoPP::FileSink::WriteErr&) {
        ZyrThrowWriteFailure(written, errno);
    }
    // Cleared so that a later error number belongs to the flush or the close and not to an earlier
    // call.
    errno = 0;
    const bool flushed = bool(out.flush());
    const int error = flushed ? CFileFaultInjection::OnWrite(target) : errno;
    out.close();
    // A failed close shows only in the stream's state, hence the second test after the error
    // number.
    if (error || !out)
        ZyrThrowWriteFailure(written, error ? error : errno);
}

qint64 ZyrMeasuredSize(const QString& file)
{
    QFile in(file);
    // Opening the file turns a missing or unreadable one into a failure, where a bare size query
    // would give 0.
    if (!in.open(QIODevice::ReadOnly))
        ZyrThrowCryptoText(QStringLiteral("Nepodařilo se otevřít soubor '%1' !").arg(file));
    return in.size();
}
