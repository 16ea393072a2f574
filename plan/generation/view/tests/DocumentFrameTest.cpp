#include "framework/document/ZyrDocxWriter.h"
#include "framework/document/ZyrOfficeConverter.h"
#include "framework/document/ZyrZipArchive.h"
#include "framework/document/testkit/PdfMargins.h"
#include "framework/platform/ProgramPath.h"
#include "framework/platform/tests/support/TestTools.h"
#include "plan/generation/view/tests/WrdKpTestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
namespace ZYR_UNITY_ID {

using DocumentFrameTest = WrdKpTest;

// A file that can't be opened gives the same empty array as an empty file, so a missing document
// shows up later, in the conversion or in a text comparison.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A package that doesn't open and a part that isn't in it both give an empty array. The counts and
// searches made on the result then fail instead of crashing.
QByteArray PackagePart(const QByteArray& package, const QString& part)
{
    CZyrZipReader zip;
    QByteArray content;
    return zip.Open(package) && zip.Read(part, content) ? content : QByteArray();
}

// The text of each page as pdftotext reads it; the pages also go to QELZYR_GRAB_DIR as pictures.
QStringList PdfPages(const QByteArray& pdf, const QString& folder, const QString& name)
{
    const QString path = folder + u'/' + name + u".pdf"_s;
    QFile file(path);
    // A short write counts as a failure too. The empty list it returns can't satisfy the page
    // checks of the callers.
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    // The file must be closed here: its buffered end has to be on disk before the margin check and
    // the external programs read it by path.
    file.close();
    // The program lays the document's pages out: nothing of them stands in a printer's unprintable edge.
    EXPECT_EQ(PdfMarginFaults(path, kPrintableEdgeMm), QStringList()) << name.toStdString();
    if (const QString grab = qEnvironmentVariable("QELZYR_GRAB_DIR"); !grab.isEmpty())
        QProcess::execute(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"50"_s, path, grab + u'/' + name});
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, path, u"-"_s});
    process.waitForFinished(60000);
    // A form feed ends each page, so three pages come out as "a\fb\fc\f" and split into four
    // pieces. The blank last piece is dropped below, or the page count would be one too high.
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

TEST_P(DocumentFrameTest, TheWholeDocumentHasItsTitlePageHeadersNumberedHeadingsAndContents)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    // The shipped template numbers the headings.
    m_word.word.SetTemplate(ProgramDirectory() + u'/', u"QelZyr"_s);
    // Mode 0 writes the whole document from root chapter 60. It also leaves the file Plán.docx in
    // the test folder, which is read back below.
    ASSERT_TRUE(Run(0, 60, [](SWrdKpOptions& o) {
        o.bTitlePage = true;
        o.bContents = true;
    })) << m_strError.toStdString();

    const CZyrDocModel& model = m_word.word.GetActiveDocument().model;
    // The indexed reads below rely on this minimum, so it has to stop the test and not merely
    // record a failure.
    ASSERT_GE(model.m_sections.size(), 3u);
    // The title page's section keeps no header of its own; the chapters' section has the title and the page.
    EXPECT_EQ(model.m_sections[0].header.value_or(CZyrDocStory{}).size(), 1u);
    EXPECT_EQ(ZyrDocStoryText(model.m_sections[0].header.value_or(CZyrDocStory{})), u"\r"_s);
    ASSERT_TRUE(model.m_sections[1].header.has_value());
    EXPECT_EQ(ZyrDocStoryText(*model.m_sections[1].header), u"Krizový plán, ver. 1.0\r"_s);

    // The contents are one field of the office program, updated when the file is opened there.
    const QByteArray file = ReadFile(m_folder.path() + u"/Plán.docx"_s);
    const QString body = QString::fromUtf8(PackagePart(file, u"word/document.xml"_s));
    // The quotes are searched for in their escaped form because this is the raw XML of the body.
    // One begin and one end mark together show that the contents are the only such field there.
    EXPECT_EQ(body.count(u"TOC \\o &quot;1-9&quot; \\h \\z"_s), 1);
    EXPECT_EQ(body.count(u"w:fldCharType=\"begin\""_s), 1);
    EXPECT_EQ(body.count(u"w:fldCharType=\"end\""_s), 1);
    EXPECT_TRUE(PackagePart(file, u"word/settings.xml"_s).contains("<w:updateFields w:val=\"true\"/>"));

    QString error;
    const std::optional<QByteArray> pdf = CZyrOfficeConverter::Convert(file, u"docx"_s, u"pdf"_s, error);
    ASSERT_TRUE(pdf.has_value()) << error.toStdString();
    const QStringList pages = PdfPages(*pdf, m_folder.path(), u"frame"_s);
    ASSERT_EQ(pages.size(), 3) << pages.join(u"\n-----\n"_s).toStdString();
    // The layout mode of pdftotext pads columns with spaces and breaks lines; simplified() folds
    // these into single spaces, so the comparisons don't depend on exact positions.
    const QString title = pages[0].simplified();
    EXPECT_TRUE(title.startsWith(u"Krizový plán Verze: 1.0 Zpracovatel dokumentu: Krajský úřad Oddělení "
                                 "zpracovatele: Odbor A"_s))
        << title.toStdString();
    EXPECT_FALSE(title.contains(u"ver. 1.0"_s)) << "the title page has no header";
    const QString chapters = pages[1].simplified();
    EXPECT_TRUE(chapters.startsWith(u"Krizový plán, ver. 1.0"_s)) << chapters.toStdString();
    // The title page counts as page 1 although it shows no header, so the first page of chapters
    // carries 2.
    EXPECT_TRUE(chapters.endsWith(u" 2"_s)) << chapters.toStdString();
    for (const QString& heading :
         {u"1.1 Pod skrytou"_s, u"2 Úvod"_s, u"2.1 Podkapitola"_s, u"2.2 Hluboká"_s, u"2.3 Detail"_s})
        EXPECT_TRUE(chapters.contains(heading)) << heading.toStdString() << " in " << chapters.toStdString();
    // The headings follow one another without page numbers of their own; the 3 after the last one
    // is the number of this page.
    const QString contents = pages[2].simplified();
    EXPECT_TRUE(contents.startsWith(u"Krizový plán, ver. 1.0 Obsah 1.1 Pod skrytou 2 Úvod 2.1 Podkapitola "
                                    "2.2 Hluboká 2.3 Detail 3"_s))
        << contents.toStdString();
}

// The previews of a chapter carry the header and the footer that the whole document has.
TEST_P(DocumentFrameTest, EveryPreviewHasTheDocumentsHeaderAndFooter)
{
    if (CZyrOfficeConverter::Program().isEmpty())
        ZYR_MISSING_TOOL("the office suite (soffice) is not installed");
    m_word.word.SetTemplate(ProgramDirectory() + u'/', u"QelZyr"_s);
    for (const int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        // The document of the previous mode is closed first, so the active document read below is
        // the one this mode produced.
        m_word.word.Quit();
        ASSERT_TRUE(Run(mode, 61)) << m_strError.toStdString();
        const CZyrDocModel& model = m_word.word.GetActiveDocument().model;
        ASSERT_FALSE(model.m_sections.empty());
        ASSERT_TRUE(model.m_sections[0].header.has_value());
        EXPECT_EQ(ZyrDocStoryText(*model.m_sections[0].header), u"Krizový plán, ver. 1.0\r"_s);

        const QString path = m_folder.path() + u"/Nahled%1.docx"_s.arg(mode);
        // The preview is taken from the model and written out here, under a name of its own for
        // each mode, so that it can go through the same conversion as the whole document.
        ASSERT_TRUE(CZyrDocxWriter::Write(model, path));
        QString error;
        const std::optional<QByteArray> pdf = CZyrOfficeConverter::Convert(ReadFile(path), u"docx"_s, u"pdf"_s, error);
        ASSERT_TRUE(pdf.has_value()) << error.toStdString();
        const QStringList pages = PdfPages(*pdf, m_folder.path(), u"preview-%1"_s.arg(mode));
        ASSERT_FALSE(pages.isEmpty());
        for (const QString& page : pages) {
            const QString text = page.simplified();
            EXPECT_TRUE(text.startsWith(u"Krizový plán, ver. 1.0 "_s)) << text.toStdString();
            // The number 1 is expected on each page of the loop, which fits a preview of a single
            // page.
            EXPECT_TRUE(text.endsWith(u" 1"_s)) << "the page number in the footer: " << text.toStdString();
        }
    }
}

// Without this line the parameterised tests above would have no database to run on.
ZYR_INSTANTIATE_DATABASE_TESTS(DocumentFrameTest);

} // namespace ZYR_UNITY_ID
} // namespace
