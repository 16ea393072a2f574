/*
 * Reads a dBase table through one file handle: Open turns the header and the field descriptors
 * into offsets and widths, and the read methods cut a field's bytes out of one buffered record.
 * ReadAttribute does the loading, and the number and text readers go through it and differ in what
 * they make of the bytes. m_nCurrentRecord and m_nFilePosition say what the buffer holds and where
 * the stream stands. Reads change both, so one CDbf cannot serve two threads at once.
 */
#include "mapengine/shapefiles/Dbf.h"

#include "framework/platform/ByteCursor.h"
#include "framework/util/NumberText.h"
#include "mapengine/layers/MapException.h"

#include <charconv>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr int kFileHeaderSize = 32;
constexpr int kDescriptorSize = 32;

// 'D' counts as a number too: its decimals stay 0, so a date is kWhole and the text 20240131 is
// read as that integer.
bool IsNumberType(char type)
{
    return type == 'D' || type == 'F' || type == 'N';
}

} // namespace

double ReadDecimalPrefix(const QByteArray& text)
{
    const char* first = text.constData();
    const char* last = first + text.size();
    while (first != last && (*first == ' ' || (*first >= '\t' && *first <= '\r')))
        ++first;
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // from_chars takes a minus of its own but no plus, so the sign was consumed by hand above.
    // Without this check "+-5" would come out as -5 instead of 0.
    if (first != last && (*first == '+' || *first == '-'))
        return 0.0;
    double value = 0.0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument)
        return 0.0;
    return negative ? -value : value;
}

CDbf::~CDbf()
{
    Close();
}

void CDbf::Fail(const char* text) const
{
    throw CMapException(u"Chyba na souboru '"_s + m_strFileName + u"': "_s + QString::fromUtf8(text));
}

void CDbf::Open()
{
    if (m_nOpen)
        return;
    QString mode = m_strAccess;
    if (mode == u"r"_s)
        mode = u"rb"_s;
    else if (mode == u"r+"_s)
        mode = u"rb+"_s;
    else if (mode != u"rb"_s && mode != u"rb+"_s && mode != u"r+b"_s)
        throw CMapException(u"Pro soubor '"_s + m_strFileName + u"' chybně nastaven přístup !"_s);
    // Only an extension is cut, never a dot of a folder name.
    QString base = m_strFileName;
    // In data.v2/roads the slash at 7 beats the dot at 4 and the name stays whole; in roads.shp
    // the dot wins and leaves roads.
    const qsizetype last = std::max({base.lastIndexOf(u'.'), base.lastIndexOf(u'/'), base.lastIndexOf(u'\\')});
    if (last >= 0 && base[last] == u'.')
        base.truncate(last);
    const QByteArray access = mode.toLatin1();
    // Where file names are case-sensitive these are two different files, so both spellings are
    // tried.
    for (const char* extension : {".dbf", ".Dbf"}) {
        m_pFile = std::fopen((base + QString::fromLatin1(extension)).toLocal8Bit().constData(), access.constData());
        if (m_pFile)
            break;
    }
    if (!m_pFile)
        throw CMapException(u"Soubor '"_s + m_strFileName + u"' se nepodařilo otevřít !"_s);

    QByteArray head(kFileHeaderSize, '\0');
    head.truncate(qsizetype(std::fread(head.data(), 1, size_t(head.size()), m_pFile)));
    // A header cut before its lengths opens as a file without records or fields.
    CByteCursor header(head, m_strFileName);
    // The count, header length and record length follow each other at bytes 4, 8 and 10. A record
    // length that could be read therefore proves the two before it, which the dereferences below
    // depend on.
    const std::optional<quint32> recordCount = header.U32At(4);
    const std::optional<quint16> headerLength = header.U16();
    const std::optional<quint16> recordLength = header.U16();
    m_nRecordCount = recordLength ? std::int32_t(*recordCount) : 0;
    m_nHeaderLength = recordLength ? *headerLength : 0;
    m_nRecordLength = recordLength.value_or(0);
    m_record = QByteArray(m_nRecordLength, '\0');
    m_header = QByteArray(m_nHeaderLength, '\0');
    // m_header begins at byte 32 of the file, so descriptor i lies at i * 32 in it; GetFieldInfo
    // finds the names that way.
    std::fseek(m_pFile, kFileHeaderSize, SEEK_SET);
    m_header.truncate(qsizetype(std::fread(m_header.data(), 1, size_t(m_header.size()), m_pFile)));
    // Only descriptors wholly inside what was read count, so no field reads beyond the header.
    const int declared = std::max(0, (m_nHeaderLength - kFileHeaderSize) / kDescriptorSize);
    CByteCursor descriptors(m_header, m_strFileName, kFileHeaderSize);
    // Byte 0 of each dBase record is its deletion mark, so the first field starts at 1.
    int offset = 1;
    for (int i = 0; i < declared; ++i) {
        std::optional<CByteCursor> d = descriptors.Part(kDescriptorSize);
        if (!d)
            break;
        const std::optional<quint8> type = d->Seek(11) ? d->U8() : std::nullopt;
        const std::optional<quint16> width = d->U16At(16);
        SField field{.nOffset = offset, .cType = char(*type)};
        // Bytes 10 and 2 are read together as 0x020A: the low byte gives width 10, the high byte 2
        // decimals. Other types use all 16 bits as the width.
        if (field.cType == 'N' || field.cType == 'F') {
            // A number's width and decimals take a byte each.
            field.nWidth = *width & 0xFF;
            field.nDecimals = *width >> 8;
        } else {
            field.nWidth = *width;
        }
        offset += field.nWidth;
        m_fields.push_back(field);
    }
    // -1 matches no record and no position, so the first read has to seek and fill the buffer.
    m_nCurrentRecord = -1;
    m_nFilePosition = -1;
    m_nOpen = 1;
}

void CDbf::Close()
{
    if (!m_nOpen)
        return;
    std::fclose(m_pFile);
    m_pFile = nullptr;
    m_fields.clear();
    m_header.clear();
    m_record.clear();
    m_nRecordCount = 0;
    m_nCurrentRecord = -1;
    m_nOpen = 0;
}

CDbf::EFieldKind CDbf::GetFieldInfo(int field, QByteArray* name, int* width, int* decimals) const
{
    if (field < 0 || field >= GetFieldCount())
        Fail("chybný index dbf pole !");
    const SField& info = m_fields[size_t(field)];
    if (name) {
        QByteArray text = m_header.mid(field * kDescriptorSize, 11);
        const qsizetype nul = text.indexOf('\0');
        // The name fills its 11 bytes when it has no NUL, and is then padded with blanks.
        if (nul >= 0)
            text.truncate(nul);
        // Blanks go from the 11th character back; a name cut at a NUL keeps those before it.
        for (qsizetype i = 10; i >= 1 && i < text.size() && text[i] == ' '; --i)
            text.truncate(i);
        *name = text;
    }
    if (width)
        *width = info.nWidth;
    if (decimals)
        *decimals = info.nDecimals;
    // An 'N' field with 2 decimals is kDecimal, the same with 0 is kWhole, and a 'C' field is
    // kText.
    if (!IsNumberType(info.cType))
        return kText;
    return info.nDecimals < 1 ? kWhole : kDecimal;
}

int CDbf::GetFieldIndex(const QByteArray& name) const
{
    // Names are compared byte for byte, case included, and the first of two equal names wins.
    for (int i = 0; i < GetFieldCount(); ++i) {
        QByteArray fieldName;
        GetFieldInfo(i, &fieldName);
        if (fieldName == name)
            return i;
    }
    return -1;
}

bool CDbf::ReadAttribute(int record, int field, char kind, QByteArray& text, double* number)
{
    // Cleared before the checks, so a false result never leaves an earlier value in text.
    text.clear();
    if (!m_nOpen || record < 0 || record >= m_nRecordCount || field < 0 || field >= GetFieldCount())
        return false;
    if (record != m_nCurrentRecord) {
        // With a header of 97 bytes and records of 20, record 3 starts at 97 + 3 * 20 = 157.
        const long position = long(m_nHeaderLength) + long(record) * m_nRecordLength;
        // Records read in order follow each other: no seek, so the stream keeps its buffer.
        if (position != m_nFilePosition && std::fseek(m_pFile, position, SEEK_SET) != 0) {
            // The buffer is still untouched here, so m_nCurrentRecord stays valid; only the stream
            // position is in doubt.
            m_nFilePosition = -1;
            Fail("fseek() failed on Dbf file !");
        }
        if (std::fread(m_record.data(), 1, size_t(m_record.size()), m_pFile) != size_t(m_record.size())) {
            // A short read may have overwritten part of the buffer, so the buffered record is
            // forgotten as well and the next call loads it anew.
            m_nCurrentRecord = -1;
            m_nFilePosition = -1;
            Fail("fread() failed on Dbf file !");
        }
        m_nFilePosition = position + m_nRecordLength;
        m_nCurrentRecord = record;
    }
    const SField& info = m_fields[size_t(field)];
    // A field declared past the record's end gives the bytes inside it.
    const qsizetype start = std::min<qsizetype>(info.nOffset, m_record.size());
    text = m_record.mid(start, std::min<qsizetype>(info.nWidth, m_record.size() - start));
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    if (kind == 'N' && number)
        *number = ReadDecimalPrefix(text);
    return true;
}

double CDbf::ReadDouble(int record, int field)
{
    QByteArray text;
    double value = 0.0;
    return ReadAttribute(record, field, 'N', text, &value) ? value : 0.0;
}

int CDbf::ReadInteger(int record, int field)
{
    // The fraction is dropped toward zero, so -3.9 gives -3. Values beyond the range of int end at
    // its limits, and the negated comparison sends NaN to the lower one, since converting either
    // directly would be undefined.
    const double value = std::trunc(ReadDouble(record, field));
    if (!(value > std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (!(value < std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(value);
}

QByteArray CDbf::ReadString(int record, int field)
{
    QByteArray text;
    ReadAttribute(record, field, 'C', text, nullptr);
    return text;
}

QByteArray CDbf::GetFieldText(int record, int field)
{
    // GetFieldInfo throws for a bad field index, while a bad record number gives a formatted 0 or
    // an empty text.
    switch (GetFieldInfo(field)) {
    case kDecimal:
        return FormatDouble(ReadDouble(record, field), 3).toLatin1();
    case kWhole: {
        QString text;
        return FormatIntInto(text, ReadInteger(record, field)).toLatin1();
    }
    case kText:
        break;
    }
    QByteArray text = ReadString(record, field);
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || (text[end - 1] >= '\t' && text[end - 1] <= '\r')))
        --end;
    text.truncate(end);
    return text;
}

QByteArray CDbf::GetFieldValue(int record, const QByteArray& fieldName)
{
    const int field = GetFieldIndex(fieldName);
    // An unknown name is an error here, so callers can tell it from an empty value.
    if (field == -1)
        throw CMapException(u"Chyba na souboru '"_s + m_strFileName + u"': atribut +'"_s +
                            QString::fromLatin1(fieldName) + u"' neexistuje !"_s);
    return GetFieldText(record, field);
}
