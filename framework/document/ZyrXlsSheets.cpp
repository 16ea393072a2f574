#include "framework/document/ZyrXlsSheets.h"

#include "framework/document/ZyrWorkbook.h"
#include "framework/platform/ByteCursor.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>

namespace {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kCodePage = 0x0042;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kSst = 0x00FC;
constexpr quint16 kContinue = 0x003C;
constexpr quint16 kNumber = 0x0203;
constexpr quint16 kRk = 0x027E;
constexpr quint16 kMulRk = 0x00BD;
constexpr quint16 kLabel = 0x0204;
constexpr quint16 kRichLabel = 0x00D6;
constexpr quint16 kLabelSst = 0x00FD;
constexpr quint16 kBoolErr = 0x0205;
constexpr quint16 kFormula = 0x0006;
constexpr quint16 kString = 0x0207;
constexpr quint16 kBlank = 0x0201;
constexpr quint16 kMulBlank = 0x00BE;
constexpr quint16 kDimensions = 0x0200;
constexpr quint16 kRow = 0x0208;
constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kBiff5 = 0x0500;
constexpr quint8 kWorksheet = 0;
constexpr quint8 kChart = 2;

// A record, its data starting 4 bytes after its position in the stream.
struct SRecord
{
    quint16 type = 0;
    QByteArrayView data;
    qint64 at = 0;

    CByteCursor Data() const { return CByteCursor(data, QString(), at + 4); }
};

// The record at the cursor, which moves past it; refused at the end or for one that runs past the
// bytes it lies in.
CByteRead<SRecord> NextRecord(CByteCursor& stream)
{
    const qint64 at = stream.FilePosition();
    if (stream.AtEnd())
        return stream.Refuse(QStringLiteral("část končí bez svého koncového záznamu"));
    const std::optional<quint16> type = stream.U16();
    const std::optional<quint16> length = stream.U16();
    const std::optional<QByteArrayView> data = length ? stream.Bytes(*length) : std::nullopt;
    if (!data)
        return stream.Refuse(QStringLiteral("záznam přesahuje konec části, ve které leží"));
    return SRecord{.type = *type, .data = *data, .at = at};
}

// The bytes of a record and the continuation records after it, read across their borders; a
// string's characters take a new flags byte at each border.
class CRecordBytes
{
public:
    // The part lies at the position of the stream.
    void Append(QByteArrayView part, qint64 at) { m_parts.emplace_back(part, QString(), at); }
    void Append(const SRecord& record) { Append(record.data, record.at + 4); }
    // Where reading stands in the stream.
    qint64 Position() const
    {
        return m_nPart < m_parts.size() ? m_parts[m_nPart].FilePosition()
                                        : (m_parts.empty() ? 0 : m_parts.back().FilePosition());
    }

    std::optional<quint32> Number(int bytes)
    {
        quint32 value = 0;
        for (int i = 0; i < bytes; ++i) {
            const std::optional<quint8> byte = Byte();
            if (!byte)
                return std::nullopt;
            value |= quint32(*byte) << (8 * i);
        }
        return value;
    }
    bool Skip(qint64 bytes)
    {
        for (qint64 i = 0; i < bytes; ++i) {
            if (!Byte())
                return false;
        }
        return true;
    }
    // The characters of a string, 16-bit ones when wide.
    std::optional<QString> Characters(qsizetype count, bool wide)
    {
        QString text;
        while (text.size() < count) {
            if (AtBorder()) {
                const std::optional<quint8> flags = Byte();
                if (!flags)
                    return std::nullopt;
                wide = (*flags & 0x01) != 0;
            }
            const std::optional<quint32> unit = Number(wide ? 2 : 1);
            if (!unit)
                return std::nullopt;
            text += QChar(char16_t(*unit));
        }
        return text;
    }
    // A string of the newer format: its length, flags and the counts of its formatting runs and
    // extension, the characters, then the runs and the extension.
    std::optional<QString> String()
    {
        const std::optional<quint32> count = Number(2);
        const std::optional<quint32> flags = Number(1);
        if (!count || !flags)
            return std::nullopt;
        const std::optional<quint32> runs = *flags & 0x08 ? Number(2) : std::optional<quint32>(0);
        const std::optional<quint32> extension = *flags & 0x04 ? Number(4) : std::optional<quint32>(0);
        if (!runs || !extension)
            return std::nullopt;
        std::optional<QString> text = Characters(*count, *flags & 0x01);
        if (!text || !Skip(qint64(*runs) * 4 + *extension))
            return std::nullopt;
        return text;
    }
    // What is left, at most.
    qint64 Left() const
    {
        qint64 left = 0;
        for (size_t i = m_nPart; i < m_parts.size(); ++i)
            left += m_parts[i].Left();
        return left;
    }

private:
    // Whether the bytes so far end a record with more after it, which reading then enters.
    bool AtBorder()
    {
        bool crossed = false;
        while (m_nPart + 1 < m_parts.size() && m_parts[m_nPart].AtEnd()) {
            ++m_nPart;
            crossed = true;
        }
        return crossed;
    }
    std::optional<quint8> Byte()
    {
        while (m_nPart < m_parts.size() && m_parts[m_nPart].AtEnd())
            ++m_nPart;
        if (m_nPart >= m_parts.size())
            return std::nullopt;
        return m_parts[m_nPart].U8();
    }

    std::vector<CByteCursor> m_parts;
    size_t m_nPart = 0;
};

// The error value of its code.
QString ErrorText(quint8 code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#VALUE!");
    case 0x17:
        return QStringLiteral("#REF!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#NUM!");
    default:
        return QStringLiteral("#N/A");
    }
}

// The number of a compressed value: a whole number or the leading bits of a double, either
// perhaps a hundredth.
double RkNumber(quint32 rk)
{
    double value = 0.0;
    if (rk & 0x02) {
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return rk & 0x01 ? value / 100.0 : value;
}

// What the workbook's first part says: its format, sheets, shared strings and cell formats.
class CGlobals
{
public:
    struct SBoundSheet
    {
        quint32 position;
        quint8 kind;
        QString name;
    };

    // From the stream's start; the cursor stands after the part's end record then.
    CByteCheck Read(CByteCursor& stream)
    {
        const CByteRead<SRecord> bof = NextRecord(stream);
        CByteCursor data(bof ? bof->data : QByteArrayView());
        const std::optional<quint16> version = data.U16();
        if (!bof || bof->type != kBof || !version || (*version != kBiff8 && *version != kBiff5))
            return SByteRefusal{.reason = QStringLiteral("proud nezačíná záznamem začátku sešitu známé verze")};
        m_bBiff8 = version == kBiff8;
        CByteRead<SRecord> record = NextRecord(stream);
        // The part ends with its end record, never inside a record.
        while (record && record->type != kEof) {
            CByteRead<SRecord> next = NextRecord(stream);
            if (record->type == kSst) {
                CRecordBytes bytes;
                bytes.Append(*record);
                for (; next && next->type == kContinue; next = NextRecord(stream))
                    bytes.Append(*next);
                if (const CByteCheck strings = ReadStrings(bytes); !strings)
                    return strings;
            } else if (const CByteCheck read = ReadRecord(*record); !read) {
                return read;
            }
            record = std::move(next);
        }
        if (!record)
            return record.Refusal();
        if (m_sheets.empty())
            return SByteRefusal{.reason = QStringLiteral("sešit neuvádí žádný list"), .position = record->at};
        return kBytesPassed;
    }

    // The string at the cursor: the newer format's, or a length of the given bytes and characters
    // in the workbook's code page.
    std::optional<QString> Text(CByteCursor& data, int lengthBytes) const
    {
        if (m_bBiff8 && lengthBytes == 2) {
            CRecordBytes bytes;
            const qint64 at = data.FilePosition();
            bytes.Append(*data.Bytes(data.Left()), at);
            return bytes.String();
        }
        const std::optional<quint16> count = lengthBytes == 1 ? std::optional<quint16>(data.U8()) : data.U16();
        if (!count)
            return std::nullopt;
        if (m_bBiff8) {
            // A short string of the newer format: its flags, then the characters.
            const std::optional<quint8> flags = data.U8();
            if (!flags)
                return std::nullopt;
            CRecordBytes bytes;
            const qint64 at = data.FilePosition();
            bytes.Append(*data.Bytes(data.Left()), at);
            return bytes.Characters(*count, *flags & 0x01);
        }
        const std::optional<QByteArrayView> characters = data.Bytes(*count);
        if (!characters)
            return std::nullopt;
        QStringDecoder decoder(m_strCodePage.toLatin1().constData());
        return decoder.isValid() ? decoder.decode(*characters) : QString::fromLatin1(*characters);
    }

    bool IsBiff8() const { return m_bBiff8; }
    const std::vector<SBoundSheet>& Sheets() const { return m_sheets; }
    const std::vector<QString>& SharedStrings() const { return m_strings; }
    // The number format of the cell format, empty for the general one.
    QString NumberFormat(quint16 xf) const { return xf < m_numberFormats.size() ? m_numberFormats[xf] : QString(); }

private:
    CByteCheck ReadRecord(const SRecord& record)
    {
        CByteCursor data = record.Data();
        if (record.type == kCodePage) {
            if (const std::optional<quint16> page = data.U16())
                m_strCodePage = page == 367 ? QStringLiteral("US-ASCII") : QStringLiteral("windows-%1").arg(*page);
        } else if (record.type == kBoundSheet) {
            const std::optional<quint32> position = data.U32();
            const std::optional<quint8> kind = data.Skip(1) ? data.U8() : std::nullopt;
            const std::optional<QString> name = kind ? Text(data, 1) : std::nullopt;
            if (!name)
                return SByteRefusal{.reason = QStringLiteral("název listu přesahuje svůj záznam"),
                                    .position = record.at};
            m_sheets.push_back({.position = *position, .kind = *kind, .name = *name});
        } else if (record.type == kFormat) {
            const std::optional<quint16> number = data.U16();
            if (!number)
                return kBytesPassed;
            const std::optional<QString> code = Text(data, m_bBiff8 ? 2 : 1);
            if (!code)
                return SByteRefusal{.reason = QStringLiteral("formát čísla přesahuje svůj záznam"),
                                    .position = record.at};
            m_formats[*number] = *code;
        } else if (record.type == kXf) {
            const std::optional<quint16> format = data.Skip(2) ? data.U16() : std::nullopt;
            if (!format)
                return kBytesPassed;
            const auto custom = m_formats.find(*format);
            m_numberFormats.push_back(custom == m_formats.end() ? ZyrBuiltInNumberFormats().value(*format)
                                                                : custom->second);
        }
        return kBytesPassed;
    }
    CByteCheck ReadStrings(CRecordBytes& bytes)
    {
        const qint64 at = bytes.Position();
        const std::optional<quint32> total = bytes.Number(4);
        const std::optional<quint32> unique = bytes.Number(4);
        // Every string takes three bytes at least.
        if (!total || !unique || qint64(*unique) * 3 > bytes.Left())
            return SByteRefusal{.reason = QStringLiteral("tabulka sdílených textů uvádí více textů, než pojme"),
                                .position = at};
        m_strings.reserve(*unique);
        for (quint32 i = 0; i < *unique; ++i) {
            const qint64 textAt = bytes.Position();
            std::optional<QString> text = bytes.String();
            if (!text)
                return SByteRefusal{.reason = QStringLiteral("sdílený text %1 přesahuje svůj záznam").arg(i + 1),
                                    .position = textAt};
            m_strings.push_back(std::move(*text));
        }
        return kBytesPassed;
    }

    bool m_bBiff8 = true;
    QString m_strCodePage = QStringLiteral("windows-1252");
    std::vector<SBoundSheet> m_sheets;
    std::vector<QString> m_strings;
    std::map<quint16, QString> m_formats;
    std::vector<QString> m_numberFormats;
};

// The cells of one worksheet's records.
class CSheetCells
{
public:
    // At most the given count of cells, which the sheets before it leave.
    CSheetCells(const CGlobals& globals, CZyrWorksheet& sheet, qint64 allowed)
        : m_globals(globals), m_sheet(sheet), m_nAllowed(allowed)
    {
    }

    // Refused, at the record, for one out of shape.
    CByteCheck Read(const SRecord& record)
    {
        const auto refuse = [&record](QString reason) {
            return SByteRefusal{.reason = std::move(reason), .position = record.at};
        };
        CByteCursor data = record.Data();
        // The sheet gives its dimensions before its rows and cells.
        const bool placed =
            record.type == kRow || record.type == kMulRk || record.type == kMulBlank || IsCell(record.type);
        if (placed && !m_dimensions)
            return refuse(QStringLiteral("list uvádí řádky a buňky dříve než své rozměry"));
        switch (record.type) {
        case kString:
            ReadFormulaText(data);
            return kBytesPassed;
        case kMulRk:
        case kMulBlank:
            return ReadMultiple(data, record.type == kMulRk) ? CByteCheck(kBytesPassed)
                                                             : refuse(QStringLiteral("záznam řady buněk je neúplný "
                                                                                     "nebo nesouhlasí sám se sebou"));
        case kDimensions:
            if (m_dimensions)
                return refuse(QStringLiteral("list uvádí své rozměry dvakrát"));
            return ReadDimensions(data) ? CByteCheck(kBytesPassed)
                                        : refuse(QStringLiteral("záznam rozměrů listu je neúplný"));
        case kRow:
            return ReadRow(data) ? CByteCheck(kBytesPassed)
                                 : refuse(QStringLiteral("záznam řádku je neúplný nebo uvádí řádek podruhé"));
        default:
            break;
        }
        if (!IsCell(record.type))
            return kBytesPassed;
        const std::optional<quint16> row0 = data.U16();
        const std::optional<quint16> column0 = data.U16();
        const std::optional<quint16> xf = data.U16();
        if (!xf)
            return refuse(QStringLiteral("záznam buňky je neúplný"));
        Seen(*row0, *column0);
        const int row = *row0 + 1;
        const int column = *column0 + 1;
        const QString incomplete = QStringLiteral("záznam buňky je neúplný");
        switch (record.type) {
        case kNumber: {
            const std::optional<quint64> bits = data.U64();
            if (!bits)
                return refuse(incomplete);
            PutNumber(row, column, *xf, Double(*bits));
            return kBytesPassed;
        }
        case kRk: {
            const std::optional<quint32> rk = data.U32();
            if (!rk)
                return refuse(incomplete);
            PutNumber(row, column, *xf, RkNumber(*rk));
            return kBytesPassed;
        }
        case kLabel:
        case kRichLabel: {
            const std::optional<QString> text = m_globals.Text(data, 2);
            if (!text)
                return refuse(QStringLiteral("text buňky přesahuje svůj záznam"));
            PutText(row, column, *text);
            return kBytesPassed;
        }
        case kLabelSst: {
            const std::optional<quint32> index = data.U32();
            if (!index)
                return refuse(incomplete);
            if (*index >= m_globals.SharedStrings().size())
                return refuse(QStringLiteral("buňka odkazuje na sdílený text, který sešit nemá"));
            PutText(row, column, m_globals.SharedStrings()[*index]);
            return kBytesPassed;
        }
        case kBoolErr: {
            const std::optional<quint8> value = data.U8();
            const std::optional<quint8> error = data.U8();
            if (!error)
                return refuse(incomplete);
            PutTruthOrError(row, column, *value, *error != 0);
            return kBytesPassed;
        }
        case kFormula:
            return ReadFormula(row, column, *xf, data) ? CByteCheck(kBytesPassed) : refuse(incomplete);
        default:
            return kBytesPassed;
        }
    }
    // Whether the cells read agree with the sheet's own account of them: every cell inside its
    // dimensions, which end at the last row read, and each row's cells, when the sheet keeps row
    // records, from the first column to the last that its row record gives. A read that lost
    // records meets neither. A refusal stands at the sheet's end record.
    CByteCheck AddsUp(qint64 end) const
    {
        const auto refuse = [end](QString reason) {
            return SByteRefusal{.reason = std::move(reason), .position = end};
        };
        std::optional<int> first;
        std::optional<int> last;
        for (const std::map<int, std::pair<int, int>>* rows : {&m_rowTable, &m_cellColumns}) {
            if (rows->empty())
                continue;
            first = std::min(first.value_or(rows->begin()->first), rows->begin()->first);
            last = std::max(last.value_or(rows->rbegin()->first), rows->rbegin()->first);
        }
        if (m_dimensions && last) {
            const SDimensions& d = *m_dimensions;
            if (qint64(*first) < qint64(d.firstRow) || qint64(*last) + 1 != qint64(d.endRow))
                return refuse(QStringLiteral("řádky listu nesouhlasí s jeho rozměry"));
            for (const auto& [row, columns] : m_cellColumns) {
                if (columns.first < int(d.firstColumn) || columns.second >= int(d.endColumn))
                    return refuse(QStringLiteral("buňky řádku %1 leží mimo rozměry listu").arg(row + 1));
            }
        }
        // A sheet with row records has one for each row of cells.
        for (const auto& [row, columns] : m_cellColumns) {
            if (!m_rowTable.empty() && !m_rowTable.contains(row))
                return refuse(QStringLiteral("řádek %1 s buňkami nemá svůj záznam řádku").arg(row + 1));
        }
        for (const auto& [row, columns] : m_rowTable) {
            const auto read = m_cellColumns.find(row);
            if (columns.first >= columns.second
                    ? read != m_cellColumns.end()
                    : read == m_cellColumns.end() || read->second != std::pair(columns.first, columns.second - 1))
                return refuse(QStringLiteral("buňky řádku %1 nesouhlasí s jeho záznamem řádku").arg(row + 1));
        }
        return kBytesPassed;
    }
    bool IsOverCap() const { return qint64(m_sheet.m_cells.size()) > m_nAllowed; }

private:
    static bool IsCell(quint16 type)
    {
        return type == kNumber || type == kRk || type == kLabel || type == kRichLabel || type == kLabelSst ||
               type == kBoolErr || type == kFormula || type == kBlank;
    }
    CZyrCell& Put(int row, int column)
    {
        m_awaitingText.reset();
        CZyrCell& cell = m_sheet.m_cells[{row, column}];
        cell = CZyrCell();
        return cell;
    }
    void PutNumber(int row, int column, quint16 xf, double number)
    {
        CZyrCell& cell = Put(row, column);
        cell.kind = EZyrCellKind::Number;
        cell.number = number;
        if (const QString format = m_globals.NumberFormat(xf); !format.isEmpty())
            cell.format.numberFormat = format;
    }
    void PutText(int row, int column, const QString& text)
    {
        // An empty text shows nothing.
        if (text.isEmpty()) {
            m_awaitingText.reset();
            m_sheet.m_cells.erase({row, column});
            return;
        }
        CZyrCell& cell = Put(row, column);
        cell.kind = EZyrCellKind::Text;
        cell.text = text;
    }
    void PutTruthOrError(int row, int column, quint8 value, bool error)
    {
        CZyrCell& cell = Put(row, column);
        if (error) {
            cell.kind = EZyrCellKind::Text;
            cell.text = ErrorText(value);
            cell.bError = true;
        } else {
            cell.kind = EZyrCellKind::Boolean;
            cell.number = value != 0 ? 1.0 : 0.0;
        }
    }
    // The first row and column of the sheet's cells and the ones after its last.
    struct SDimensions
    {
        quint32 firstRow = 0;
        quint32 endRow = 0;
        quint16 firstColumn = 0;
        quint16 endColumn = 0;
    };

    static double Double(quint64 bits)
    {
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    // A cell record at the place, whatever it holds.
    void Seen(int row, int column)
    {
        auto [it, added] = m_cellColumns.try_emplace(row, column, column);
        it->second = {std::min(it->second.first, column), std::max(it->second.second, column)};
    }
    bool ReadDimensions(CByteCursor& data)
    {
        // The older format gives its rows in two bytes.
        const auto row = [&data, biff8 = m_globals.IsBiff8()] {
            return biff8 ? data.U32() : std::optional<quint32>(data.U16());
        };
        const std::optional<quint32> firstRow = row();
        const std::optional<quint32> endRow = row();
        const std::optional<quint16> firstColumn = data.U16();
        const std::optional<quint16> endColumn = data.U16();
        if (!endColumn)
            return false;
        m_dimensions =
            SDimensions{.firstRow = *firstRow, .endRow = *endRow, .firstColumn = *firstColumn, .endColumn = *endColumn};
        return true;
    }
    bool ReadRow(CByteCursor& data)
    {
        const std::optional<quint16> row = data.U16();
        const std::optional<quint16> first = data.U16();
        const std::optional<quint16> end = data.U16();
        if (!end)
            return false;
        return m_rowTable.try_emplace(*row, *first, *end).second;
    }
    // A run of cells of one row: numbers, or blank cells that only carry a format.
    bool ReadMultiple(CByteCursor& data, bool numbers)
    {
        const qsizetype each = numbers ? 6 : 2;
        const std::optional<quint16> row = data.U16();
        const std::optional<quint16> first = data.U16();
        if (!first || data.Left() < 2 + each || (data.Left() - 2) % each != 0)
            return false;
        const int count = int((data.Left() - 2) / each);
        for (int i = 0; i < count; ++i) {
            const std::optional<quint16> xf = data.U16();
            const std::optional<quint32> rk = numbers ? data.U32() : std::optional<quint32>(0);
            Seen(*row, *first + i);
            if (numbers)
                PutNumber(*row + 1, *first + 1 + i, *xf, RkNumber(*rk));
        }
        return data.U16() == *first + count - 1;
    }
    bool ReadFormula(int row, int column, quint16 xf, CByteCursor& data)
    {
        // The value the file keeps, then the formula's options and its expression.
        const std::optional<quint64> result = data.U64();
        if (!result || !data.Skip(6))
            return false;
        if (*result >> 48 != 0xFFFF) {
            PutNumber(row, column, xf, Double(*result));
            return true;
        }
        const quint8 kind = quint8(*result);
        switch (kind) {
        case 0:
            // The text follows in a record of its own; until then a formula without a result.
            Put(row, column).kind = EZyrCellKind::Formula;
            m_awaitingText = std::pair{row, column};
            return true;
        case 1:
        case 2:
            PutTruthOrError(row, column, quint8(*result >> 16), kind == 2);
            return true;
        default:
            PutText(row, column, QString());
            return true;
        }
    }
    // A text the record does not hold whole (one continued in further records) leaves the formula
    // without a result.
    void ReadFormulaText(CByteCursor& data)
    {
        if (!m_awaitingText)
            return;
        const std::pair<int, int> place = *m_awaitingText;
        if (const std::optional<QString> text = m_globals.Text(data, 2))
            PutText(place.first, place.second, *text);
        m_awaitingText.reset();
    }

    const CGlobals& m_globals;
    CZyrWorksheet& m_sheet;
    qint64 m_nAllowed;
    std::optional<std::pair<int, int>> m_awaitingText;
    std::optional<SDimensions> m_dimensions;
    // By row (from 0): the first column and the one after the last that its row record gives, and
    // the first and last column of the cell records read.
    std::map<int, std::pair<int, int>> m_rowTable;
    std::map<int, std::pair<int, int>> m_cellColumns;
};

// Passed when nothing but the zero bytes that pad a part follows at the cursor; refused at the first other byte.
CByteCheck OnlyPaddingLeft(CByteCursor& part, const QString& reason)
{
    const qint64 at = part.FilePosition();
    const std::optional<QByteArrayView> rest = part.Bytes(part.Left());
    const auto data = std::find_if(rest->begin(), rest->end(), [](char c) { return c != 0; });
    if (data == rest->end())
        return kBytesPassed;
    return SByteRefusal{.reason = reason, .position = at + (data - rest->begin())};
}

// The worksheet's cells from the records of its part of the stream; refused when they do not begin
// there, stop before the sheet's end record, hold a record out of shape, run past the part, leave
// records of it unread or disagree with the sheet's account of its cells. Reading stops at the cap.
CByteCheck ReadSheet(CByteCursor& part, CSheetCells& cells)
{
    int depth = 0;
    while (!cells.IsOverCap()) {
        CByteRead<SRecord> record = NextRecord(part);
        if (!record)
            return record.Refusal();
        if (depth == 0 && record->type != kBof)
            return SByteRefusal{.reason = QStringLiteral("list nezačíná záznamem začátku listu"),
                                .position = record->at};
        if (record->type == kBof) {
            ++depth;
        } else if (record->type == kEof && --depth == 0) {
            if (const CByteCheck addsUp = cells.AddsUp(record->at); !addsUp)
                return addsUp;
            return OnlyPaddingLeft(part, QStringLiteral("za koncovým záznamem listu následují další data"));
        } else if (depth == 1) {
            if (const CByteCheck read = cells.Read(*record); !read)
                return read;
        }
    }
    return kBytesPassed;
}

} // namespace

CByteRead<std::vector<std::unique_ptr<CZyrWorksheet>>> CZyrXlsSheets::Read(const QByteArray& stream, qint64 maxCells)
{
    CByteCursor cursor(stream);
    CGlobals globals;
    if (const CByteCheck read = globals.Read(cursor); !read)
        return read.Refusal();
    // Each sheet's records lie in a part of their own, from its position to the next sheet's: two
    // sheets at one position, or one inside the workbook's first part, is a damaged file.
    std::vector<qint64> starts;
    for (const CGlobals::SBoundSheet& bound : globals.Sheets())
        starts.push_back(bound.position);
    std::sort(starts.begin(), starts.end());
    if (const auto twice = std::adjacent_find(starts.begin(), starts.end()); twice != starts.end())
        return SByteRefusal{.reason = QStringLiteral("dva listy začínají na jednom místě"), .position = *twice};
    if (starts.front() < cursor.Position())
        return SByteRefusal{.reason = QStringLiteral("list začíná uvnitř první části sešitu"),
                            .position = starts.front()};
    if (starts.back() > stream.size())
        return SByteRefusal{.reason = QStringLiteral("list začíná za koncem proudu"), .position = starts.back()};
    std::optional<CByteCursor> padding = cursor.Part(starts.front() - cursor.Position());
    if (const CByteCheck padded =
            OnlyPaddingLeft(*padding, QStringLiteral("mezi první částí sešitu a prvním listem leží další data"));
        !padded)
        return padded.Refusal();
    std::vector<std::unique_ptr<CZyrWorksheet>> sheets;
    qint64 cells = 0;
    for (const CGlobals::SBoundSheet& bound : globals.Sheets()) {
        if (bound.kind != kWorksheet && bound.kind != kChart)
            continue;
        auto sheet = std::make_unique<CZyrWorksheet>(bound.name);
        sheet->m_bChart = bound.kind == kChart;
        CSheetCells read(globals, *sheet, maxCells - cells);
        const auto next = std::upper_bound(starts.begin(), starts.end(), qint64(bound.position));
        CByteCursor records(stream);
        (void)records.Seek(bound.position);
        std::optional<CByteCursor> part = records.Part((next == starts.end() ? stream.size() : *next) - bound.position);
        if (!sheet->m_bChart) {
            if (const CByteCheck readSheet = ReadSheet(*part, read); !readSheet)
                return readSheet.Refusal();
        }
        cells += qint64(sheet->m_cells.size());
        if (read.IsOverCap())
            return SByteRefusal{
                .reason = QStringLiteral("Sešit má více než %1 buněk, a tolik jich sešit programu nepotřebuje.")
                              .arg(maxCells),
                .position = bound.position,
                .bLimit = true};
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}
