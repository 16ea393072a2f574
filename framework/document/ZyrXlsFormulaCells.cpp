/*
 * Walks the record stream of an .xls workbook and collects the cached results of formula cells,
 * not the formulas themselves. Read first has ReadGlobals go through the opening part, which gives
 * the string layout, the worksheets with their stream positions and the date format of each cell
 * format. It then runs ReadSheet at each worksheet's position, and ResultCell turns each formula
 * record into a cell using those globals. NextRecord drives every loop, so a cut record ends the
 * reading quietly and what was gathered before it is kept.
 */
#include "framework/document/ZyrXlsFormulaCells.h"

#include <cstring>
#include <optional>

const QString CZyrXlsFormulaCells::kDateFormat = QStringLiteral("d.m.yyyy");
const QString CZyrXlsFormulaCells::kDateTimeFormat = QStringLiteral("d.m.yyyy h:mm:ss");
const QString CZyrXlsFormulaCells::kTimeFormat = QStringLiteral("h:mm:ss");

namespace {

constexpr quint16 kBof = 0x0809;
constexpr quint16 kEof = 0x000A;
constexpr quint16 kBoundSheet = 0x0085;
constexpr quint16 kFormat = 0x041E;
constexpr quint16 kXf = 0x00E0;
constexpr quint16 kFormula = 0x0006;
constexpr quint16 kString = 0x0207;
// The version word of the first record must be one of these two; it decides how every later string
// is laid out.
constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kBiff5 = 0x0500;
constexpr quint8 kWorksheet = 0;

quint16 RecordU16(QByteArrayView bytes, qsizetype at)
{
    // Low byte first: the bytes 09 08 give 0x0809. The casts to quint8 keep a byte above 0x7F from
    // being sign-extended where char is signed. The caller must have checked that both bytes
    // exist.
    return quint16(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8);
}

quint32 RecordU32(QByteArrayView bytes, qsizetype at)
{
    return quint32(RecordU16(bytes, at)) | quint32(RecordU16(bytes, at + 2)) << 16;
}

struct SRecord
{
    quint16 type = 0;
    // A view into the stream, not a copy, so the stream must outlive the record.
    QByteArrayView data;
};

// The record at the offset, which moves past it; none at the end or for a cut one.
std::optional<SRecord> NextRecord(QByteArrayView stream, qsizetype& at)
{
    // Four header bytes come first, type and then data length; a record with 20 bytes of data
    // moves the offset by 24. On failure the offset stays where it was.
    if (at < 0 || at + 4 > stream.size())
        return std::nullopt;
    const quint16 length = RecordU16(stream, at + 2);
    if (at + 4 + length > stream.size())
        return std::nullopt;
    SRecord record{.type = RecordU16(stream, at), .data = stream.sliced(at + 4, length)};
    at += 4 + length;
    return record;
}

// The characters of a string whose length field came before: 8-bit ones (in the older format only
// when they are ASCII, whatever the code page) or 16-bit ones; none when cut.
std::optional<QString> Characters(QByteArrayView data, qsizetype at, qsizetype count, bool wide, bool biff8)
{
    // This also refuses an offset already past the end, which ReadString can pass after skipping
    // the optional counts.
    if (at + count * (wide ? 2 : 1) > data.size())
        return std::nullopt;
    QString text;
    for (qsizetype i = 0; i < count; ++i) {
        // An 8-bit character is the low half of a UTF-16 unit, so 0xE9 becomes U+00E9 without a
        // code page.
        const char16_t unit = wide ? RecordU16(data, at + 2 * i) : quint8(data[at + i]);
        // One such character rejects the whole string, so a caller gets either exact text or none,
        // never a partly wrong one.
        if (!biff8 && unit > 0x7F)
            return std::nullopt;
        text += QChar(unit);
    }
    return text;
}

// A string of the format: its length of the given bytes, then (in the newer format) its flags and
// the counts of its formatting runs and extension before the characters.
std::optional<QString> ReadString(QByteArrayView data, qsizetype at, int lengthBytes, bool biff8)
{
    if (at + lengthBytes > data.size())
        return std::nullopt;
    const qsizetype count = lengthBytes == 1 ? quint8(data[at]) : RecordU16(data, at);
    at += lengthBytes;
    if (!biff8)
        return Characters(data, at, count, false, false);
    if (at >= data.size())
        return std::nullopt;
    const quint8 flags = quint8(data[at++]);
    // Flags 0x0D, for example, skip 2 + 4 = 6 bytes and then read 16-bit characters. The counts
    // are only stepped over, since the data they describe lies after the characters and isn't
    // needed.
    at += (flags & 0x08 ? 2 : 0) + (flags & 0x04 ? 4 : 0);
    return Characters(data, at, count, flags & 0x01, true);
}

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
        // Codes not listed above, 0x2A among them, end here.
        return QStringLiteral("#N/A");
    }
}

// The date, date-time or time format of a built-in number format; empty for another one.
QString BuiltInDateFormat(quint16 format)
{
    // Several formats share one result: 14 to 17 all show as d.m.yyyy, and 45 as h:mm:ss.
    if (format >= 14 && format <= 17)
        return CZyrXlsFormulaCells::kDateFormat;
    if (format == 22)
        return CZyrXlsFormulaCells::kDateTimeFormat;
    if ((format >= 18 && format <= 21) || (format >= 45 && format <= 47))
        return CZyrXlsFormulaCells::kTimeFormat;
    return QString();
}

// What the workbook's first part says of its sheets and cell formats.
struct SGlobals
{
    bool biff8 = true;
    struct SBoundSheet
    {
        quint32 position;
        // Absent when the name could not be decoded; the worksheet is still listed.
        std::optional<QString> name;
    };
    std::vector<SBoundSheet> worksheets;
    // Of each cell format, the date format it shows numbers in (empty: none).
    std::vector<QString> dateFormats;
};

std::optional<SGlobals> ReadGlobals(QByteArrayView stream)
{
    qsizetype at = 0;
    const std::optional<SRecord> bof = NextRecord(stream, at);
    if (!bof || bof->type != kBof || bof->data.size() < 2)
        return std::nullopt;
    const quint16 version = RecordU16(bof->data, 0);
    if (version != kBiff8 && version != kBiff5)
        return std::nullopt;
    SGlobals globals;
    globals.biff8 = version == kBiff8;
    std::map<quint16, QString> formats;
    while (const std::optional<SRecord> record = NextRecord(stream, at)) {
        const QByteArrayView data = record->data;
        // The sheets' own records come after this end mark and must not be taken for global ones.
        if (record->type == kEof)
            break;
        // Byte 5 is the sheet type; sheets of another type are left out of the list. The name
        // follows at byte 6 with a one-byte length.
        if (record->type == kBoundSheet && data.size() >= 6 && quint8(data[5]) == kWorksheet) {
            globals.worksheets.push_back({.position = RecordU32(data, 0), .name = ReadString(data, 6, 1, globals.biff8)});
        } else if (record->type == kFormat && data.size() >= 2) {
            if (const std::optional<QString> code = ReadString(data, 2, globals.biff8 ? 2 : 1, globals.biff8))
                formats[RecordU16(data, 0)] = *code;
        } else if (record->type == kXf && data.size() >= 4) {
            const quint16 format = RecordU16(data, 2);
            // A code defined in the file wins over the built-in meaning of the same number. The
            // lookup happens at once, so a format record has to come before the cell formats that
            // use it.
            const auto custom = formats.find(format);
            // An entry is added even when the format is no date, because skipping it would shift
            // the index of every later one.
            globals.dateFormats.push_back(custom == formats.end()           ? BuiltInDateFormat(format)
                                          : ZyrIsDateFormat(custom->second) ? custom->second
                                                                            : QString());
        }
    }
    return globals;
}

// The cell of a formula record's cached result; none for an empty text, which shows nothing.
std::optional<CZyrCell> ResultCell(QByteArrayView data, const SGlobals& globals)
{
    CZyrCell cell;
    // Row, column and cell format take the first six bytes and the result the next eight. The
    // caller has checked that the record has at least 20.
    const QByteArrayView result = data.sliced(6, 8);
    // A double whose top two bytes are both FF is a NaN, so this pattern can mark a result that is
    // no number, with its kind in byte 0.
    if (quint8(result[6]) != 0xFF || quint8(result[7]) != 0xFF) {
        cell.kind = EZyrCellKind::Number;
        // Copied bytewise because the view need not be aligned for a double.
        std::memcpy(&cell.number, result.data(), sizeof cell.number);
        const quint16 xf = RecordU16(data, 4);
        if (xf < globals.dateFormats.size() && !globals.dateFormats[xf].isEmpty())
            cell.format.numberFormat = globals.dateFormats[xf];
        return cell;
    }
    switch (quint8(result[0])) {
    case 0:
        // The text follows in a record of its own.
        cell.kind = EZyrCellKind::Formula;
        return cell;
    case 1:
        cell.kind = EZyrCellKind::Boolean;
        cell.number = quint8(result[2]) != 0 ? 1.0 : 0.0;
        return cell;
    case 2:
        cell.kind = EZyrCellKind::Text;
        cell.text = ErrorText(quint8(result[2]));
        cell.bError = true;
        return cell;
    default:
        return std::nullopt;
    }
}

// The formula cells of the worksheet whose records begin at the position.
std::map<std::pair<int, int>, CZyrCell> ReadSheet(QByteArrayView stream, qsizetype at, const SGlobals& globals)
{
    std::map<std::pair<int, int>, CZyrCell> cells;
    std::optional<std::pair<int, int>> awaitingText;
    // Nesting of begin and end records. The sheet's own begin record makes it 1; a part embedded
    // in the sheet raises it to 2, and its formulas are passed over.
    int depth = 0;
    while (const std::optional<SRecord> record = NextRecord(stream, at)) {
        const QByteArrayView data = record->data;
        if (record->type == kBof) {
            ++depth;
        } else if (record->type == kEof) {
            if (--depth <= 0)
                break;
        } else if (record->type == kFormula && depth == 1 && data.size() >= 20) {
            // The file counts rows and columns from 0, the map from 1: row 4, column 2 is stored
            // under {5, 3}.
            const std::pair<int, int> place{RecordU16(data, 0) + 1, RecordU16(data, 2) + 1};
            // A text still awaited by an earlier formula must not be filled from this one's string
            // record.
            awaitingText.reset();
            if (std::optional<CZyrCell> cell = ResultCell(data, globals)) {
                if (cell->kind == EZyrCellKind::Formula)
                    awaitingText = place;
                cells[place] = std::move(*cell);
            }
        } else if (record->type == kString && awaitingText) {
            CZyrCell& cell = cells[*awaitingText];
            if (const std::optional<QString> text = ReadString(data, 0, 2, globals.biff8)) {
                // A text that turns out empty keeps its cell in the map, but as an Empty one.
                cell.kind = text->isEmpty() ? EZyrCellKind::Empty : EZyrCellKind::Text;
                cell.text = *text;
            }
            awaitingText.reset();
        }
        // Stops at the first record when the position does not start with a begin record.
        if (depth <= 0)
            break;
    }
    return cells;
}

} // namespace

std::vector<CZyrXlsFormulaCells::SSheet> CZyrXlsFormulaCells::Read(const QByteArray& stream)
{
    const std::optional<SGlobals> globals = ReadGlobals(stream);
    if (!globals)
        return {};
    std::vector<SSheet> sheets;
    for (const SGlobals::SBoundSheet& worksheet : globals->worksheets) {
        const qsizetype position = qsizetype(worksheet.position);
        // The check moves a copy of the offset, since ReadSheet has to meet the begin record
        // itself to reach depth 1.
        qsizetype probe = position;
        const std::optional<SRecord> bof = NextRecord(stream, probe);
        // A worksheet with a bad position still gets an entry, without cells, so the result keeps
        // the number and order of the listed worksheets.
        sheets.push_back({.name = worksheet.name.value_or(QString()),
                          .bNameKnown = worksheet.name.has_value(),
                          .cells = bof && bof->type == kBof ? ReadSheet(stream, position, *globals)
                                                            : std::map<std::pair<int, int>, CZyrCell>()});
    }
    return sheets;
}
