#include "framework/document/ZyrXlsSheets.h"

#include "framework/document/ZyrWorkbook.h"

#include <QStringDecoder>
#include <cstring>
#include <map>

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
constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kBiff5 = 0x0500;
constexpr quint8 kWorksheet = 0;
constexpr quint8 kChart = 2;

quint16 RecordU16(QByteArrayView bytes, qsizetype at)
{
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

quint32 RecordU32(QByteArrayView bytes, qsizetype at)
{
    return quint32(RecordU16(bytes, at)) | quint32(RecordU16(bytes, at + 2)) << 16;
}

struct SRecord
{
    quint16 type = 0;
    QByteArrayView data;
};

// The record at the offset, which moves past it; none at the end or for a cut one.
std::optional<SRecord> NextRecord(QByteArrayView stream, qsizetype& at)
{
    if (at < 0 || at + 4 > stream.size())
        return std::nullopt;
    const quint16 length = RecordU16(stream, at + 2);
    if (at + 4 + length > stream.size())
        return std::nullopt;
    SRecord record{.type = RecordU16(stream, at), .data = stream.sliced(at + 4, length)};
    at += 4 + length;
    return record;
}

// The bytes of a record and the continuation records after it, read across their borders; a
// string's characters take a new flags byte at each border.
class CRecordBytes
{
public:
    void Append(QByteArrayView part) { m_parts.push_back(part); }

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
            left += m_parts[i].size();
        return left - m_nAt;
    }

private:
    // Whether the bytes so far end a record with more after it, which reading then enters.
    bool AtBorder()
    {
        bool crossed = false;
        while (m_nPart + 1 < m_parts.size() && m_nAt >= m_parts[m_nPart].size()) {
            ++m_nPart;
            m_nAt = 0;
            crossed = true;
        }
        return crossed;
    }
    std::optional<quint8> Byte()
    {
        while (m_nPart < m_parts.size() && m_nAt >= m_parts[m_nPart].size()) {
            ++m_nPart;
            m_nAt = 0;
        }
        if (m_nPart >= m_parts.size())
            return std::nullopt;
        return quint8(m_parts[m_nPart][m_nAt++]);
    }

    std::vector<QByteArrayView> m_parts;
    size_t m_nPart = 0;
    qsizetype m_nAt = 0;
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

    bool Read(QByteArrayView stream)
    {
        qsizetype at = 0;
        const std::optional<SRecord> bof = NextRecord(stream, at);
        if (!bof || bof->type != kBof || bof->data.size() < 2)
            return false;
        const quint16 version = RecordU16(bof->data, 0);
        if (version != kBiff8 && version != kBiff5)
            return false;
        m_bBiff8 = version == kBiff8;
        std::optional<SRecord> record = NextRecord(stream, at);
        // The part ends with its end record, never inside a record.
        while (record && record->type != kEof) {
            std::optional<SRecord> next = NextRecord(stream, at);
            if (record->type == kSst) {
                CRecordBytes bytes;
                bytes.Append(record->data);
                for (; next && next->type == kContinue; next = NextRecord(stream, at))
                    bytes.Append(next->data);
                if (!ReadStrings(bytes))
                    return false;
            } else if (!ReadRecord(*record)) {
                return false;
            }
            record = next;
        }
        return record.has_value() && !m_sheets.empty();
    }

    // The string of the record's bytes from the offset: the newer format's, or a length of the
    // given bytes and characters in the workbook's code page.
    std::optional<QString> Text(QByteArrayView data, qsizetype at, int lengthBytes) const
    {
        if (at + lengthBytes > data.size())
            return std::nullopt;
        if (m_bBiff8 && lengthBytes == 2) {
            CRecordBytes bytes;
            bytes.Append(data.sliced(at));
            return bytes.String();
        }
        const qsizetype count = lengthBytes == 1 ? quint8(data[at]) : RecordU16(data, at);
        at += lengthBytes;
        if (m_bBiff8) {
            // A short string of the newer format: its flags, then the characters.
            if (at >= data.size())
                return std::nullopt;
            CRecordBytes bytes;
            bytes.Append(data.sliced(at + 1));
            return bytes.Characters(count, quint8(data[at]) & 0x01);
        }
        if (at + count > data.size())
            return std::nullopt;
        QStringDecoder decoder(m_strCodePage.toLatin1().constData());
        const QByteArrayView characters = data.sliced(at, count);
        return decoder.isValid() ? decoder.decode(characters) : QString::fromLatin1(characters);
    }

    bool IsBiff8() const { return m_bBiff8; }
    const std::vector<SBoundSheet>& Sheets() const { return m_sheets; }
    const std::vector<QString>& SharedStrings() const { return m_strings; }
    // The number format of the cell format, empty for the general one.
    QString NumberFormat(quint16 xf) const { return xf < m_numberFormats.size() ? m_numberFormats[xf] : QString(); }

private:
    bool ReadRecord(const SRecord& record)
    {
        const QByteArrayView data = record.data;
        if (record.type == kCodePage && data.size() >= 2) {
            const quint16 page = RecordU16(data, 0);
            m_strCodePage = page == 367 ? QStringLiteral("US-ASCII") : QStringLiteral("windows-%1").arg(page);
        } else if (record.type == kBoundSheet) {
            const std::optional<QString> name = data.size() >= 6 ? Text(data, 6, 1) : std::nullopt;
            if (!name)
                return false;
            m_sheets.push_back({.position = RecordU32(data, 0), .kind = quint8(data[5]), .name = *name});
        } else if (record.type == kFormat && data.size() >= 2) {
            const std::optional<QString> code = Text(data, 2, m_bBiff8 ? 2 : 1);
            if (!code)
                return false;
            m_formats[RecordU16(data, 0)] = *code;
        } else if (record.type == kXf && data.size() >= 4) {
            const quint16 format = RecordU16(data, 2);
            const auto custom = m_formats.find(format);
            m_numberFormats.push_back(custom == m_formats.end() ? ZyrBuiltInNumberFormats().value(format)
                                                                : custom->second);
        }
        return true;
    }
    bool ReadStrings(CRecordBytes& bytes)
    {
        const std::optional<quint32> total = bytes.Number(4);
        const std::optional<quint32> unique = bytes.Number(4);
        // Every string takes three bytes at least.
        if (!total || !unique || qint64(*unique) * 3 > bytes.Left())
            return false;
        m_strings.reserve(*unique);
        for (quint32 i = 0; i < *unique; ++i) {
            std::optional<QString> text = bytes.String();
            if (!text)
                return false;
            m_strings.push_back(std::move(*text));
        }
        return true;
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

    // False for a record out of shape.
    bool Read(const SRecord& record)
    {
        const QByteArrayView data = record.data;
        if (record.type == kString)
            return ReadFormulaText(data);
        if (record.type == kMulRk)
            return ReadMulRk(data);
        if (data.size() < 6)
            return !IsCell(record.type);
        const int row = RecordU16(data, 0) + 1;
        const int column = RecordU16(data, 2) + 1;
        const quint16 xf = RecordU16(data, 4);
        switch (record.type) {
        case kNumber:
            if (data.size() < 14)
                return false;
            double number;
            std::memcpy(&number, data.data() + 6, sizeof number);
            PutNumber(row, column, xf, number);
            return true;
        case kRk:
            if (data.size() < 10)
                return false;
            PutNumber(row, column, xf, RkNumber(RecordU32(data, 6)));
            return true;
        case kLabel:
        case kRichLabel: {
            const std::optional<QString> text = m_globals.Text(data, 6, 2);
            if (text)
                PutText(row, column, *text);
            return text.has_value();
        }
        case kLabelSst: {
            if (data.size() < 10 || RecordU32(data, 6) >= m_globals.SharedStrings().size())
                return false;
            PutText(row, column, m_globals.SharedStrings()[RecordU32(data, 6)]);
            return true;
        }
        case kBoolErr:
            if (data.size() < 8)
                return false;
            PutTruthOrError(row, column, quint8(data[6]), quint8(data[7]) != 0);
            return true;
        case kFormula:
            return ReadFormula(row, column, xf, data);
        default:
            return true;
        }
    }
    bool IsOverCap() const { return qint64(m_sheet.m_cells.size()) > m_nAllowed; }

private:
    static bool IsCell(quint16 type)
    {
        return type == kNumber || type == kRk || type == kLabel || type == kRichLabel || type == kLabelSst ||
               type == kBoolErr || type == kFormula;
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
    bool ReadMulRk(QByteArrayView data)
    {
        if (data.size() < 12 || (data.size() - 6) % 6 != 0)
            return false;
        const int row = RecordU16(data, 0) + 1;
        const int first = RecordU16(data, 2) + 1;
        for (qsizetype i = 0; 4 + i * 6 + 6 <= data.size() - 2; ++i)
            PutNumber(row, first + int(i), RecordU16(data, 4 + i * 6), RkNumber(RecordU32(data, 6 + i * 6)));
        return true;
    }
    bool ReadFormula(int row, int column, quint16 xf, QByteArrayView data)
    {
        if (data.size() < 20)
            return false;
        const QByteArrayView result = data.sliced(6, 8);
        if (quint8(result[6]) != 0xFF || quint8(result[7]) != 0xFF) {
            double number;
            std::memcpy(&number, result.data(), sizeof number);
            PutNumber(row, column, xf, number);
            return true;
        }
        switch (quint8(result[0])) {
        case 0:
            // The text follows in a record of its own; until then a formula without a result.
            Put(row, column).kind = EZyrCellKind::Formula;
            m_awaitingText = std::pair{row, column};
            return true;
        case 1:
        case 2:
            PutTruthOrError(row, column, quint8(result[2]), quint8(result[0]) == 2);
            return true;
        default:
            PutText(row, column, QString());
            return true;
        }
    }
    // A text the record does not hold whole (one continued in further records) leaves the formula
    // without a result.
    bool ReadFormulaText(QByteArrayView data)
    {
        if (!m_awaitingText)
            return true;
        const std::pair<int, int> place = *m_awaitingText;
        if (const std::optional<QString> text = m_globals.Text(data, 0, 2))
            PutText(place.first, place.second, *text);
        m_awaitingText.reset();
        return true;
    }

    const CGlobals& m_globals;
    CZyrWorksheet& m_sheet;
    qint64 m_nAllowed;
    std::optional<std::pair<int, int>> m_awaitingText;
};

// The worksheet's cells from its records at the position; false when they do not begin there,
// stop before the sheet's end record or hold a record out of shape. Reading stops at the cap.
bool ReadSheet(QByteArrayView stream, qsizetype at, CSheetCells& cells)
{
    int depth = 0;
    while (!cells.IsOverCap()) {
        const std::optional<SRecord> record = NextRecord(stream, at);
        if (!record || (depth == 0 && record->type != kBof))
            return false;
        if (record->type == kBof)
            ++depth;
        else if (record->type == kEof && --depth == 0)
            return true;
        else if (depth == 1 && !cells.Read(*record))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::vector<std::unique_ptr<CZyrWorksheet>>> CZyrXlsSheets::Read(const QByteArray& stream,
                                                                               qint64 maxCells, QString& fault)
{
    fault = QStringLiteral("Sešit .xls je poškozený nebo neúplný.");
    CGlobals globals;
    if (!globals.Read(stream))
        return std::nullopt;
    std::vector<std::unique_ptr<CZyrWorksheet>> sheets;
    qint64 cells = 0;
    for (const CGlobals::SBoundSheet& bound : globals.Sheets()) {
        if (bound.kind != kWorksheet && bound.kind != kChart)
            continue;
        auto sheet = std::make_unique<CZyrWorksheet>(bound.name);
        sheet->m_bChart = bound.kind == kChart;
        CSheetCells read(globals, *sheet, maxCells - cells);
        if (!sheet->m_bChart && !ReadSheet(stream, qsizetype(bound.position), read))
            return std::nullopt;
        cells += qint64(sheet->m_cells.size());
        if (read.IsOverCap()) {
            fault =
                QStringLiteral("Sešit má více než %1 buněk, a tolik jich sešit programu nepotřebuje.").arg(maxCells);
            return std::nullopt;
        }
        sheets.push_back(std::move(sheet));
    }
    fault.clear();
    return sheets;
}
