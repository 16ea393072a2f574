/*
 * Checks how CZyrMsWord turns the names it is given into file names, template paths and bookmarks.
 * The file name and template tests need no open document: they compare strings from static
 * functions or from a fresh CZyrMsWord. The bookmark test needs an open document, and the last
 * test writes a real file to a temporary folder and opens it under its ".doc" name, so that the
 * name rule, the reader and the first caret position are tried together.
 */
#include "OfficeTestSupport.h"
#include "framework/document/ZyrDocxWriter.h"
#include "framework/util/SystemFunctions.h"

#include <QTemporaryDir>

namespace {
namespace ZYR_UNITY_ID {

struct SNameCase
{
    // The given name goes through DocumentTarget to become "created" and through OpenTarget to
    // become "opened". The strings are read as UTF-8.
    const char* given;
    const char* created;
    const char* opened;
};

TEST(ZyrMsWordNames, DocumentTargetsFollowTheOfficeRuleWithDocx)
{
    // A new document gets ".docx" even when ".doc" was given, while a name to open keeps ".doc"
    // and gets it when it has no extension. A name that ends in a quote character stays as it is,
    // and so does "A.b".
    const SNameCase cases[] = {
        {.given = "Zprava", .created = "Zprava.docx", .opened = "Zprava.doc"},
        {.given = "Zprava.doc", .created = "Zprava.docx", .opened = "Zprava.doc"},
        {.given = "Zprava.docx", .created = "Zprava.docx", .opened = "Zprava.docx"},
        // The comparison is case-sensitive.
        {.given = "Zprava.DOC", .created = "Zprava.DOC.docx", .opened = "Zprava.DOC.doc"},
        {.given = "Zprava'", .created = "Zprava'", .opened = "Zprava'"},
        {.given = "Zprava\"", .created = "Zprava\"", .opened = "Zprava\""},
        {.given = "A.b", .created = "A.b", .opened = "A.b"},
        {.given = "Abcd", .created = "Abcd.docx", .opened = "Abcd.doc"},
        {.given = "/tmp/x/Plan", .created = "/tmp/x/Plan.docx", .opened = "/tmp/x/Plan.doc"},
    };
    for (const SNameCase& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(CZyrMsWord::DocumentTarget(QString::fromUtf8(c.given)), QString::fromUtf8(c.created));
        EXPECT_EQ(CZyrMsWord::OpenTarget(QString::fromUtf8(c.given)), QString::fromUtf8(c.opened));
    }
}

TEST(ZyrMsWordNames, HtmlTargetsGetHtm)
{
    // Just ".htm" counts as the extension here, so "Dokument.html" gets a second one.
    const std::pair<const char*, const char*> cases[] = {
        {"Dokument.htm", "Dokument.htm"},
        {"Dokument", "Dokument.htm"},
        {"Dokument.html", "Dokument.html.htm"},
        {"Dok'", "Dok'"},
        {"A.b", "A.b"},
    };
    for (const auto& [given, expected] : cases)
        EXPECT_EQ(CZyrMsWord::HtmlTarget(QString::fromUtf8(given)), QString::fromUtf8(expected)) << given;
}

TEST(ZyrMsWordNames, TemplateSettersSplitAndResolvePaths)
{
    const QString program = QString::fromStdString(GetProgramFolder());
    struct SCase
    {
        // The case uses either folder and name, for SetTemplate, or file alone, for
        // SetTemplateFile; an empty file selects the first.
        QString folder;
        QString name;
        QString file;
        QString expected;
    };
    // Paths are compared as plain text and are not normalized: "/data/x/./Plan" keeps its inner
    // "./", and "/data/Sablona.dot.dot" loses just the last extension.
    const SCase cases[] = {
        // SetTemplate: a folder gets its separator once; an empty one is the root.
        {.folder = QStringLiteral("/opt/qel"),
         .name = QStringLiteral("QelZyr"),
         .file = {},
         .expected = QStringLiteral("/opt/qel/QelZyr")},
        {.folder = QStringLiteral("/opt/qel/"),
         .name = QStringLiteral("QelZyr"),
         .file = {},
         .expected = QStringLiteral("/opt/qel/QelZyr")},
        {.folder = QString(), .name = QStringLiteral("Plan"), .file = {}, .expected = QStringLiteral("/Plan")},
        // SetTemplateFile: the extension is dropped, "./" at the start is the program's folder.
        {.folder = {},
         .name = {},
         .file = QStringLiteral("./Sablony/Plan.dot"),
         .expected = program + QStringLiteral("Sablony/Plan")},
        {.folder = {},
         .name = {},
         .file = QStringLiteral("/data/a./Plan.dotx"),
         .expected = QStringLiteral("/data/a./Plan")},
        {.folder = {},
         .name = {},
         .file = QStringLiteral("/data/x/./Plan.dot"),
         .expected = QStringLiteral("/data/x/./Plan")},
        {.folder = {}, .name = {}, .file = QStringLiteral("Plan.dot"), .expected = QStringLiteral("/Plan")},
        {.folder = {},
         .name = {},
         .file = QStringLiteral("/data/Sablona.dot.dot"),
         .expected = QStringLiteral("/data/Sablona.dot")},
    };
    for (const SCase& c : cases) {
        // A new object per case, so that no path set by an earlier case can show through.
        CZyrMsWord word;
        if (c.file.isEmpty())
            word.SetTemplate(c.folder, c.name);
        else
            word.SetTemplateFile(c.file);
        EXPECT_EQ(word.GetTemplatePath(), c.expected)
            << c.folder.toStdString() << c.name.toStdString() << c.file.toStdString();
    }
}

TEST(ZyrMsWordNames, BookmarkNamesAsTheOfficeProgramAllows)
{
    COfficeTestWord t;
    ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
    // A name begins with a letter, which may be accented, goes on with letters, digits or
    // underscores, and has 1 to 40 characters. The two long names test both sides of that limit.
    // The accepted names differ from one another, so no case depends on what a repeated bookmark
    // would do.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("Kapitola_1"), true}, {QStringLiteral("Č1"), true},
        {QStringLiteral("1Kapitola"), false}, {QStringLiteral("_skryta"), false},
        {QStringLiteral("s mezerou"), false}, {QString(40, u'a'), true},
        {QString(41, u'a'), false},           {QString(), false},
    };
    for (const auto& [name, allowed] : cases)
        EXPECT_EQ(t.word.AddBookmark(name), allowed) << name.toStdString();
}

TEST(ZyrMsWordNames, ADocumentThatBeginsWithATableOpensWithTheCaretInItsFirstCell)
{
    QTemporaryDir folder;
    CZyrDocTable table;
    // A row is added per text, so this is a table of two rows with one cell each, not two cells
    // side by side.
    for (const char* text : {"A1", "B1"}) {
        CZyrDocCell& cell = table.rows.emplace_back().cells.emplace_back();
        cell.dWidth = 40;
        // Relies on a new cell having one paragraph already.
        cell.paragraphs.front().inlines.push_back(CZyrDocInline{.strText = QString::fromLatin1(text)});
    }
    CZyrDocModel document;
    document.m_sections.front().body = {table, CZyrDocParagraph{}};
    ASSERT_TRUE(CZyrDocxWriter::Write(document, folder.filePath(QStringLiteral("Tabulka.docx"))));

    COfficeTestWord t;
    // The folder holds only "Tabulka.docx", so opening "Tabulka.doc" has to find that file. The
    // folder is passed with its separator at the end.
    ASSERT_TRUE(t.word.NewDocument(folder.path() + u'/', QStringLiteral("Tabulka.doc"), false, false, true));
    EXPECT_TRUE(t.word.IsInTable());
    EXPECT_EQ(t.word.GetRowNumber(), 1);
    t.word.TypeText(QStringLiteral("x"));
    // Still the table and the paragraph after it: typing put no new paragraph in front of the
    // table.
    EXPECT_EQ(t.word.GetActiveDocument().model.m_sections.front().body.size(), 2u);
    const auto& read = std::get<CZyrDocTable>(t.word.GetActiveDocument().model.m_sections.front().body.front());
    // The "x" comes before "A1", so the caret stood at the start of the cell's text.
    EXPECT_EQ(read.rows.front().cells.front().paragraphs.front().Text(), QStringLiteral("xA1"));
}

} // namespace ZYR_UNITY_ID
} // namespace
