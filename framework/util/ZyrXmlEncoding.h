#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <iconv.h>

// The encodings of XML files: names as files declare them, the Windows code pages they stand
// for, and the converters between a file's bytes and the document's text.
namespace ZyrXmlEncoding {

inline constexpr int kUnknown = -1;
inline constexpr int kAnsi = 1250;
inline constexpr int kUtf16Le = 1200;
inline constexpr int kUtf16Be = 1201;
inline constexpr int kUtf32Le = 12000;
inline constexpr int kUtf32Be = 12001;
inline constexpr int kUtf7 = 65000;
inline constexpr int kUtf8 = 65001;
inline constexpr int kUtf32Special = -2; // the exact name "UTF-32"

// The code page of an encoding name (ASCII case folded); the empty name is the ANSI code page.
int CodePageOfName(const QString& name);

// The converter's name of a code page, empty when no conversion exists for it.
QByteArray ConverterName(int codePage);

// Code pages whose characters take more than one byte, so that a chunk may end inside one.
bool IsMultiByte(int codePage);

// Code pages converted without asking for a report of characters replaced on the way.
bool ReportsLoss(int codePage);

} // namespace ZyrXmlEncoding

// Turns the bytes of a byte-oriented file into text chunk by chunk; an incomplete character at
// the end of a chunk is left for the next one. Keeps the conversion state between chunks.
class CZyrXmlDecoder
{
public:
    explicit CZyrXmlDecoder(int codePage);
    ~CZyrXmlDecoder();
    CZyrXmlDecoder(const CZyrXmlDecoder&) = delete;
    CZyrXmlDecoder& operator=(const CZyrXmlDecoder&) = delete;

    bool IsValid() const { return m_bValid; }
    // consumed receives how many bytes were turned into text; loss whether a byte sequence had
    // no character.
    QString Decode(const QByteArray& bytes, bool last, qsizetype& consumed, bool& loss);

private:
    int m_nCodePage;
    bool m_bValid = true;
    iconv_t m_cd = reinterpret_cast<iconv_t>(-1);
};

// Turns the document's text into the bytes of a byte-oriented file.
class CZyrXmlEncoder
{
public:
    explicit CZyrXmlEncoder(int codePage);
    ~CZyrXmlEncoder();
    CZyrXmlEncoder(const CZyrXmlEncoder&) = delete;
    CZyrXmlEncoder& operator=(const CZyrXmlEncoder&) = delete;

    bool IsValid() const { return m_bValid; }
    QByteArray Encode(QStringView text, bool& loss);

private:
    int m_nCodePage;
    bool m_bValid = true;
    iconv_t m_cd = reinterpret_cast<iconv_t>(-1);
};
