#include "setup/ZyrSetExtraction.h"

#include "setup/ZyrSetException.h"
#include "setup/ZyrSetFileRules.h"
#include "setup/testkit/ZyrSetCabinetWriter.h"
#include "setup/testkit/ZyrSetRecordedProgress.h"
#include "setup/testkit/ZyrSetScriptedPrompt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Bytes that differ from place to place, so that a block put in the wrong place shows.
QByteArray Pattern(char tag, qsizetype size)
{
    QByteArray bytes(size, '\0');
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(tag + i * 7 + i / 251);
    return bytes;
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below the folder, relative to it.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A medium folder with the cabinets and an empty target folder beside it.
class ZyrSetExtractionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        m_strMedium = m_root.path() + u"/medium/"_s;
        m_strTarget = m_root.path() + u"/target/"_s;
        ASSERT_TRUE(QDir().mkpath(m_strMedium));
        ASSERT_TRUE(QDir().mkpath(m_strTarget));
    }

    // Extracts the medium's chain into the target; the message of the exception that ends it.
    std::optional<QString> Extract()
    {
        CZyrSetFileRules rules(m_prompt);
        CZyrSetExtraction extraction(m_prompt, m_progress, rules, m_strMedium, m_strTarget,
                                     m_strTarget + u"_zyrTmp/"_s);
        try {
            extraction.ExtractAll();
        } catch (const CZyrSetException& e) {
            return e.GetMessage();
        }
        m_bArchiveSeen = extraction.IsArchiveSeen();
        return std::nullopt;
    }

    QTemporaryDir m_root;
    QString m_strMedium;
    QString m_strTarget;
    CZyrSetScriptedPrompt m_prompt;
    CZyrSetRecordedProgress m_progress;
    bool m_bArchiveSeen = false;
};

const QByteArray kProgram = "\x7f"
                            "ELF" +
                            Pattern('p', 3000);
const QByteArray kBig = Pattern('b', 9000);

CZyrSetCabinetWriter ThreeCabinets()
{
    CZyrSetCabinetWriter writer;
    writer.Add({"APL\\QelZyr", kProgram});
    // From 3004 to 12004: across the cut at 7000.
    writer.Add({"APL\\big.bin", kBig});
    writer.Add({"MAPY\\SJTSK\\cr.map", Pattern('m', 1500), QDateTime(QDate(2025, 12, 24), QTime(8, 0, 2))});
    writer.Add({"ODBCADM\\odbcinst.ini", "[QelZyr SQLite]\nDriver=libzyrsqlite.so\n"});
    writer.Add({"plain.txt", "#!/bin/sh\necho plain\n", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 6)), 0x21});
    writer.Add({"ARCHIV\\QelZyr", Pattern('a', 2600)});
    return writer;
}

TEST_F(ZyrSetExtractionTest, AThreeCabinetChainExtractsWholeWithTheEntriesTimesAndRights)
{
    ASSERT_EQ(ThreeCabinets().Write(m_strMedium, u"QelZyr"_s, 7000),
              QStringList({u"QelZyr1.cab"_s, u"QelZyr2.cab"_s, u"QelZyr3.cab"_s}));
    EXPECT_EQ(Extract(), std::nullopt) << m_prompt.m_asked.join(u'|').toStdString();
    EXPECT_EQ(FilesBelow(m_strTarget), QStringList({u"ARCHIV/QelZyr"_s, u"MAPY/SJTSK/cr.map"_s, u"QelZyr"_s,
                                                    u"big.bin"_s, u"odbc/odbcinst.ini"_s, u"plain.txt"_s}));
    EXPECT_EQ(Read(m_strTarget + u"QelZyr"_s), kProgram);
    EXPECT_EQ(Read(m_strTarget + u"big.bin"_s), kBig);
    EXPECT_EQ(Read(m_strTarget + u"MAPY/SJTSK/cr.map"_s), Pattern('m', 1500));
    EXPECT_EQ(Read(m_strTarget + u"ARCHIV/QelZyr"_s), Pattern('a', 2600));
    EXPECT_FALSE(QFileInfo::exists(m_strTarget + u"_zyrTmp"_s));
    EXPECT_TRUE(m_bArchiveSeen);
    const struct
    {
        const char* file;
        QDateTime time;
        bool executable;
        bool writable;
    } files[] = {
        {"QelZyr", QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30)), true, true},
        {"big.bin", QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30)), false, true},
        {"MAPY/SJTSK/cr.map", QDateTime(QDate(2025, 12, 24), QTime(8, 0, 2)), false, true},
        {"plain.txt", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 6)), true, false},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const QFileInfo info(m_strTarget + QString::fromUtf8(f.file));
        EXPECT_EQ(info.lastModified(), f.time);
        EXPECT_EQ(info.isExecutable(), f.executable);
        EXPECT_EQ(bool(info.permissions() & QFileDevice::WriteOwner), f.writable);
    }
    // Two steps a file, and the bar ends with the last one.
    QStringList bar{u"range 0..12"_s};
    for (int i = 0; i < 12; ++i)
        bar << u"step it"_s;
    EXPECT_EQ(m_progress.Bar(), bar);
    EXPECT_TRUE(m_progress.m_steps.contains(u"status Kopíruji do:    "_s + m_strTarget + u"QelZyr"_s));
    EXPECT_TRUE(m_progress.m_steps.contains(u"status Kopíruji do:    "_s + m_strTarget + u"MAPY/SJTSK/cr.map"_s));
    EXPECT_TRUE(m_prompt.m_asked.isEmpty());
}

TEST_F(ZyrSetExtractionTest, TheWritersChainIsReadTheSameByAnIndependentReader)
{
    ASSERT_EQ(ThreeCabinets().Write(m_strMedium, u"QelZyr"_s, 7000).size(), 3);
    const QString out = m_root.path() + u"/out"_s;
    QProcess reader;
    reader.setWorkingDirectory(m_strMedium);
    reader.start(u"cabextract"_s, {u"-q"_s, u"-d"_s, out, u"QelZyr1.cab"_s});
    ASSERT_TRUE(reader.waitForFinished()) << "cabextract from scripts/install-deps.sh";
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    EXPECT_EQ(Read(out + u"/APL/big.bin"_s), kBig);
    EXPECT_EQ(Read(out + u"/ARCHIV/QelZyr"_s), Pattern('a', 2600));
}

TEST_F(ZyrSetExtractionTest, ACabinetMissingAtTheCountIsAskedForWhenItsFileIsReached)
{
    const QString later = m_root.path() + u"/later/"_s;
    ASSERT_TRUE(QDir().mkpath(later));
    ASSERT_EQ(ThreeCabinets().Write(m_strMedium, u"QelZyr"_s, 7000).size(), 3);
    ASSERT_TRUE(QFile::rename(m_strMedium + u"QelZyr2.cab"_s, later + u"QelZyr2.cab"_s));
    const QString prompt = u"Vložte jinou disketu? Vložte do floppy mechaniky disketu s označením DISK2 !"_s;
    const struct
    {
        const char* name;
        std::deque<bool> answers;
        bool insert;
        std::optional<QString> error;
        QStringList asked;
        QStringList boxes;
    } cases[] = {
        {"OK before inserting asks again, OK after it goes on", {true, true}, true, std::nullopt, {prompt, prompt}, {}},
        {"Cancel ends the installation",
         {false},
         false,
         QString(),
         {prompt},
         {u"Chyba instalačního programu: Předčasné ukončení !"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(m_strTarget).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_strTarget));
        m_prompt = CZyrSetScriptedPrompt();
        m_progress = CZyrSetRecordedProgress();
        m_prompt.m_answers = c.answers;
        int asks = 0;
        m_prompt.m_onAsk = [&](const QString&) {
            if (++asks == 2 && c.insert)
                QFile::copy(later + u"QelZyr2.cab"_s, m_strMedium + u"QelZyr2.cab"_s);
        };
        EXPECT_EQ(Extract(), c.error);
        QStringList asked, boxes;
        for (const QString& a : m_prompt.m_asked)
            (a.contains(u"? "_s) ? asked : boxes) << a;
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(boxes, c.boxes);
        // Counted only to the first cabinet's files, then per cabinet: two steps before each join
        // of a cabinet, and the bar restarted for its own files and two.
        QStringList bar{u"range 0..4"_s, u"step it"_s, u"step it"_s};
        if (c.insert) {
            bar << u"pos 0"_s << u"range 0..10"_s;
            for (int i = 0; i < 6; ++i)
                bar << u"step it"_s;
            bar << u"pos 0"_s << u"range 0..2"_s;
            for (int i = 0; i < 8; ++i)
                bar << u"step it"_s;
            EXPECT_EQ(Read(m_strTarget + u"big.bin"_s), kBig);
            EXPECT_EQ(Read(m_strTarget + u"ARCHIV/QelZyr"_s), Pattern('a', 2600));
        } else {
            EXPECT_FALSE(QFileInfo::exists(m_strTarget + u"QelZyr"_s));
            EXPECT_FALSE(QFileInfo::exists(m_strTarget + u"_zyrTmp/QelZyr"_s));
        }
        EXPECT_EQ(m_progress.Bar(), bar);
        QFile::remove(m_strMedium + u"QelZyr2.cab"_s);
    }
}

TEST_F(ZyrSetExtractionTest, ABadMediumOrEntryEndsTheExtractionWithNothingOutsideTheTarget)
{
    const QString first = m_strMedium + u"QelZyr1.cab"_s;
    const auto oneEntry = [&](const QByteArray& name) {
        CZyrSetCabinetWriter writer;
        writer.Add({"APL\\QelZyr", kProgram});
        writer.Add({name, "escaped"});
        return !writer.Write(m_strMedium, u"QelZyr"_s, 1 << 20).isEmpty();
    };
    const struct
    {
        const char* name;
        std::function<bool()> arrange;
        std::deque<bool> answers;
        std::optional<QString> error;
        QStringList asked;
        // Every file below the test's folder afterwards.
        QStringList files;
    } cases[] = {
        {"a text file as the first cabinet",
         [&] {
             QFile file(first);
             return file.open(QIODevice::WriteOnly) && file.write("not a cabinet\n") > 0;
         },
         {},
         u"Soubor '"_s + first + u"' není CAB !"_s,
         {},
         {u"medium/QelZyr1.cab"_s}},
        {"no first cabinet, Cancel",
         [] { return true; },
         {false},
         u"Předčasné ukončení !"_s,
         {u"Nelze najít soubor? Nepodařilo se najít soubor "_s + first + u" !"_s},
         {}},
        {"a parent folder in the entry",
         [&] { return oneEntry("APL\\..\\x"); },
         {},
         QString(),
         {u"Chyba instalačního programu: Chyba zápisu do cílového souboru !"_s},
         {u"medium/QelZyr1.cab"_s, u"target/QelZyr"_s}},
        {"a subfolder in the entry",
         [&] { return oneEntry("APL\\sub\\x"); },
         {},
         QString(),
         {u"Chyba instalačního programu: Chyba zápisu do cílového souboru !"_s},
         {u"medium/QelZyr1.cab"_s, u"target/QelZyr"_s}},
        {"a rooted entry",
         [&] { return oneEntry("/tmp/x"); },
         {},
         QString(),
         {u"Chyba instalačního programu: Chyba zápisu do cílového souboru !"_s},
         {u"medium/QelZyr1.cab"_s, u"target/QelZyr"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(first);
        m_prompt = CZyrSetScriptedPrompt();
        m_prompt.m_answers = c.answers;
        ASSERT_TRUE(c.arrange());
        EXPECT_EQ(Extract(), c.error);
        EXPECT_EQ(m_prompt.m_asked, c.asked);
        EXPECT_EQ(FilesBelow(m_root.path()), c.files);
        QFile::remove(m_strTarget + u"QelZyr"_s);
    }
}

TEST_F(ZyrSetExtractionTest, StornoBetweenFilesEndsAtTheNextStepAndDeletesTheTemporaryFile)
{
    CZyrSetCabinetWriter writer;
    writer.Add({"APL\\QelZyr", kProgram});
    writer.Add({"APL\\libzyr.so", Pattern('l', 100)});
    ASSERT_FALSE(writer.Write(m_strMedium, u"QelZyr"_s, 1 << 20).isEmpty());
    // The third check is the first of the second file.
    m_progress.m_nCancelAt = 3;
    EXPECT_EQ(Extract(), QString());
    EXPECT_EQ(m_prompt.m_asked, QStringList{u"Chyba instalačního programu: Předčasné ukončení !"_s});
    EXPECT_EQ(FilesBelow(m_strTarget), QStringList{u"QelZyr"_s});
}

} // namespace ZYR_UNITY_ID
} // namespace
