#include "OfficeTestSupport.h"
#include "framework/document/ZyrDocStyles.h"
#include "framework/util/SystemFunctions.h"

namespace {
namespace ZYR_UNITY_ID {

const QString kProgramFolder = QString::fromStdString(GetProgramFolder());

void SetStyle(CZyrMsWord& word, const QString& style)
{
    CZyrDocModel& model = word.EditDocument();
    model.ParagraphAt(model.m_active).strStyle = style;
}

TEST(ZyrMsWordTemplate, ShippedTemplateNumbersTheHeadingsInTheFile)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    ASSERT_TRUE(QFile::exists(kProgramFolder + QStringLiteral("QelZyr.dotx")))
        << "the build puts it beside the program";
    QTemporaryDir folder;
    COfficeTestWord t;
    t.word.SetTemplate(kProgramFolder, QStringLiteral("QelZyr"));
    ASSERT_TRUE(t.word.NewDocument(folder.path() + u'/', QStringLiteral("Plan"), true, true, false));
    SetStyle(t.word, QStringLiteral("Nadpis 1"));
    t.word.TypeText(QStringLiteral("Úvod"));
    t.word.TypeParagraph();
    SetStyle(t.word, QStringLiteral("Nadpis 2"));
    t.word.TypeText(QStringLiteral("Cíl plánu"));
    t.word.TypeParagraph();
    SetStyle(t.word, QStringLiteral("Nadpis 3"));
    t.word.TypeText(QStringLiteral("Rozsah"));
    t.word.TypeParagraph();
    SetStyle(t.word, QStringLiteral("Nadpis 1"));
    t.word.TypeText(QStringLiteral("Rizika"));
    t.word.SaveDocument();

    const QString path = folder.filePath(QStringLiteral("Plan.docx"));
    const QByteArray numbering = PackagePart(path, QStringLiteral("word/numbering.xml"));
    EXPECT_TRUE(numbering.contains("w:lvlText w:val=\"%1.%2.%3\"")) << numbering.toStdString();
    EXPECT_TRUE(PackagePart(path, QStringLiteral("word/styles.xml")).contains("<w:rFonts w:ascii=\"Arial\""));

    const QString text = PdfPages(ToPdf(ReadAll(path)), folder.path()).join(QString());
    for (const char* line : {"1 Úvod", "1.1 Cíl plánu", "1.1.1 Rozsah", "2 Rizika"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << " in " << text.toStdString();
    RenderPages(ToPdf(ReadAll(path)), QStringLiteral("template"));
}

TEST(ZyrMsWordTemplate, TemplateNameFindsTheFileOrTheNormalTemplate)
{
    QTemporaryDir folder;
    ASSERT_TRUE(
        QFile::copy(kProgramFolder + QStringLiteral("QelZyr.dotx"), folder.filePath(QStringLiteral("Sablona.dotx"))));
    struct SCase
    {
        QString name;
        QString font;
        bool numbered;
    };
    const SCase cases[] = {
        {.name = QStringLiteral("Sablona"), .font = QStringLiteral("Arial"), .numbered = true},
        // Given with an extension it is looked for as "Sablona.dot.dotx" and not found.
        {.name = QStringLiteral("Sablona.dot"), .font = QStringLiteral("Times New Roman"), .numbered = false},
        {.name = QStringLiteral("Chybi"), .font = QStringLiteral("Times New Roman"), .numbered = false},
        {.name = QString(), .font = QStringLiteral("Times New Roman"), .numbered = false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        COfficeTestWord t;
        t.word.SetTemplate(folder.path(), c.name);
        ASSERT_TRUE(t.word.NewDocument(folder.path() + u'/', QString(), true, false, false));
        QString font;
        int size = 0;
        t.word.GetDefaultFont(font, size);
        EXPECT_EQ(font, c.font);
        EXPECT_EQ(size, 12);
        EXPECT_EQ(t.word.GetActiveDocument().model.m_bNumberedHeadings, c.numbered);
        EXPECT_NEAR(t.word.GetLeftMargin(), 2.5, 0.001);
        EXPECT_TRUE(t.log.isEmpty()) << t.log.join(u'\n').toStdString();
    }
}

TEST(ZyrMsWordTemplate, ReplacingAnExistingFileIsAsked)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zprava.docx"));
    const QByteArray before("the user's own file");
    WriteAll(path, before);
    const QString question =
        QStringLiteral("Soubor: '") + path + QStringLiteral("' již existuje !\n\nPřejete si jej nahradit ?");
    struct SCase
    {
        EZyrAnswer answer;
        bool created;
    };
    for (const SCase c :
         {SCase{.answer = EZyrAnswer::No, .created = false}, SCase{.answer = EZyrAnswer::Yes, .created = true}}) {
        SCOPED_TRACE(int(c.answer));
        CUiTestApp app;
        CScriptedMessages& messages = app.m_messages;
        messages.m_answers.push_back(c.answer);
        COfficeTestWord t;
        const bool created = t.word.NewDocument(folder.path() + u'/', QStringLiteral("Zprava"), true, true, false);
        ASSERT_EQ(messages.m_boxes.size(), 1u);
        EXPECT_EQ(messages.m_boxes.front().text, question);
        EXPECT_EQ(created, c.created);
        EXPECT_EQ(t.word.GetDocuments().size(), c.created ? 1u : 0u);
        if (c.created)
            EXPECT_FALSE(PackagePart(path, QStringLiteral("word/document.xml")).isEmpty());
        else
            EXPECT_EQ(ReadAll(path), before);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
