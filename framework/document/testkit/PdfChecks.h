#pragma once

#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/testkit/PackageFiles.h"
#include "framework/document/testkit/PdfMargins.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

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
        QStringList arguments{QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                              output};
        for (size_t d = 0; d < m_documents.size(); ++d) {
            const QString path = folder.filePath(QStringLiteral("d%1.").arg(d) + extension);
            WriteAll(path, m_documents[d].document);
            arguments << path;
        }
        QByteArray said;
        QString error;
        EXPECT_TRUE(CZyrOfficeConverter::Run(folder.filePath(QStringLiteral("profile")), arguments,
                                             CZyrOfficeConverter::kTimeLimitMs * int(m_documents.size()), said, error))
            << error.toStdString() << said.toStdString();
        for (size_t d = 0; d < m_documents.size(); ++d) {
            const SDocument& document = m_documents[d];
            SCOPED_TRACE(document.name.toStdString());
            QFile file(output + QStringLiteral("/d%1.pdf").arg(d));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the office suite did not convert the document";
            const QByteArray pdf = file.readAll();
            RenderPages(pdf, document.name);
            // The program lays these documents out: nothing of them stands in a printer's unprintable edge.
            EXPECT_EQ(PdfMarginFaults(file.fileName(), kPrintableEdgeMm), QStringList());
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
