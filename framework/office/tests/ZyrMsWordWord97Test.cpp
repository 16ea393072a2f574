/*
 * Turns a short text into a Word 97 file through the office suite, then opens and inserts it once
 * with the suite reachable and once with it hidden. The file must be converted first, because the
 * second pass takes the suite off the search path. Both passes share the same two files on disk,
 * so differing results come from the suite alone.
 */
#include "OfficeTestSupport.h"
#include "framework/document/ZyrDocStyles.h"

namespace {
namespace ZYR_UNITY_ID {

// A Word 97 file of the text, made by the office suite.
QByteArray Word97(const QString& text, const QString& format, const QString& folder)
{
    CZyrDocModel document = ZyrProgramTemplate();
    document.m_sections.front().body = {
        CZyrDocParagraph{.strStyle = QStringLiteral("Normální"), .inlines = {CZyrDocInline{.strText = text}}}};
    const QString path = folder + QStringLiteral("/zdroj.docx");
    EXPECT_TRUE(CZyrDocxWriter::Write(document, path));
    QString error;
    const std::optional<QByteArray> converted =
        CZyrOfficeConverter::Convert(ReadAll(path), QStringLiteral("docx"), format, error);
    EXPECT_TRUE(converted) << error.toStdString();
    // A failed conversion is recorded as a test failure but still returns, with empty bytes, so
    // the caller has to check what it got.
    return converted.value_or(QByteArray());
}

// Runs with a search path on which the office suite is not found.
class CWithoutOfficeSuite
{
public:
    // The member initializer saves PATH before the body overwrites it. The change holds for the
    // whole process until the destructor runs.
    CWithoutOfficeSuite() : m_path(qgetenv("PATH")) { qputenv("PATH", "/nonexistent"); }
    ~CWithoutOfficeSuite() { qputenv("PATH", m_path); }
    // A copy would put PATH back when it died, while the original still counted on the suite being
    // hidden.
    CWithoutOfficeSuite(const CWithoutOfficeSuite&) = delete;
    CWithoutOfficeSuite& operator=(const CWithoutOfficeSuite&) = delete;

private:
    QByteArray m_path;
};

TEST(ZyrMsWordWord97, OldFilesGoThroughTheConverterWhenItIsThere)
{
    SKIP_WITHOUT_OFFICE_SUITE();
    QTemporaryDir folder;
    const QByteArray doc = Word97(QStringLiteral("Starý dokument"), QStringLiteral("doc"), folder.path());
    ASSERT_TRUE(ZyrIsWord97File(doc));
    WriteAll(folder.filePath(QStringLiteral("Stary.doc")), doc);
    WriteAll(folder.filePath(QStringLiteral("Vlozit.doc")), doc);
    for (const bool suite : {true, false}) {
        SCOPED_TRACE(suite);
        // Declared before the word object, so it is destroyed after it: PATH stays hidden for that
        // object's whole life and is back when the pass ends.
        std::optional<CWithoutOfficeSuite> without;
        if (!suite)
            without.emplace();
        COfficeTestWord t;
        // Opened by the ".doc" rule: "Stary" is looked for as "Stary.doc".
        EXPECT_EQ(t.word.NewDocument(folder.path() + u'/', QStringLiteral("Stary"), false, false, true), suite);
        if (suite) {
            EXPECT_TRUE(ZyrDocStoryText(t.word.GetActiveDocument().model.m_sections.front().body)
                            .contains(QStringLiteral("Starý dokument")));
        } else {
            // Stops the test unless there is exactly one entry, since front() on an empty log is
            // undefined.
            ASSERT_EQ(t.log.size(), 1);
            EXPECT_TRUE(t.log.front().contains(folder.filePath(QStringLiteral("Stary.doc"))));
        }
        // The failed open leaves nothing to insert into, so both passes start from a new document.
        // The log is emptied next, or the entry of the failed open would be counted again below.
        ASSERT_TRUE(t.word.NewDocument(QString(), QString(), true, false, false));
        t.log.clear();
        // The insert reports success even without the suite; the lost text shows only in the body
        // and in the one log entry.
        EXPECT_TRUE(t.word.InsertRtfFile(folder.filePath(QStringLiteral("Vlozit.doc")), true));
        EXPECT_EQ(ZyrDocStoryText(t.word.GetActiveDocument().model.m_sections.front().body)
                      .contains(QStringLiteral("Starý dokument")),
                  suite);
        EXPECT_EQ(t.log.size(), suite ? 0 : 1);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
