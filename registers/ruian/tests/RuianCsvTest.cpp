/*
 * Checks the file reading, the folder texts and the code chain of the register imports, mostly
 * through tables of cases. The file tests write raw bytes into a temporary folder, run the reader
 * on them and compare the text of a raised database exception word for word, an empty text
 * standing for success. A recording progress window lets one table check the rows handed over, the
 * texts shown and the message together.
 */
#include "registers/ruian/RuianCsv.h"

#include "framework/platform/db/DbException.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/util/ZyrProgressCallback.h"
#include "registers/ruian/RuianCodeChain.h"
#include "registers/ruian/RuianProgress.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

const QString kHeader = u"KOD;NAZEV;ORP_KOD"_s;

class RuianCsvTest : public testing::Test
{
protected:
    // Each call replaces the file of that name, so the cases of a table can share it. The file is
    // opened without text mode, which keeps "\r\n", NUL and Windows-1250 bytes as given, and it is
    // closed on return, before the path is read.
    QString Write(const QByteArray& bytes, const QString& name = u"UI_POU.csv"_s)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The message the call raised, empty when it raised none.
    static QString Failure(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const CDBException& e) {
            return e.m_strError;
        }
        return {};
    }
    QString Folder() const { return m_dir.path() + u'/'; }

    QTemporaryDir m_dir;
};

TEST_F(RuianCsvTest, TheFileChecksFailWithTheMessageOfTheirFault)
{
    struct Case
    {
        const char* what;
        QByteArray content;
        QString message; // %1 the path
    };
    // The count runs before the header check, which decides the message: the file with an empty
    // first line needs two more lines to pass the count, as a single one would fail there. The
    // byte-order mark is decoded as Windows-1250 characters, so it makes the header differ.
    const Case cases[] = {
        {"header and data", "KOD;NAZEV;ORP_KOD\r\n1;Praha;2\n", {}},
        {"header only", "KOD;NAZEV;ORP_KOD\r\n",
         u"Soubor: %1 obsahuje pouze jeden záznam, jsou nutné minimálně dva !"_s},
        {"no line", "", u"Soubor: %1 neobsahuje žádné záznamy !"_s},
        {"empty first line", "\n1;Praha;2\n2;Brno;3\n", u"Soubor: %1 nemá v prvním záznamu žádný text !"_s},
        {"trailing separator", "KOD;NAZEV;ORP_KOD;\n1;Praha;2\n",
         u"Soubor: %1 nemá očekávanou strukturu !\n\nNalezeno:\nKOD;NAZEV;ORP_KOD;\n\nOčekáváno:\nKOD;NAZEV;ORP_KOD"_s},
        {"trailing blank", "KOD;NAZEV;ORP_KOD \n1;Praha;2\n",
         u"Soubor: %1 nemá očekávanou strukturu !\n\nNalezeno:\nKOD;NAZEV;ORP_KOD \n\nOčekáváno:\nKOD;NAZEV;ORP_KOD"_s},
        {"byte-order mark", "\xEF\xBB\xBFKOD;NAZEV;ORP_KOD\n1;Praha;2\n",
         u"Soubor: %1 nemá očekávanou strukturu !\n\nNalezeno:\n"_s + Cp1250::Decode("\xEF\xBB\xBF") +
             u"KOD;NAZEV;ORP_KOD\n\nOčekáváno:\nKOD;NAZEV;ORP_KOD"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Write(c.content);
        EXPECT_EQ(Failure([&] {
                      CountCsvRecordsMinTwo(path);
                      CheckCsvHeader(path, kHeader);
                  }),
                  c.message.isEmpty() ? QString() : c.message.arg(path));
    }
    const QString missing = m_dir.filePath(u"UI_VUSC.csv"_s);
    EXPECT_EQ(Failure([&] { CountCsvRecords(missing); }), u"Nepodařilo se nalézt soubor: "_s + missing);
}

TEST_F(RuianCsvTest, RecordsCountEveryLineThatIsNotEmpty)
{
    struct Case
    {
        const char* what;
        QByteArray content;
        long count;
    };
    // The line holding one blank counts, giving 2. In the second case "\n" and "\r\n" both leave
    // an empty line, which does not count, and the last line counts without a line end, giving 3.
    const Case cases[] = {
        {"blank data line", "KOD;NAZEV;ORP_KOD\n \n", 2},
        {"empty lines between", "KOD;NAZEV;ORP_KOD\n\n1;a;2\r\n\r\n2;b;3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CountCsvRecords(Write(c.content)), c.count);
    }
}

// Remembers what the import showed and cancels at the step asked for.
class CRecordingProgress : public CZyrProgressCallback
{
public:
    explicit CRecordingProgress(int cancelAt = 0) : m_nCancelAt(cancelAt) {}
    void SetRange(int, int upper) override { m_texts << u"range "_s + QString::number(upper); }
    void SetStep(int) override {}
    int SetPos(int) override { return 0; }
    int StepIt() override { return 0; }
    void SetText(const QString& text) override { m_texts << text; }
    // Counts its calls from 1, so a cancelAt of 2 answers true at the second step and 0 at none.
    bool TakeCancel() override { return ++m_nSteps == m_nCancelAt; }
    void SetCancelShown(bool) override {}

    QStringList m_texts;

private:
    int m_nCancelAt;
    int m_nSteps = 0;
};

TEST_F(RuianCsvTest, AFileIsReadLineByLineWithItsProgressAndStopsAtAShortLine)
{
    struct Case
    {
        const char* what;
        QByteArray content;
        int cancelAt;
        QStringList taken;
        // The text of a line is set before its checks, so a faulty line is shown but not taken.
        QStringList shown;
        QString message; // %1 the path
    };
    const Case cases[] = {
        {"empty lines skipped but counted",
         "KOD;NAZEV;ORP_KOD\r\n1;\xC8\x65sk\xE1;2\r\n\r\n3;\"a;b\";4\r\n",
         0,
         {u"2:1|Česká|2"_s, u"4:3|a;b|4"_s},
         {u"P "_s, u"range 2"_s, u"P (1/2)"_s, u"P (3/2)"_s},
         {}},
        {"short last line",
         "KOD;NAZEV;ORP_KOD\n1;a;2\n2;b\n",
         0,
         {u"2:1|a|2"_s},
         {u"P "_s, u"range 2"_s, u"P (1/2)"_s, u"P (2/2)"_s},
         u"Soubor: %1 obsahuje na řádku 3 méně položek, než je nutné !"_s},
        {"last line cut after enough fields",
         "KOD;NAZEV;ORP_KOD\n1;a;2\n2;b;3",
         0,
         {u"2:1|a|2"_s},
         {u"P "_s, u"range 2"_s, u"P (1/2)"_s, u"P (2/2)"_s},
         u"Soubor: %1 obsahuje na řádku 3 neukončený poslední záznam, soubor je zkrácený !"_s},
        {"a \";\" inside a value: more fields than the header",
         "KOD;NAZEV;ORP_KOD\n1;Hlavn\xED; 1;2\n",
         0,
         {},
         {u"P "_s, u"range 1"_s, u"P (1/1)"_s},
         u"Soubor: %1 obsahuje na řádku 2 více položek, než má hlavička souboru !"_s},
        {"a NUL byte in a value",
         QByteArray("KOD;NAZEV;ORP_KOD\n1;a;2\n2;Brno - Br\0no;3\n", 41),
         0,
         {u"2:1|a|2"_s},
         {u"P "_s, u"range 2"_s, u"P (1/2)"_s, u"P (2/2)"_s},
         u"Soubor: %1 obsahuje na řádku 3 řídicí znak (kód 0) v hodnotě 'Brno - Br?no' !"_s},
        {"a control character in a value",
         "KOD;NAZEV;ORP_KOD\n1;a\x1b[0m;2\n",
         0,
         {},
         {u"P "_s, u"range 1"_s, u"P (1/1)"_s},
         u"Soubor: %1 obsahuje na řádku 2 řídicí znak (kód 27) v hodnotě 'a?[0m' !"_s},
        {"cancelled at the second step",
         "KOD;NAZEV;ORP_KOD\n1;a;2\n2;b;3\n3;c;4\n",
         2,
         {u"2:1|a|2"_s, u"3:2|b|3"_s},
         {u"P "_s, u"range 3"_s, u"P (1/3)"_s, u"P (2/3)"_s},
         u"Předčasné ukončení uživatelem !"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = Write(c.content);
        CRecordingProgress window(c.cancelAt);
        CRuianProgress progress(&window);
        QStringList taken;
        const QString failure = Failure([&] {
            // stepText and mayBeEmpty keep their defaults, so the texts end like "(1/2)" and a
            // data line is required. The 3 required fields equal the header's three, so one fewer
            // and one more both fail.
            ReadRuianFile(Folder(), {u"UI_POU.csv"_s, kHeader, 3, u"P "_s}, progress,
                          [&](const QStringList& fields, long line) {
                              taken << QString::number(line) + u':' + fields.join(u'|');
                          });
        });
        EXPECT_EQ(failure, QString(c.message).replace(u"%1"_s, path));
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(window.m_texts.join(u',').toStdString(), c.shown.join(u',').toStdString());
    }
}

TEST_F(RuianCsvTest, ALongTextNamesItsFileLineAndSize)
{
    // One character more than the size fails; the 255 below are the longest text that passes. The
    // path only goes into the message, so no such file is needed.
    const QString text(256, u'x');
    EXPECT_EQ(Failure([&] { CheckCsvTextSize(u"/d/a.csv"_s, 4, text, 255); }),
              u"Soubor: /d/a.csv obsahuje na řádku 4 hodnotu '"_s + text + u"' delší než 255 znaků !"_s);
    EXPECT_EQ(Failure([&] { CheckCsvTextSize(u"/d/a.csv"_s, 4, text.left(255), 255); }), QString());
}

TEST(RuianFolderTest, FoldersEndAndStartWithOneSeparator)
{
    struct Case
    {
        QString folder;
        QString normal;
        QString withFile;
    };
    const Case cases[] = {
        {u"/data/ruian"_s, u"/data/ruian/"_s, u"/data/ruian/UI_OBEC.csv"_s},
        {u"/data/ruian/"_s, u"/data/ruian/"_s, u"/data/ruian/UI_OBEC.csv"_s},
        {u"data"_s, u"/data/"_s, u"data/UI_OBEC.csv"_s},
        {u"X"_s, u"/X/"_s, u"X/UI_OBEC.csv"_s},
        {u"/"_s, u"/"_s, u"/UI_OBEC.csv"_s},
        {QString(), QString(), u"UI_OBEC.csv"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        EXPECT_EQ(RuianFolder(c.folder), c.normal);
        // RuianPath gets the folder as typed, not the text from RuianFolder, so "data" gives the
        // relative "data/UI_OBEC.csv" and an empty folder the bare name.
        EXPECT_EQ(RuianPath(c.folder, u"UI_OBEC.csv"_s), c.withFile);
    }
}

TEST(RuianCodeChainTest, AMunicipalityLeadsToItsOrpNameOrToNothingAtTheFirstMissingCode)
{
    SRuianCodeChain chain;
    chain.municipalityPou = {{u"500011"_s, u"1"_s}, {u"500012"_s, u"9"_s}, {u"500013"_s, u"2"_s}};
    chain.pouOrp = {{u"1"_s, u"10"_s}, {u"2"_s, u"20"_s}};
    chain.orpName = {{u"10"_s, u"Kolín"_s}};
    struct Case
    {
        QString municipality;
        QString orp;
    };
    // 500011 goes over 1 and 10 to Kolín. 500012 stops at POU 9, which has no ORP, and 500013 at
    // ORP 20, which has no name. The last case asks for a POU code, which is no municipality key.
    const Case cases[] = {
        {u"500011"_s, u"Kolín"_s}, {u"500012"_s, QString()}, {u"500013"_s, QString()}, {u"1"_s, QString()}};
    for (const Case& c : cases)
        EXPECT_EQ(chain.OrpNameOfMunicipality(c.municipality), c.orp) << c.municipality.toStdString();
}

} // namespace ZYR_UNITY_ID
} // namespace
