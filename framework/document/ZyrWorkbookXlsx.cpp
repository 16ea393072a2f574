/*
 * Writes a workbook as an .xlsx package and reads one back, each XML part being streamed token by
 * token. Writing renders the sheets first, because each sheet registers its formats in one shared
 * style table, and only then renders the style part and the parts that tie the package together.
 * Reading goes the other way: relationships, shared strings and cell formats are loaded before the
 * sheets, whose cells refer to them by index. One package object carries the first fault through
 * all the reading functions, and one cell budget is shared by all sheets. The caller's workbook is
 * replaced only when everything was read.
 */
#include "framework/document/ZyrWorkbookXlsx.h"

#include "framework/document/ZyrDocxReader.h"
#include "framework/document/ZyrOfficeXml.h"
#include "framework/document/ZyrWorkbook.h"
#include "framework/document/ZyrZipArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <set>

namespace {

// Put on the elements that are written. The reading functions compare local names alone and do not
// look at the namespace.
const QString kMain = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
// Written in full for each sheet, while ReadWorkbook looks only at the ending "/worksheet" of a
// type.
const QString kRelWorksheet =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet");
// The argument has to be a string literal, because adjacent literals are joined at compile time:
// "styles" gives a type that ends in "spreadsheetml.styles+xml".
#define ZYR_SHEET_TYPE(name) QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml." name "+xml")
const QString kTypeWorkbook = ZYR_SHEET_TYPE("sheet.main");
const QString kTypeWorksheet = ZYR_SHEET_TYPE("worksheet");
const QString kTypeStyles = ZYR_SHEET_TYPE("styles");
#undef ZYR_SHEET_TYPE

// The first number of the formats a file defines itself.
constexpr int kFirstCustomFormat = 164;

// One pairing of an object model number with the word the file uses for it. The same tables serve
// writing (number to word) and reading (word to number), so a new entry works in both directions.
struct Alignment
{
    int value;
    const char* name;
};
constexpr Alignment kHorizontal[] = {
    {.value = kZyrAlignLeft, .name = "left"},
    {.value = kZyrAlignRight, .name = "right"},
    {.value = kZyrAlignCenter, .name = "center"},
};
constexpr Alignment kVertical[] = {
    {.value = kZyrAlignTop, .name = "top"},
    {.value = kZyrAlignCenter, .name = "center"},
    {.value = kZyrAlignBottom, .name = "bottom"},
};

// The parameter is a reference to an array of exactly three entries, so a table of another length
// does not compile until this signature and the one of AlignmentValue change too. For example,
// -4108 gives "center" from either table.
QString AlignmentName(const Alignment (&table)[3], int value)
{
    for (const Alignment& alignment : table) {
        if (alignment.value == value)
            return QString::fromLatin1(alignment.name);
    }
    return QString();
}

// The reverse lookup. An alignment the table does not list, such as "justify", and a missing
// attribute both give none, so the property stays unset in the format.
std::optional<int> AlignmentValue(const Alignment (&table)[3], QStringView name)
{
    for (const Alignment& alignment : table) {
        if (name == QLatin1String(alignment.name))
            return alignment.value;
    }
    return std::nullopt;
}

// Seventeen significant digits are enough to bring every finite double back bit for bit; 0.1 is
// written as 0.10000000000000001. The decimal separator is a point whatever the user's locale.
QString Number(double value)
{
    return QString::number(value, 'g', 17);
}

// The file wants alpha, red, green and blue. Alpha is fixed at FF and the colour padded to six
// digits, so 0x1A2B becomes "FF001A2B"; without the padding the digits would shift into other
// channels. CellFormats takes the last six digits back.
QString Rgb(unsigned rgb)
{
    return QStringLiteral("FF%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

// The distinct formats of a workbook with their number formats and fills, as the style part lists them.
class CStyles
{
public:
    // The empty format always has index 0. SheetXml relies on this when it leaves out the style of
    // a cell whose index is 0.
    CStyles() { m_formats.push_back(CZyrCellFormat()); }

    // Gives the position of the format in the cellXfs list, adding the format when no equal one is
    // there. Entries are never removed or reordered, so an index already written into a sheet
    // stays right. The search is linear and runs once for each cell, so its cost grows with the
    // number of distinct formats.
    int Index(const CZyrCellFormat& format)
    {
        for (size_t i = 0; i < m_formats.size(); ++i) {
            if (m_formats[i] == format)
                return int(i);
        }
        // A new format also registers its number format and fill, each once. The first code gets
        // id 164, the second distinct one 165; the size is taken before the insertion, so ids stay
        // unique. WriteXf later looks both up and counts on finding them.
        m_formats.push_back(format);
        if (format.numberFormat && !m_numberFormats.contains(*format.numberFormat))
            m_numberFormats.insert(*format.numberFormat, kFirstCustomFormat + int(m_numberFormats.size()));
        if (format.fill && std::find(m_fills.begin(), m_fills.end(), *format.fill) == m_fills.end())
            m_fills.push_back(*format.fill);
        return int(m_formats.size() - 1);
    }

    // Renders everything registered so far, so it has to run after the last call of Index. The
    // sections follow the sequence the schema prescribes: number formats, fonts, fills, borders,
    // then the format lists that refer to them by position.
    QByteArray Xml() const
    {
        QByteArray bytes;
        QXmlStreamWriter x(&bytes);
        x.writeStartDocument(QStringLiteral("1.0"), true);
        x.writeStartElement(QStringLiteral("styleSheet"));
        x.writeDefaultNamespace(kMain);
        if (!m_numberFormats.isEmpty()) {
            x.writeStartElement(QStringLiteral("numFmts"));
            x.writeAttribute(QStringLiteral("count"), QString::number(m_numberFormats.size()));
            // A QHash has no fixed order; sorting by id lists the codes in the order they were
            // registered and keeps the output the same from run to run.
            std::map<int, QString> byId;
            for (auto it = m_numberFormats.begin(); it != m_numberFormats.end(); ++it)
                byId[it.value()] = it.key();
            for (const auto& [id, code] : byId) {
                x.writeEmptyElement(QStringLiteral("numFmt"));
                x.writeAttribute(QStringLiteral("numFmtId"), QString::number(id));
                x.writeAttribute(QStringLiteral("formatCode"), code);
            }
            x.writeEndElement();
        }
        x.writeStartElement(QStringLiteral("fonts"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("2"));
        // Just two fonts exist: position 0 is regular and position 1 bold. WriteXf writes these
        // positions as fontId, so the order of this loop matters.
        for (const bool bold : {false, true}) {
            x.writeStartElement(QStringLiteral("font"));
            if (bold)
                x.writeEmptyElement(QStringLiteral("b"));
            x.writeEmptyElement(QStringLiteral("sz"));
            x.writeAttribute(QStringLiteral("val"), QStringLiteral("11"));
            x.writeEmptyElement(QStringLiteral("name"));
            x.writeAttribute(QStringLiteral("val"), QStringLiteral("Calibri"));
            x.writeEndElement();
        }
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("fills"));
        x.writeAttribute(QStringLiteral("count"), QString::number(m_fills.size() + 2));
        // The format reserves the first two fills for "none" and "gray125". The workbook's own
        // fills therefore start at position 2, which is why the count above and the index in
        // WriteXf both add 2.
        for (const char* pattern : {"none", "gray125"}) {
            x.writeStartElement(QStringLiteral("fill"));
            x.writeEmptyElement(QStringLiteral("patternFill"));
            x.writeAttribute(QStringLiteral("patternType"), QString::fromLatin1(pattern));
            x.writeEndElement();
        }
        for (const unsigned rgb : m_fills) {
            x.writeStartElement(QStringLiteral("fill"));
            x.writeStartElement(QStringLiteral("patternFill"));
            x.writeAttribute(QStringLiteral("patternType"), QStringLiteral("solid"));
            x.writeEmptyElement(QStringLiteral("fgColor"));
            x.writeAttribute(QStringLiteral("rgb"), Rgb(rgb));
            x.writeEmptyElement(QStringLiteral("bgColor"));
            x.writeAttribute(QStringLiteral("indexed"), QStringLiteral("64"));
            x.writeEndElement();
            x.writeEndElement();
        }
        x.writeEndElement();
        // One empty border and one base format are enough, but both have to be there: each written
        // xf points at border 0 and at base format 0.
        x.writeStartElement(QStringLiteral("borders"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        x.writeEmptyElement(QStringLiteral("border"));
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("cellStyleXfs"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        x.writeEmptyElement(QStringLiteral("xf"));
        x.writeAttribute(QStringLiteral("numFmtId"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("fontId"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("fillId"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("cellXfs"));
        x.writeAttribute(QStringLiteral("count"), QString::number(m_formats.size()));
        for (const CZyrCellFormat& format : m_formats)
            WriteXf(x, format);
        x.writeEndElement();
        x.writeStartElement(QStringLiteral("cellStyles"));
        x.writeAttribute(QStringLiteral("count"), QStringLiteral("1"));
        x.writeEmptyElement(QStringLiteral("cellStyle"));
        x.writeAttribute(QStringLiteral("name"), QStringLiteral("Normal"));
        x.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("builtinId"), QStringLiteral("0"));
        x.writeEndElement();
        x.writeEndElement();
        x.writeEndDocument();
        return bytes;
    }

private:
    // Writes one cellXfs entry. The format must have come through Index, which put its number
    // format and fill into the tables searched here.
    void WriteXf(QXmlStreamWriter& x, const CZyrCellFormat& format) const
    {
        // With m_fills holding two colours, a format with the second one gets 1 + 2 = 3; a format
        // without a fill gets 0, the "none" pattern.
        const int fill =
            format.fill ? int(std::find(m_fills.begin(), m_fills.end(), *format.fill) - m_fills.begin()) + 2 : 0;
        x.writeStartElement(QStringLiteral("xf"));
        x.writeAttribute(QStringLiteral("numFmtId"),
                         QString::number(format.numberFormat ? m_numberFormats.value(*format.numberFormat) : 0));
        x.writeAttribute(QStringLiteral("fontId"),
                         format.bold.value_or(false) ? QStringLiteral("1") : QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("fillId"), QString::number(fill));
        x.writeAttribute(QStringLiteral("borderId"), QStringLiteral("0"));
        x.writeAttribute(QStringLiteral("xfId"), QStringLiteral("0"));
        // An apply flag is written for a property that is set at all, even when its value equals
        // the default: bold set to false gives font 0 together with applyFont.
        if (format.numberFormat)
            x.writeAttribute(QStringLiteral("applyNumberFormat"), QStringLiteral("1"));
        if (format.bold)
            x.writeAttribute(QStringLiteral("applyFont"), QStringLiteral("1"));
        if (format.fill)
            x.writeAttribute(QStringLiteral("applyFill"), QStringLiteral("1"));
        // The xf was opened as a start element rather than an empty one so that the alignment can
        // stand inside it. The stream writer accepts attributes only before the first child, so
        // the flag comes before the alignment element.
        if (format.horizontal || format.vertical || format.wrap) {
            x.writeAttribute(QStringLiteral("applyAlignment"), QStringLiteral("1"));
            x.writeEmptyElement(QStringLiteral("alignment"));
            if (format.horizontal)
                x.writeAttribute(QStringLiteral("horizontal"), AlignmentName(kHorizontal, *format.horizontal));
            if (format.vertical)
                x.writeAttribute(QStringLiteral("vertical"), AlignmentName(kVertical, *format.vertical));
            if (format.wrap)
                x.writeAttribute(QStringLiteral("wrapText"), *format.wrap ? QStringLiteral("1") : QStringLiteral("0"));
        }
        x.writeEndElement();
    }

    // The position in this list is the style number the sheets refer to.
    std::vector<CZyrCellFormat> m_formats;
    // Number format code to its id in the file, counted from kFirstCustomFormat.
    QHash<QString, int> m_numberFormats;
    // Distinct background colours in order of first use; the fill's number in the file is the
    // position plus 2.
    std::vector<unsigned> m_fills;
};

// Renders one worksheet and registers the formats of its columns, rows and cells in styles on the
// way. That side effect is why Write asks for the style part only after all sheets. View, default
// height, columns and data follow the sequence the schema prescribes.
QByteArray SheetXml(const CZyrWorksheet& sheet, bool active, CStyles& styles)
{
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeStartElement(QStringLiteral("worksheet"));
    x.writeDefaultNamespace(kMain);
    x.writeStartElement(QStringLiteral("sheetViews"));
    x.writeEmptyElement(QStringLiteral("sheetView"));
    if (active)
        x.writeAttribute(QStringLiteral("tabSelected"), QStringLiteral("1"));
    x.writeAttribute(QStringLiteral("workbookViewId"), QStringLiteral("0"));
    x.writeEndElement();
    x.writeEmptyElement(QStringLiteral("sheetFormatPr"));
    x.writeAttribute(QStringLiteral("defaultRowHeight"), QStringLiteral("15"));
    // A column may have a width, a format or both, so the two maps are merged. The set yields each
    // column once and in ascending order, as the file needs them.
    std::set<int> columns;
    for (const auto& entry : sheet.m_columnWidths)
        columns.insert(entry.first);
    for (const auto& entry : sheet.m_columnFormats)
        columns.insert(entry.first);
    if (!columns.empty()) {
        x.writeStartElement(QStringLiteral("cols"));
        for (const int column : columns) {
            x.writeEmptyElement(QStringLiteral("col"));
            x.writeAttribute(QStringLiteral("min"), QString::number(column));
            // Each column gets an entry of its own, min and max being the same; neighbours with
            // equal settings are not joined.
            x.writeAttribute(QStringLiteral("max"), QString::number(column));
            if (const auto width = sheet.m_columnWidths.find(column); width != sheet.m_columnWidths.end()) {
                x.writeAttribute(QStringLiteral("width"), Number(width->second));
                x.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
            }
            if (const auto format = sheet.m_columnFormats.find(column); format != sheet.m_columnFormats.end())
                x.writeAttribute(QStringLiteral("style"), QString::number(styles.Index(format->second)));
        }
        x.writeEndElement();
    }
    // A row with a format but no cells has to be written as well, or its format would be lost, so
    // rows are gathered from both maps.
    std::set<int> rows;
    for (const auto& entry : sheet.m_cells)
        rows.insert(entry.first.first);
    for (const auto& entry : sheet.m_rowFormats)
        rows.insert(entry.first);
    x.writeStartElement(QStringLiteral("sheetData"));
    for (const int row : rows) {
        x.writeStartElement(QStringLiteral("row"));
        x.writeAttribute(QStringLiteral("r"), QString::number(row));
        if (const auto format = sheet.m_rowFormats.find(row); format != sheet.m_rowFormats.end()) {
            x.writeAttribute(QStringLiteral("s"), QString::number(styles.Index(format->second)));
            x.writeAttribute(QStringLiteral("customFormat"), QStringLiteral("1"));
        }
        // The map is ordered by row and then column, and columns start at 1, so the search for
        // (row, 0) lands on the row's first cell. The loop stops at the next row; a row that has
        // only a format runs it zero times.
        for (auto it = sheet.m_cells.lower_bound({row, 0}); it != sheet.m_cells.end() && it->first.first == row; ++it) {
            const CZyrCell& cell = it->second;
            x.writeStartElement(QStringLiteral("c"));
            x.writeAttribute(QStringLiteral("r"), ZyrColumnName(it->first.second) + QString::number(row));
            // Index 0 is what a cell has when it names no style, so it is left out.
            if (const int style = styles.Index(cell.format); style != 0)
                x.writeAttribute(QStringLiteral("s"), QString::number(style));
            switch (cell.kind) {
            // Only the position and the style are written: a formatted cell without a value.
            case EZyrCellKind::Empty:
                break;
            case EZyrCellKind::Number:
                x.writeTextElement(QStringLiteral("v"), Number(cell.number));
                break;
            case EZyrCellKind::Text:
                // An error value is stored as text, but written under its own type so that "#N/A"
                // comes back as an error and not as the four characters.
                if (cell.bError) {
                    x.writeAttribute(QStringLiteral("t"), QStringLiteral("e"));
                    x.writeTextElement(QStringLiteral("v"), cell.text);
                    break;
                }
                // Texts are written inside the cell, so the package needs no shared string part.
                // Without xml:space, leading and trailing blanks could be dropped by a program
                // that reads the file.
                x.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
                x.writeStartElement(QStringLiteral("is"));
                x.writeStartElement(QStringLiteral("t"));
                x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
                x.writeCharacters(cell.text);
                x.writeEndElement();
                x.writeEndElement();
                break;
            case EZyrCellKind::Formula:
                // The type describes the cached result, not the formula, and has to be written
                // before the f element, while the cell's start tag is still open. A number as the
                // result needs no type.
                if (cell.bTextResult || cell.bError)
                    x.writeAttribute(QStringLiteral("t"), cell.bError ? QStringLiteral("e") : QStringLiteral("str"));
                x.writeTextElement(QStringLiteral("f"), cell.text);
                // A formula "A1/0" with the error "#DIV/0!" gives type "e", f "A1/0" and v
                // "#DIV/0!". A formula without any cached result gets no v at all.
                if (cell.bHasResult)
                    x.writeTextElement(QStringLiteral("v"), Number(cell.number));
                else if (cell.bTextResult || cell.bError)
                    x.writeTextElement(QStringLiteral("v"), cell.resultText);
                break;
            case EZyrCellKind::Boolean:
                x.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
                x.writeTextElement(QStringLiteral("v"), cell.number != 0.0 ? QStringLiteral("1") : QStringLiteral("0"));
                break;
            }
            x.writeEndElement();
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return bytes;
}

// Lists the sheets in tab order. Sheet i, counted from 0, gets the relationship id "rId" and i +
// 1, which has to agree with the ids Write puts into the relationship part.
QByteArray WorkbookXml(const CZyrWorkbook& workbook)
{
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeStartElement(QStringLiteral("workbook"));
    x.writeDefaultNamespace(kMain);
    x.writeNamespace(ZyrOfficeXml::kRelNamespace, QStringLiteral("r"));
    x.writeStartElement(QStringLiteral("bookViews"));
    x.writeEmptyElement(QStringLiteral("workbookView"));
    // Counted from 0 over all the sheets, like m_nActiveSheet.
    x.writeAttribute(QStringLiteral("activeTab"), QString::number(workbook.m_nActiveSheet));
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("sheets"));
    for (size_t i = 0; i < workbook.m_sheets.size(); ++i) {
        x.writeEmptyElement(QStringLiteral("sheet"));
        x.writeAttribute(QStringLiteral("name"), workbook.m_sheets[i]->m_strName);
        x.writeAttribute(QStringLiteral("sheetId"), QString::number(i + 1));
        x.writeAttribute(ZyrOfficeXml::kRelNamespace, QStringLiteral("id"), QStringLiteral("rId%1").arg(i + 1));
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return bytes;
}

// A relationships part of (id, type, target).
QByteArray RelationshipsXml(const std::vector<std::array<QString, 3>>& relationships)
{
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeStartElement(QStringLiteral("Relationships"));
    x.writeDefaultNamespace(ZyrOfficeXml::kPackageRelationships);
    for (const auto& [id, type, target] : relationships) {
        x.writeEmptyElement(QStringLiteral("Relationship"));
        x.writeAttribute(QStringLiteral("Id"), id);
        x.writeAttribute(QStringLiteral("Type"), type);
        x.writeAttribute(QStringLiteral("Target"), target);
    }
    x.writeEndElement();
    x.writeEndDocument();
    return bytes;
}

// Declares the type of each part. The sheet names are built from the count by the same numbering
// from 1 that Write uses, so a change of names there has to be made here too.
QByteArray ContentTypesXml(size_t sheets)
{
    QByteArray bytes;
    QXmlStreamWriter x(&bytes);
    x.writeStartDocument(QStringLiteral("1.0"), true);
    x.writeStartElement(QStringLiteral("Types"));
    x.writeDefaultNamespace(ZyrOfficeXml::kContentTypes);
    // The two types are taken by position, so "rels" and "xml" depend on the order of the entries
    // in kDefaultTypes.
    for (const auto& [extension, type] : {std::pair{"rels", ZyrOfficeXml::kDefaultTypes[0].second},
                                          std::pair{"xml", ZyrOfficeXml::kDefaultTypes[1].second}}) {
        x.writeEmptyElement(QStringLiteral("Default"));
        x.writeAttribute(QStringLiteral("Extension"), QString::fromLatin1(extension));
        x.writeAttribute(QStringLiteral("ContentType"), QString::fromLatin1(type));
    }
    // Names a part whose type differs from the default of its extension. Part names here start
    // with a slash, unlike the entry names in the archive.
    const auto override = [&x](const QString& part, const QString& type) {
        x.writeEmptyElement(QStringLiteral("Override"));
        x.writeAttribute(QStringLiteral("PartName"), part);
        x.writeAttribute(QStringLiteral("ContentType"), type);
    };
    override(QStringLiteral("/xl/workbook.xml"), kTypeWorkbook);
    for (size_t i = 1; i <= sheets; ++i)
        override(QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i), kTypeWorksheet);
    override(QStringLiteral("/xl/styles.xml"), kTypeStyles);
    x.writeEndElement();
    x.writeEndDocument();
    return bytes;
}

// ---- Reading.

// The cells a package may hold in all its sheets, and the column entries of one sheet.
constexpr qint64 kMaxCells = 4LL << 20;
// Equal to 64 entries that each span all 16384 columns. Since ReadSheet expands every span column
// by column, this bounds the work a short part can ask for.
constexpr int kMaxColumnEntries = 1 << 20;
// The size of an .xlsx sheet: 2^20 rows and 2^14 columns, the last column being XFD.
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;

// One XML part read token by token. A part with a document type definition is refused before
// its root, so that no entity of the file is ever expanded; Ok tells at the end whether the
// part was whole.
class CPart
{
public:
    explicit CPart(const QByteArray& xml) : m_reader(xml) {}

    // The next start element; false at the end of the part or at a refusal.
    bool NextStart()
    {
        // A type definition can stand only before the root element, so the first call meets it.
        // The functions that read on inside an element through Reader need no such check of their
        // own.
        while (!m_reader.atEnd()) {
            const QXmlStreamReader::TokenType token = m_reader.readNext();
            if (token == QXmlStreamReader::DTD) {
                m_bRefused = true;
                return false;
            }
            if (token == QXmlStreamReader::StartElement)
                return true;
        }
        return false;
    }
    // Has a full meaning only once NextStart has returned false, because an error further on is
    // not known before it is reached.
    bool Ok() const { return !m_bRefused && !m_reader.hasError(); }
    bool HasTypeDefinition() const { return m_bRefused; }
    // The same reader NextStart uses: what a caller consumes through it is not seen again by
    // NextStart.
    QXmlStreamReader& Reader() { return m_reader; }

private:
    QXmlStreamReader m_reader;
    bool m_bRefused = false;
};

// The parts of a package read under their caps; the first reason a read stopped for is kept as
// a Czech sentence for the user.
class CPackage
{
public:
    // Checks the size, then the archive, then the presence of the workbook part, so that each
    // failure gets its own sentence. An archive of another kind, such as a text document, is
    // refused at the last step.
    bool Open(const QByteArray& bytes)
    {
        if (bytes.size() > CZyrZipReader::kMaxPackageBytes)
            return Fail(QStringLiteral("Soubor je větší než %1 MB, které sešit smí mít.")
                            .arg(CZyrZipReader::kMaxPackageBytes >> 20));
        // The letters "PK" begin a zip archive, so a file that has them and does not open is
        // reported as damaged; anything else is reported as no workbook.
        if (!m_zip.Open(bytes))
            return Fail(bytes.startsWith("PK") ? QStringLiteral("Sešit je poškozený nebo neúplný.") : kNotWorkbook);
        if (!m_zip.Has(QStringLiteral("xl/workbook.xml")))
            return Fail(kNotWorkbook);
        return true;
    }
    bool Has(const QString& name) const { return m_zip.Has(name); }
    bool Read(const QString& name, QByteArray& xml)
    {
        if (m_zip.Read(name, xml))
            return true;
        // The read has failed already; the size stated in the archive only decides which sentence
        // the user gets.
        if (m_zip.StatedSize(name) > CZyrZipReader::kMaxPartBytes)
            return Fail(QStringLiteral("Část '%1' sešitu je po rozbalení větší než %2 MB, které program přijme.")
                            .arg(name)
                            .arg(CZyrZipReader::kMaxPartBytes >> 20));
        return Fail(QStringLiteral("Sešit je poškozený: část '%1' nelze přečíst.").arg(name));
    }
    // Whether the part was read whole; a part with a type definition is told apart.
    bool Checked(const CPart& part, const QString& name)
    {
        if (part.HasTypeDefinition())
            return Fail(QStringLiteral("Část '%1' sešitu obsahuje definici typu dokumentu (DTD), kterou program "
                                       "z bezpečnostních důvodů nečte.")
                            .arg(name));
        if (!part.Ok())
            return Fail(QStringLiteral("Sešit je poškozený: část '%1' není úplný zápis XML.").arg(name));
        return true;
    }
    // Keeps the first reason, which lies nearest the cause, and ignores later ones. It always
    // returns false, so a caller can report and leave in one statement.
    bool Fail(const QString& text)
    {
        if (m_strFault.isEmpty())
            m_strFault = text;
        return false;
    }
    QString Fault() const { return m_strFault; }

    inline static const QString kNotWorkbook = QStringLiteral("Soubor není sešit ve formátu .xlsx ani .xls.");

private:
    CZyrZipReader m_zip;
    QString m_strFault;
};

// Compares the name without its prefix, so "id" finds the r:id of a sheet and does not match
// sheetId. A missing attribute gives a null string, which the callers test with isEmpty or convert
// to 0.
QString Attribute(const QXmlStreamReader& reader, const QString& name)
{
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        if (attribute.name() == name)
            return attribute.value().toString();
    }
    return QString();
}

// The text of the t elements inside the element the reader stands on (phonetic runs left out).
QString InnerText(QXmlStreamReader& reader)
{
    QString text;
    // The reader already stands on the start element, so depth begins at 1. The loop ends when the
    // matching end tag has been consumed, or early at an error, which the caller's Checked then
    // reports.
    int depth = 1;
    int phonetic = 0;
    bool inText = false;
    while (depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (reader.name() == u"rPh")
                ++phonetic;
            // Text in several formatted runs is joined: runs with "Ab" and "c" give "Abc". The
            // counter keeps out a t element anywhere inside rPh.
            inText = reader.name() == u"t" && phonetic == 0;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            if (reader.name() == u"rPh")
                --phonetic;
            inText = false;
            break;
        case QXmlStreamReader::Characters:
            // The reader may deliver one text in several pieces, so they are appended.
            if (inText)
                text += reader.text();
            break;
        default:
            break;
        }
    }
    return text;
}

// The shared strings; false when the part is there and broken.
bool SharedStrings(CPackage& package, std::vector<QString>& strings)
{
    const QString name = QStringLiteral("xl/sharedStrings.xml");
    QByteArray xml;
    // The part is optional; a workbook without it simply has no shared strings.
    if (!package.Has(name))
        return true;
    if (!package.Read(name, xml))
        return false;
    CPart part(xml);
    while (part.NextStart()) {
        // Cells refer to a string by its position, so each si adds exactly one entry, an empty one
        // included.
        if (part.Reader().name() == u"si")
            strings.push_back(InnerText(part.Reader()));
    }
    return package.Checked(part, name);
}

// The cell formats of the style part; false when it is there and broken.
bool CellFormats(CPackage& package, std::vector<CZyrCellFormat>& formats)
{
    const QString styles = QStringLiteral("xl/styles.xml");
    // Without a style part the list stays empty, and FormatOf then gives the empty format for
    // every index.
    if (!package.Has(styles))
        return true;
    QByteArray xml;
    if (!package.Read(styles, xml))
        return false;
    // Starts from the built-in codes; a definition in the file replaces a built-in one with the
    // same number.
    QHash<int, QString> numberFormats = ZyrBuiltInNumberFormats();
    std::vector<bool> bold;
    std::vector<std::optional<unsigned>> fills;
    // The list the reader is in. Elements named font, fill and xf occur in more than one list, and
    // counting those of dxfs or cellStyleXfs would shift the positions that cells and formats
    // refer to.
    QString section;
    CPart part(xml);
    QXmlStreamReader& reader = part.Reader();
    while (part.NextStart()) {
        const QStringView name = reader.name();
        if (name == u"fonts" || name == u"fills" || name == u"cellXfs" || name == u"cellStyleXfs" || name == u"dxfs") {
            section = name.toString();
        } else if (name == u"numFmt") {
            numberFormats.insert(Attribute(reader, QStringLiteral("numFmtId")).toInt(),
                                 Attribute(reader, QStringLiteral("formatCode")));
        } else if (name == u"font" && section == u"fonts") {
            bold.push_back(false);
        } else if (name == u"b" && section == u"fonts" && !bold.empty()) {
            const QString value = Attribute(reader, QStringLiteral("val"));
            // A bare b element means bold; val="0" switches it off.
            bold.back() = value.isEmpty() || value == u"1" || value == u"true";
        } else if (name == u"fill" && section == u"fills") {
            // Every fill takes a position, also one without a colour, since fillId counts them
            // all.
            fills.emplace_back();
        } else if (name == u"fgColor" && section == u"fills" && !fills.empty()) {
            const QString rgb = Attribute(reader, QStringLiteral("rgb"));
            // "FFFFEB9C" gives 0xFFEB9C, the alpha being dropped. A colour given by theme or index
            // has no rgb attribute and leaves the fill unset.
            if (!rgb.isEmpty())
                fills.back() = rgb.right(6).toUInt(nullptr, 16);
        } else if (name == u"xf" && section == u"cellXfs") {
            // Resolves the positions against the lists gathered so far, which works because the
            // schema places number formats, fonts and fills before cellXfs. An index beyond its
            // list leaves the property unset.
            CZyrCellFormat format;
            const int numberFormat = Attribute(reader, QStringLiteral("numFmtId")).toInt();
            // Number 0 is the general format and stands for no number format, as it does in
            // WriteXf.
            if (numberFormat != 0 && numberFormats.contains(numberFormat))
                format.numberFormat = numberFormats.value(numberFormat);
            const size_t font = Attribute(reader, QStringLiteral("fontId")).toUInt();
            if (font < bold.size() && bold[font])
                format.bold = true;
            const size_t fill = Attribute(reader, QStringLiteral("fillId")).toUInt();
            if (fill < fills.size() && fills[fill])
                format.fill = fills[fill];
            formats.push_back(format);
        } else if (name == u"alignment" && section == u"cellXfs" && !formats.empty()) {
            // The alignment is a child of the xf just added, so it completes the last format.
            CZyrCellFormat& format = formats.back();
            format.horizontal = AlignmentValue(kHorizontal, Attribute(reader, QStringLiteral("horizontal")));
            format.vertical = AlignmentValue(kVertical, Attribute(reader, QStringLiteral("vertical")));
            const QString wrap = Attribute(reader, QStringLiteral("wrapText"));
            if (!wrap.isEmpty())
                format.wrap = wrap == u"1" || wrap == u"true";
        }
    }
    return package.Checked(part, styles);
}

// A missing index converts to 0 and so takes the first format of the file. An index beyond the
// list gives the empty format.
CZyrCellFormat FormatOf(const std::vector<CZyrCellFormat>& formats, const QString& index)
{
    const size_t i = index.toUInt();
    return i < formats.size() ? formats[i] : CZyrCellFormat();
}

// The Czech words for a formula's cached truth value: "1" gives PRAVDA and "0" NEPRAVDA. ReadCell
// keeps them as a text result.
QString TruthText(const QString& value)
{
    return value == u"1" ? QStringLiteral("PRAVDA") : QStringLiteral("NEPRAVDA");
}

// The cell element the reader stands on, up to its end.
CZyrCell ReadCell(QXmlStreamReader& reader, const std::vector<QString>& strings,
                  const std::vector<CZyrCellFormat>& formats)
{
    const QString type = Attribute(reader, QStringLiteral("t"));
    CZyrCell cell;
    cell.format = FormatOf(formats, Attribute(reader, QStringLiteral("s")));
    QString value;
    bool hasValue = false;
    QString formula;
    QString inlineText;
    int depth = 1;
    // Gathers the children first and decides the kind of the cell afterwards, because the meaning
    // of v depends on the type and on whether there is a formula.
    while (depth > 0 && !reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (reader.name() == u"v") {
                // This call, like InnerText below, consumes the end tag of its element, so depth
                // is raised only for the other children. Raising it here as well would carry the
                // loop past the end of the cell.
                value = reader.readElementText();
                // Tells an empty v from a missing one: a formula of type "str" with an empty v has
                // the empty text as its result, while without a v it has no result.
                hasValue = true;
            } else if (reader.name() == u"f") {
                formula = reader.readElementText();
            } else if (reader.name() == u"is") {
                inlineText = InnerText(reader);
            } else {
                ++depth;
            }
        }
    }
    // A shared formula's later cells carry no text of their own: they keep their value alone.
    if (!formula.isEmpty()) {
        cell.kind = EZyrCellKind::Formula;
        cell.text = formula;
        // For a number the conversion itself decides: a missing v converts to nothing and leaves
        // the formula without a result.
        if (type.isEmpty() || type == u"n") {
            bool ok = false;
            cell.number = value.toDouble(&ok);
            cell.bHasResult = ok;
        } else if (hasValue) {
            cell.resultText = type == u"b" ? TruthText(value) : value;
            cell.bError = type == u"e";
            cell.bTextResult = !cell.bError;
        }
    } else if (type == u"inlineStr") {
        cell.kind = EZyrCellKind::Text;
        cell.text = inlineText;
    } else if (type == u"s") {
        const size_t index = value.toUInt();
        cell.kind = EZyrCellKind::Text;
        // With the type "s", a v of 3 means the fourth shared string. An index beyond the list
        // gives an empty text.
        cell.text = index < strings.size() ? strings[index] : QString();
    } else if (type == u"str" || type == u"e") {
        cell.kind = EZyrCellKind::Text;
        cell.text = value;
        cell.bError = type == u"e";
    } else if (type == u"b") {
        cell.kind = EZyrCellKind::Boolean;
        // For a plain cell the truth value stays a number, unlike a formula's result above.
        cell.number = value == u"1" ? 1.0 : 0.0;
    } else if (!value.isEmpty()) {
        // Covers cells without a type, those of type "n" and any type not named above. What does
        // not convert to a number is kept as text, and a cell without a value stays Empty with
        // just its format.
        bool ok = false;
        cell.number = value.toDouble(&ok);
        cell.kind = ok ? EZyrCellKind::Number : EZyrCellKind::Text;
        if (!ok)
            cell.text = value;
    }
    return cell;
}

// The cells, column widths and formats of a worksheet part; false when it is broken or holds
// more cells than the budget left.
bool ReadSheet(CPackage& package, const QString& name, const std::vector<QString>& strings,
               const std::vector<CZyrCellFormat>& formats, CZyrWorksheet& sheet, qint64& budget)
{
    QByteArray xml;
    if (!package.Read(name, xml))
        return false;
    // Prepared once, since the row, the address and the final range check all report the same
    // sentence.
    const QString outside =
        QStringLiteral("Sešit je poškozený: list '%1' má buňku mimo rozsah listu.").arg(sheet.m_strName);
    CPart part(xml);
    QXmlStreamReader& reader = part.Reader();
    int columnEntries = 0;
    // Rows and cells may leave out their address: they follow the one before.
    int row = 0;
    int column = 0;
    while (part.NextStart()) {
        if (reader.name() == u"col") {
            // The span is cut to the sheet before the loop, so a huge max costs no more than 16384
            // steps. A missing max converts to 0 and the loop does not run.
            const int first = std::max(Attribute(reader, QStringLiteral("min")).toInt(), 1);
            const int last = std::min(Attribute(reader, QStringLiteral("max")).toInt(), kMaxColumn);
            const QString width = Attribute(reader, QStringLiteral("width"));
            const QString style = Attribute(reader, QStringLiteral("style"));
            for (int c = first; c <= last; ++c) {
                // Counts over all the col elements of the sheet, because many overlapping spans
                // would add up although each one is cut.
                if (++columnEntries > kMaxColumnEntries)
                    return package.Fail(QStringLiteral("Sešit je poškozený: list '%1' popisuje příliš mnoho sloupců.")
                                            .arg(sheet.m_strName));
                if (!width.isEmpty())
                    sheet.m_columnWidths[c] = width.toDouble();
                if (!style.isEmpty())
                    sheet.m_columnFormats[c] = FormatOf(formats, style);
            }
        } else if (reader.name() == u"row") {
            const QString number = Attribute(reader, QStringLiteral("r"));
            // After row 5, a row without a number is row 6. The column restarts at 0, so the first
            // cell without an address lands in column 1.
            row = number.isEmpty() ? row + 1 : number.toInt();
            column = 0;
            if (row < 1 || row > kMaxRow)
                return package.Fail(outside);
            if (Attribute(reader, QStringLiteral("customFormat")) == u"1")
                sheet.m_rowFormats[row] = FormatOf(formats, Attribute(reader, QStringLiteral("s")));
        } else if (reader.name() == u"c") {
            const QString address = Attribute(reader, QStringLiteral("r"));
            if (address.isEmpty()) {
                ++column;
            } else {
                const std::optional<CZyrCellRange> at = ZyrParseRange(address);
                // The parser also accepts whole rows and columns such as "1:1", which name no
                // single cell and are refused here.
                if (!at || at->bWholeRows || at->bWholeColumns)
                    return package.Fail(outside);
                // The cell's own address wins over the number of the row element around it, and
                // later cells without an address continue from it.
                row = at->firstRow;
                column = at->firstColumn;
            }
            // A cell without an address ahead of any row still has row 0 and is refused here.
            if (row < 1 || column < 1 || column > kMaxColumn)
                return package.Fail(outside);
            // Counts every c element, also those not stored below. The budget is passed on from
            // sheet to sheet, so the limit holds for the workbook as a whole.
            if (--budget < 0)
                return package.Fail(
                    QStringLiteral("Sešit má více než %1 buněk, a tolik jich sešit programu nepotřebuje.")
                        .arg(kMaxCells));
            CZyrCell cell = ReadCell(reader, strings, formats);
            // An empty cell without a format is dropped, so that it does not raise LastRow or take
            // up memory. Of two cells with the same address the later one stays.
            if (cell.kind != EZyrCellKind::Empty || cell.format != CZyrCellFormat())
                sheet.m_cells[{row, column}] = std::move(cell);
        }
    }
    return package.Checked(part, name);
}

// The (type, target) of every relationship of a part by its id; false when it is broken.
bool Relationships(CPackage& package, const QString& name, QHash<QString, std::pair<QString, QString>>& targets)
{
    QByteArray xml;
    if (!package.Read(name, xml))
        return false;
    CPart part(xml);
    while (part.NextStart()) {
        QXmlStreamReader& reader = part.Reader();
        // Should an id occur twice, the later relationship replaces the earlier one.
        if (reader.name() == u"Relationship")
            targets.insert(Attribute(reader, QStringLiteral("Id")),
                           {Attribute(reader, QStringLiteral("Type")), Attribute(reader, QStringLiteral("Target"))});
    }
    return package.Checked(part, name);
}

// Reads the whole package into a local workbook and moves it into the caller's at the very end. On
// a false return the reason is in package and workbook is unchanged.
bool ReadWorkbook(const QByteArray& bytes, CZyrWorkbook& workbook, CPackage& package)
{
    const QString book = QStringLiteral("xl/workbook.xml");
    QByteArray workbookXml;
    QHash<QString, std::pair<QString, QString>> targets;
    // The order matters: Open has to succeed before any part is read, and the first failure ends
    // the chain with its reason kept.
    if (!package.Open(bytes) || !package.Read(book, workbookXml) ||
        !Relationships(package, QStringLiteral("xl/_rels/workbook.xml.rels"), targets))
        return false;
    std::vector<std::pair<QString, std::pair<QString, QString>>> sheets;
    int active = 0;
    CPart part(workbookXml);
    while (part.NextStart()) {
        QXmlStreamReader& reader = part.Reader();
        // The part only names its sheets, so each is paired with its relationship here and read
        // after the strings and formats its cells need. An unknown id gives an empty type and
        // target.
        if (reader.name() == u"sheet")
            sheets.emplace_back(Attribute(reader, QStringLiteral("name")),
                                targets.value(Attribute(reader, QStringLiteral("id"))));
        else if (reader.name() == u"workbookView")
            active = Attribute(reader, QStringLiteral("activeTab")).toInt();
    }
    std::vector<QString> strings;
    std::vector<CZyrCellFormat> formats;
    if (!package.Checked(part, book) || !SharedStrings(package, strings) || !CellFormats(package, formats))
        return false;
    CZyrWorkbook result;
    qint64 budget = kMaxCells;
    for (const auto& [name, relationship] : sheets) {
        const auto& [type, target] = relationship;
        auto sheet = std::make_unique<CZyrWorksheet>(name);
        // Chart sheets and the other kinds that are no worksheets keep their place alone.
        if (!type.endsWith(QStringLiteral("/worksheet"))) {
            sheet->m_bChart = true;
            result.m_sheets.push_back(std::move(sheet));
            continue;
        }
        // A target is either absolute in the package or relative to the workbook's folder:
        // "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both lead to
        // "xl/worksheets/sheet1.xml".
        const QString partName = target.startsWith(QLatin1Char('/')) ? target.mid(1) : QStringLiteral("xl/") + target;
        if (!ReadSheet(package, partName, strings, formats, *sheet, budget))
            return false;
        result.m_sheets.push_back(std::move(sheet));
    }
    if (result.m_sheets.empty())
        return package.Fail(QStringLiteral("Sešit nemá žádný list."));
    // The stored index counts chart sheets too, and their places in the list keep it valid. An
    // index outside the list falls back to the first sheet.
    result.m_nActiveSheet = active >= 0 && size_t(active) < result.m_sheets.size() ? active : 0;
    workbook = std::move(result);
    return true;
}

} // namespace

// Builds every part in memory and hands them to the archive writer together, whose result is
// returned. The workbook itself is not changed.
bool CZyrWorkbookXlsx::Write(const CZyrWorkbook& workbook, const QString& path)
{
    CStyles styles;
    std::vector<std::pair<QString, QByteArray>> parts;
    std::vector<std::array<QString, 3>> relationships;
    for (size_t i = 0; i < workbook.m_sheets.size(); ++i) {
        // Relative to the xl folder, as the relationship needs it; the archive entry gets the
        // folder put in front.
        const QString name = QStringLiteral("worksheets/sheet%1.xml").arg(i + 1);
        parts.emplace_back(QStringLiteral("xl/") + name,
                           SheetXml(*workbook.m_sheets[i], int(i) == workbook.m_nActiveSheet, styles));
        relationships.push_back({QStringLiteral("rId%1").arg(i + 1), kRelWorksheet, name});
    }
    // The styles take the id after the last sheet: with three sheets these are rId1 to rId3 and
    // the styles have rId4.
    relationships.push_back({QStringLiteral("rId%1").arg(workbook.m_sheets.size() + 1),
                             ZyrOfficeXml::kRelNamespace + QStringLiteral("/styles"), QStringLiteral("styles.xml")});
    // By now every sheet has registered its formats, so the list written here covers all the
    // indexes used in them.
    parts.emplace_back(QStringLiteral("xl/styles.xml"), styles.Xml());
    parts.emplace_back(QStringLiteral("xl/workbook.xml"), WorkbookXml(workbook));
    parts.emplace_back(QStringLiteral("xl/_rels/workbook.xml.rels"), RelationshipsXml(relationships));
    // The package's entry point, which leads from the root to the workbook part.
    parts.emplace_back(QStringLiteral("_rels/.rels"),
                       RelationshipsXml({{QStringLiteral("rId1"), ZyrOfficeXml::kRelOfficeDocument,
                                          QStringLiteral("xl/workbook.xml")}}));
    parts.emplace_back(QStringLiteral("[Content_Types].xml"), ContentTypesXml(workbook.m_sheets.size()));
    return ZyrWriteZip(path, parts);
}

bool CZyrWorkbookXlsx::Read(const QString& path, CZyrWorkbook& workbook, QString* fault)
{
    QByteArray bytes;
    if (!ZyrReadFileCapped(path, CZyrZipReader::kMaxPackageBytes, bytes)) {
        // The file's size is asked for again only to choose between the two sentences.
        if (fault)
            *fault = QFileInfo(path).size() > CZyrZipReader::kMaxPackageBytes
                         ? QStringLiteral("Soubor je větší než %1 MB, které sešit smí mít.")
                               .arg(CZyrZipReader::kMaxPackageBytes >> 20)
                         : QStringLiteral("Soubor nelze přečíst.");
        return false;
    }
    if (!ReadPackage(bytes, workbook, fault))
        return false;
    // The path is set last, since ReadPackage knows only bytes and replaces the whole workbook,
    // path included.
    workbook.m_strPath = path;
    return true;
}

// Reads a workbook from memory and leaves its path empty. The package lives only for this call, so
// its reason is copied into the fault before the return.
bool CZyrWorkbookXlsx::ReadPackage(const QByteArray& bytes, CZyrWorkbook& workbook, QString* fault)
{
    CPackage package;
    if (ReadWorkbook(bytes, workbook, package))
        return true;
    if (fault)
        *fault = package.Fault();
    return false;
}
