/*
 * Appends Windows-1250 lines to a file while the switch is on. The first failed open, write or
 * flush turns it off before throwing, so a later LogError returns quietly until SetOn(true).
 */
#include "setup/ZyrSetLog.h"

#include "framework/platform/values/Cp1250.h"
#include "setup/ZyrSetException.h"

#include <QFile>

CZyrSetLog::CZyrSetLog(const QString& programFile) : m_strPath(programFile + QStringLiteral(".log")) {}

void CZyrSetLog::WriteLogLine(const QString& text)
{
    if (!m_bOn)
        return;
    QByteArray bytes = Cp1250::Encode(text);
    // An empty text adds no bytes, yet the open below still makes a missing file.
    if (!bytes.isEmpty())
        bytes += "\r\n";
    QFile file(m_strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        m_bOn = false;
        throw CZyrSetException(QStringLiteral("Nepodařilo se otevřít pro zápis soubor '") + m_strPath +
                               QStringLiteral("'!"));
    }
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        m_bOn = false;
        throw CZyrSetException(file.errorString());
    }
}
