#include "framework/document/ZyrWorkbookXls.h"

#include "framework/document/ZyrCompoundFile.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrXlsFormulaCells.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>
#include <freexl.h>
#include <memory>

namespace {

// The signature of an OLE compound file, which holds the binary workbook.
constexpr char kCompoundFile[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

struct CCloseXls
{
    void operator()(const void* handle) const { freexl_close(handle); }
};

// The serial day of the library's "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS".
std::optional<double> Serial(const char* text, unsigned char type)
{
    const QString value = QString::fromLatin1(text);
    const QDateTime origin(QDate(1899, 12, 30), QTime(0, 0));
    if (type == FREEXL_CELL_TIME) {
        const QTime time = QTime::fromString(value, QStringLiteral("HH:mm:ss"));
        return time.isValid() ? std::optional<double>(time.msecsSinceStartOfDay() / 86400000.0) : std::nullopt;
    }
    const QDateTime at = type == FREEXL_CELL_DATE
                             ? QDateTime(QDate::fromString(value, QStringLiteral("yyyy-MM-dd")), QTime(0, 0))
                             : QDateTime::fromString(value, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!at.isValid())
        return std::nullopt;
    return origin.secsTo(at) / 86400.0;
}

// The cell of the library's value; false for an empty one.
bool CellOf(const FreeXL_CellValue& value, CZyrCell& cell)
{
    switch (value.type) {
    case FREEXL_CELL_INT:
        cell.kind = EZyrCellKind::Number;
        cell.number = value.value.int_value;
        return true;
    case FREEXL_CELL_DOUBLE:
        cell.kind = EZyrCellKind::Number;
        cell.number = value.value.double_value;
        return true;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        if (!value.value.text_value || !*value.value.text_value)
            return false;
        cell.kind = EZyrCellKind::Text;
        cell.text = QString::fromUtf8(value.value.text_value);
        return true;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
        const std::optional<double> serial =
            value.value.text_value ? Serial(value.value.text_value, value.type) : std::nullopt;
        if (!serial)
            return false;
        cell.kind = EZyrCellKind::Number;
        cell.number = *serial;
        cell.format.numberFormat = value.type == FREEXL_CELL_DATE       ? CZyrXlsFormulaCells::kDateFormat
                                   : value.type == FREEXL_CELL_DATETIME ? CZyrXlsFormulaCells::kDateTimeFormat
                                                                        : CZyrXlsFormulaCells::kTimeFormat;
        return true;
    }
    default:
        return false;
    }
}

// The formula cells of the library's sheet of the index and name: the worksheet of that place when
// its name agrees or cannot be read, else the one of that name.
const CZyrXlsFormulaCells::SSheet* FormulaSheet(const std::vector<CZyrXlsFormulaCells::SSheet>& sheets,
                                                unsigned int index, const QString& name)
{
    if (index < sheets.size() && (!sheets[index].bNameKnown || sheets[index].name == name))
        return &sheets[index];
    for (const CZyrXlsFormulaCells::SSheet& sheet : sheets) {
        if (sheet.bNameKnown && sheet.name == name)
            return &sheet;
    }
    return nullptr;
}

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
    // The library gives no values of formulas: the workbook's records give them.
    const uchar* mapped = file.map(0, file.size());
    const QByteArray bytes =
        mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), file.size()) : QByteArray();
    // The older format names its stream otherwise.
    std::optional<QByteArray> stream = CZyrCompoundFile::Stream(bytes, QStringLiteral("Workbook"));
    if (!stream)
        stream = CZyrCompoundFile::Stream(bytes, QStringLiteral("Book"));
    const std::vector<CZyrXlsFormulaCells::SSheet> formulas = CZyrXlsFormulaCells::Read(stream.value_or(QByteArray()));
    file.close();
    const QString damaged = QStringLiteral("Sešit .xls je poškozený nebo neúplný.");
    const void* raw = nullptr;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &raw);
    const std::unique_ptr<const void, CCloseXls> handle(raw);
    if (opened != FREEXL_OK)
        return fail(damaged);
    unsigned int sheets = 0;
    if (freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        return fail(damaged);
    CZyrWorkbook result;
    qint64 cells = 0;
    for (unsigned int index = 0; index < sheets && index <= 0xFFFF; ++index) {
        const char* name = nullptr;
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_get_worksheet_name(raw, static_cast<unsigned short>(index), &name) != FREEXL_OK ||
            freexl_select_active_worksheet(raw, static_cast<unsigned short>(index)) != FREEXL_OK ||
            freexl_worksheet_dimensions(raw, &rows, &columns) != FREEXL_OK)
            return fail(damaged);
        cells += qint64(rows) * columns;
        if (cells > kMaxCells)
            return fail(
                QStringLiteral("Sešit má více než %1 buněk, a tolik jich sešit programu nepotřebuje.").arg(kMaxCells));
        auto sheet = std::make_unique<CZyrWorksheet>(name ? QString::fromUtf8(name) : QString());
        const CZyrXlsFormulaCells::SSheet* formulaSheet = FormulaSheet(formulas, index, sheet->m_strName);
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue value;
                CZyrCell cell;
                if (freexl_get_cell_value(raw, row, column, &value) == FREEXL_OK && CellOf(value, cell))
                    sheet->m_cells[{int(row) + 1, int(column) + 1}] = std::move(cell);
            }
        }
        if (formulaSheet) {
            for (const auto& [place, cell] : formulaSheet->cells) {
                if (place.first <= int(rows) && place.second <= int(columns))
                    sheet->m_cells.try_emplace(place, cell);
            }
        }
        result.m_sheets.push_back(std::move(sheet));
    }
    result.m_strPath = path;
    workbook = std::move(result);
    return true;
}
