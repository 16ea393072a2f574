#pragma once

#include "framework/util/ZyrMessages.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// Text for RTF written from data: "\", "{" and "}" are escaped, characters outside ASCII are
// written as \'hh in Windows-1250 or as \uN where that code page lacks them. maxLength, when
// given, keeps only the whole escapes that fit.
QByteArray RtfText(const QString& text, qsizetype maxLength = -1);

// Writes a list of messages as an RTF protocol: a fixed header with two fonts and four
// colours, an A4 page, and one paragraph per message. Failures throw std::runtime_error.
class CZyrRtfFile
{
public:
    explicit CZyrRtfFile(const QString& fileName);

    void Open();
    void Write(const CZyrMessage& message);
    void Write(const CZyrMessages& messages);
    void Close();

private:
    struct DocumentFormat
    {
        int viewKind = 1;
        int viewScale = 100;
        int paperWidth = 11905;
        int paperHeight = 16838;
        int marginLeft = 1418;
        int marginRight = 1418;
        int marginTop = 1418;
        int marginBottom = 1418;
        int gutter = 0;
    };
    struct SectionFormat
    {
        int pageNumberX = 5952;
        int pageNumberY = 16118;
        int pageWidth = 11905;
        int pageHeight = 16838;
        int marginLeft = 1418;
        int marginRight = 1418;
        int marginTop = 1418;
        int marginBottom = 1418;
        int gutter = 0;
        int header = 720;
        int footer = 720;
    };
    struct ParagraphFormat
    {
        int scaleX = 100;
        int fontSize = CZyrMessage::kDefaultFontSize;
        bool bold = false;
        bool paragraphMark = false;
    };

    bool WriteText(const QByteArray& text);

    QString m_strFileName;
    int m_nMessagesWritten = 0;
    DocumentFormat m_document;
    SectionFormat m_section;
    ParagraphFormat m_paragraph;
    QFile m_output;
    QByteArray m_fontTable;
    QByteArray m_colorTable;
};
