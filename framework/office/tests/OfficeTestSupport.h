#pragma once

#include "framework/document/ZyrDocxWriter.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/ZyrZipArchive.h"
#include "framework/document/testkit/PackageFiles.h"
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
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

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

// The text of each page of the PDF, as pdftotext reads it.
inline QStringList PdfPages(const QByteArray& pdf, const QString& folder, const QStringList& options = {})
{
    const QString path = folder + QStringLiteral("/doc.pdf");
    WriteAll(path, pdf);
    QProcess process;
    process.start(QStringLiteral("pdftotext"), QStringList(options) << path << QStringLiteral("-"));
    process.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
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

// Renders the pages of the PDF as PNG files named after the test into the folder that
// ZYR_RENDER_FOLDER names, for a look at them; nothing without it.
inline void RenderPages(const QByteArray& pdf, const QString& name)
{
    const QString folder = qEnvironmentVariable("ZYR_RENDER_FOLDER");
    if (folder.isEmpty())
        return;
    const QString path = folder + u'/' + name + QStringLiteral(".pdf");
    WriteAll(path, pdf);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), path, folder + u'/' + name});
}

// Documents that one start of the office suite converts to PDF, which costs little more than a single one: each
// check gets the text of its document's pages (as PdfPages reads them) once ConvertAndCheck has converted them all. A
// check runs under the name its document was added with.
class CPdfChecks
{
public:
    using PagesCheck = std::function<void(const QStringList& pages)>;

    void Add(const QByteArray& document, const QString& name, PagesCheck check)
    {
        m_documents.push_back({document, name, std::move(check)});
    }

    void ConvertAndCheck(const QString& extension = QStringLiteral("docx"))
    {
        const QTemporaryDir folder;
        const QString output = folder.filePath(QStringLiteral("pdf"));
        QStringList arguments{QStringLiteral("--headless"),
                              QStringLiteral("--norestore"),
                              QStringLiteral("--nolockcheck"),
                              QStringLiteral("-env:UserInstallation=") +
                                  QUrl::fromLocalFile(folder.filePath(QStringLiteral("profile"))).toString(),
                              QStringLiteral("--convert-to"),
                              QStringLiteral("pdf"),
                              QStringLiteral("--outdir"),
                              output};
        for (size_t d = 0; d < m_documents.size(); ++d) {
            const QString path = folder.filePath(QStringLiteral("d%1.").arg(d) + extension);
            WriteAll(path, m_documents[d].document);
            arguments << path;
        }
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(CZyrOfficeConverter::Program(), arguments);
        EXPECT_TRUE(process.waitForFinished(CZyrOfficeConverter::kTimeLimitMs * int(m_documents.size())))
            << process.readAll().toStdString();
        for (size_t d = 0; d < m_documents.size(); ++d) {
            const SDocument& document = m_documents[d];
            SCOPED_TRACE(document.name.toStdString());
            QFile file(output + QStringLiteral("/d%1.pdf").arg(d));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the office suite did not convert the document";
            const QByteArray pdf = file.readAll();
            RenderPages(pdf, document.name);
            document.check(PdfPages(pdf, folder.path()));
        }
        m_documents.clear();
    }

private:
    struct SDocument
    {
        QByteArray document;
        QString name;
        PagesCheck check;
    };
    std::vector<SDocument> m_documents;
};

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
