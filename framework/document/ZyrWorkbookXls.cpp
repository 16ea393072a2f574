/*
 * Loads a binary .xls workbook in two stages: the container file yields the byte stream of the
 * workbook, and the records of that stream yield the sheets. A stage that fails puts one Czech
 * sentence into the fault, when the caller wants one, and returns false. The caller's workbook is
 * assigned only after both stages have succeeded, so a failed read leaves it as it was.
 */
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
    // The literal's terminating zero is left out of both lengths, so eight bytes are compared. An
    // empty or shorter file ends here, before the mapping is tried.
    if (file.read(sizeof kCompoundFile - 1) != QByteArray(kCompoundFile, sizeof kCompoundFile - 1))
        return fail(QStringLiteral("Soubor není sešit ve formátu .xlsx ani .xls."));
    // The reason and its place: the byte of the file for the container, of the workbook's stream for its records.
    const auto damaged = [](const SByteRefusal& refusal, const QString& where) {
        return refusal.bLimit ? refusal.reason
                              : QStringLiteral("Sešit .xls je poškozený nebo neúplný: %1 (bajt %2 %3).")
                                    .arg(refusal.reason)
                                    .arg(refusal.position)
                                    .arg(where);
    };
    const uchar* mapped = file.map(0, file.size());
    if (!mapped)
        return fail(QStringLiteral("Sešit .xls je poškozený nebo neúplný."));
    // Wraps the mapped bytes without copying them. The mapping lasts until file is destroyed at
    // the return, so closing the file below does not end it.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size());
    // The older format names its stream otherwise.
    const CByteRead<QByteArray> stream =
        CZyrCompoundFile::Stream(bytes, {QStringLiteral("Workbook"), QStringLiteral("Book")});
    file.close();
    if (!stream)
        return fail(damaged(stream.Refusal(), QStringLiteral("souboru")));
    CByteRead<std::vector<std::unique_ptr<CZyrWorksheet>>> sheets = CZyrXlsSheets::Read(*stream, kMaxCells);
    if (!sheets)
        return fail(damaged(sheets.Refusal(), QStringLiteral("proudu sešitu")));
    CZyrWorkbook result;
    result.m_sheets = std::move(*sheets);
    result.m_strPath = path;
    workbook = std::move(result);
    return true;
}
