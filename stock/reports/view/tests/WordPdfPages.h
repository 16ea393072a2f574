#pragma once

#include "framework/document/ZyrDocxWriter.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/testkit/PdfMargins.h"

#include <QFile>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>

// The document's pages as pdftotext reads them, each simplified: written as .docx into the folder
// and turned into PDF by the office suite. The pages also go to QELZYR_GRAB_DIR as pictures, beside
// the .docx.
inline QStringList WordPdfPages(const CZyrDocModel& model, const QString& folder, const QString& name)
{
    const QString docx = folder + u'/' + name + QStringLiteral(".docx");
    EXPECT_TRUE(CZyrDocxWriter::Write(model, docx));
    QString error;
    QFile written(docx);
    EXPECT_TRUE(written.open(QIODevice::ReadOnly));
    const std::optional<QByteArray> pdf =
        CZyrOfficeConverter::Convert(written.readAll(), QStringLiteral("docx"), QStringLiteral("pdf"), error);
    EXPECT_TRUE(pdf.has_value()) << error.toStdString();
    const QString path = folder + u'/' + name + QStringLiteral(".pdf");
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(pdf.value_or(QByteArray()));
    out.close();
    // The document lays its pages out itself: nothing of it stands in a printer's unprintable edge.
    EXPECT_EQ(PdfMarginFaults(path, kPrintableEdgeMm), QStringList()) << name.toStdString();
    if (const QString grab = qEnvironmentVariable("QELZYR_GRAB_DIR"); !grab.isEmpty()) {
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), path,
                           grab + QStringLiteral("/evid-") + name});
        QFile::copy(docx, grab + QStringLiteral("/evid-") + name + QStringLiteral(".docx"));
    }
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished(60000);
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    for (QString& page : pages)
        page = page.simplified();
    return pages;
}
