#include "exchange/crypto/ZyrTargetFile.h"

#include "exchange/crypto/ZyrCryptoError.h"
#include "framework/platform/FileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// QTemporaryFile puts six letters and digits in the place of the pattern's "XXXXXX"; the ending
// tells such a file from a file of the user's that only begins with the target's name.
const QString kTemporarySuffix = QStringLiteral(".XXXXXX.tmp");

} // namespace

CZyrTargetFile::CZyrTargetFile(const QString& target) : m_strTarget(target), m_temporary(target + kTemporarySuffix)
{
    RemoveLeftovers();
    if (!m_temporary.open())
        ZyrThrowCryptoText(QStringLiteral("Nepodařilo se vytvořit soubor '%1' !").arg(target));
    m_temporary.close();
}

void CZyrTargetFile::RemoveLeftovers() const
{
    const QFileInfo target(m_strTarget);
    const QDir folder = target.absoluteDir();
    const QRegularExpression temporary(QLatin1Char('^') + QRegularExpression::escape(target.fileName()) +
                                       QStringLiteral("\\.[A-Za-z0-9]{6}\\.tmp$"));
    for (const QString& name : folder.entryList({target.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden))
        if (temporary.match(name).hasMatch())
            QFile::remove(folder.filePath(name));
}

void CZyrTargetFile::Commit()
{
    // The temporary file has the name Qt gave it; the target the user's, byte for byte.
    if (std::rename(QFile::encodeName(Path()).constData(), FileName::Encode(m_strTarget).constData()) != 0)
        ZyrThrowCryptoText(QStringLiteral("Nepodařilo se vytvořit soubor '%1' !").arg(m_strTarget));
    m_temporary.setAutoRemove(false);
}

void ZyrThrowWriteFailure(const QString& file, int error)
{
    if (error == ENOSPC || error == EDQUOT)
        ZyrThrowCryptoText(QStringLiteral("Na disku není dost místa pro soubor '%1' !").arg(file));
    ZyrThrowCryptoText(QStringLiteral("Nepodařilo se zapsat soubor '%1' (%2) !")
                           .arg(file, QString::fromLocal8Bit(std::strerror(error ? error : EIO))));
}
