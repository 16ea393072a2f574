#include "framework/document/ZyrWorkbookXls.h"

#include "framework/document/ZyrCompoundFile.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrXlsSheets.h"

#include <QFile>

namespace {

// The signature of an OLE compound file, which holds the binary workbook.
constexpr char kCompoundFile[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

} // namespace

bool CZyrWorkbookXls::Read(const QString& path, CZyrWorkbook& workbook, QString* fault)
{
    const auto fail = [fault](const QString& text) {
        if (fault)
            *fault = text;
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("Soubor nelze přečíst."));
    if (file.size() > kMaxFileBytes)
        return fail(QStringLiteral("Soubor je větší než %1 MB, které sešit smí mít.").arg(kMaxFileBytes >> 20));
    if (file.read(sizeof kCompoundFile - 1) != QByteArray(kCompoundFile, sizeof kCompoundFile - 1))
        return fail(QStringLiteral("Soubor není sešit ve formátu .xlsx ani .xls."));
    const QString damaged = QStringLiteral("Sešit .xls je poškozený nebo neúplný.");
    const uchar* mapped = file.map(0, file.size());
    if (!mapped)
        return fail(damaged);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size());
    // The older format names its stream otherwise.
    std::optional<QByteArray> stream = CZyrCompoundFile::Stream(bytes, QStringLiteral("Workbook"));
    if (!stream)
        stream = CZyrCompoundFile::Stream(bytes, QStringLiteral("Book"));
    file.close();
    if (!stream)
        return fail(damaged);
    QString refused;
    std::optional<std::vector<std::unique_ptr<CZyrWorksheet>>> sheets =
        CZyrXlsSheets::Read(*stream, kMaxCells, refused);
    if (!sheets)
        return fail(refused);
    CZyrWorkbook result;
    result.m_sheets = std::move(*sheets);
    result.m_strPath = path;
    workbook = std::move(result);
    return true;
}
