#include "framework/platform/db/DbException.h"
#include "registers/ruian/RuianCsv.h"
#include "registers/ruian/RuianProgress.h"

#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

const QString kHeader = QStringLiteral("KOD;NAZEV;ORP_KOD;PLATI_OD");

// A broken promise of the reader ends the run as a crash.
void Require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

// The first byte is the fewest fields a line needs; the rest follows the header as the file's
// data, read as the imports read it. Every line handed over has between that many fields and the
// header's, and no control character; anything else is refused with a message.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype minFields = data[0] % 5;
    static const QString folder = QDir::tempPath() + QStringLiteral("/zyr-ruian-fuzz-") + QString::number(getpid());
    QDir().mkpath(folder);
    {
        QFile file(RuianPath(folder, QStringLiteral("UI_FUZZ.csv")));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(kHeader.toLatin1() + "\r\n");
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }
    CRuianProgress progress;
    long lastLine = 1;
    try {
        ReadRuianFile(
            folder,
            {QStringLiteral("UI_FUZZ.csv"), kHeader, minFields, QStringLiteral("P "), QStringLiteral("(%1/%2)"), true},
            progress, [&](const QStringList& fields, long line) {
                Require(line > lastLine);
                lastLine = line;
                Require(fields.size() >= minFields && fields.size() <= 4);
                for (const QString& field : fields) {
                    for (const QChar c : field)
                        Require(c.unicode() >= 0x20 || c == u'\t');
                }
            });
    } catch (const CDBException& e) {
        Require(!e.m_strError.isEmpty());
    }
    return 0;
}
