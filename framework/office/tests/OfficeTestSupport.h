#pragma once

#include "framework/document/ZyrDocxWriter.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/ZyrZipArchive.h"
#include "framework/document/testkit/PackageFiles.h"
#include "framework/document/testkit/PdfChecks.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/tests/support/TestTools.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

// The office object of a test: it starts, keeps its log lines and the paths handed over. The lists
// come first: the office object hands its documents over while it is destroyed.
struct COfficeTestWord
{
    QStringList log;
    QStringList opened;
    CZyrMsWord word;

    COfficeTestWord()
    {
        word.SetLog([this](const QString& text) { log << text; });
        word.SetOpener([this](const QString& path) {
            opened << path;
            return true;
        });
    }
};

// The file converted to PDF by the office suite; empty when it failed.
inline QByteArray ToPdf(const QByteArray& document, const QString& extension = QStringLiteral("docx"))
{
    QString error;
    const std::optional<QByteArray> pdf =
        CZyrOfficeConverter::Convert(document, extension, QStringLiteral("pdf"), error);
    EXPECT_TRUE(pdf.has_value()) << error.toStdString();
    return pdf.value_or(QByteArray());
}

// The top-left corner of every word of a PDF's bounding-box text (pdftotext -bbox), by the word.
inline std::map<QString, QPointF> WordCorners(const QString& boxes)
{
    std::map<QString, QPointF> corners;
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]+)</word>"));
    for (QRegularExpressionMatchIterator it = word.globalMatch(boxes); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        corners[m.captured(3)] = QPointF(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return corners;
}

#define SKIP_WITHOUT_OFFICE_SUITE()                                                                                    \
    do {                                                                                                               \
        if (CZyrOfficeConverter::Program().isEmpty())                                                                  \
            ZYR_MISSING_TOOL("the office suite (soffice) is not installed");                                           \
    } while (false)

// The first table of the body.
inline const CZyrDocTable& FirstTable(const CZyrDocModel& model)
{
    for (const CZyrDocBlock& block : model.m_sections.front().body)
        if (const auto* table = std::get_if<CZyrDocTable>(&block))
            return *table;
    throw std::logic_error("no table");
}

// Two rows of three cells 3 cm wide, "ab cd ef" and "gh ij kl"; the caret at the start of "ab".
inline void TypeCellGrid(CZyrMsWord& w)
{
    w.InsertTable(3.0, 0);
    w.TypeText(QStringLiteral("ab"));
    for (const char* text : {"cd", "ef"}) {
        w.MoveRightWords(EZyrExtend::Move, 1);
        w.InsertTableColumn(3.0);
        w.TypeText(QString::fromLatin1(text));
    }
    for (const char* text : {"gh", "ij", "kl"}) {
        w.MoveRightCells(EZyrExtend::Move, 1);
        w.TypeText(QString::fromLatin1(text));
    }
    w.MoveLeftCells(EZyrExtend::Move, 5);
    w.MoveLeftChars(EZyrExtend::Move, 1);
}

// A JPEG of the size at the resolution.
inline QByteArray MakeJpeg(int width, int height, int dpi)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}
