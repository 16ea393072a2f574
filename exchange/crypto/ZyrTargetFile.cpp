#include "exchange/crypto/ZyrTargetFile.h"

#include "exchange/crypto/ZyrCryptoError.h"

#include <QFile>
#include <cstdio>

CZyrTargetFile::CZyrTargetFile(const QString& target)
    : m_strTarget(target), m_temporary(target + QStringLiteral(".XXXXXX"))
{
    if (!m_temporary.open())
        ZyrThrowCryptoText(QStringLiteral("Nepodařilo se vytvořit soubor '%1' !").arg(target));
    m_temporary.close();
}

void CZyrTargetFile::Commit()
{
    if (std::rename(QFile::encodeName(Path()).constData(), QFile::encodeName(m_strTarget).constData()) != 0)
        ZyrThrowCryptoText(QStringLiteral("Nepodařilo se vytvořit soubor '%1' !").arg(m_strTarget));
    m_temporary.setAutoRemove(false);
}
