/*
 * Writes chains of cabinets into a temporary medium folder, runs the extraction over them and
 * compares the files, questions and progress steps that result. The fixture's Extract() joins the
 * placement, the file rules and the extraction as one run and ends it with Commit or, after a
 * CZyrSetException, with Rollback. The prompt and the progress are recorders shared by the whole
 * fixture, so a test that runs several cases has to replace the ones it reads before each case.
 * Two tests need outside programs, cabextract and gcab, to compare the cabinet format with other
 * implementations.
 */
#include "setup/ZyrSetExtraction.h"

#include "setup/ZyrSetException.h"
#include "setup/ZyrSetFileRules.h"
#include "setup/ZyrSetPlacement.h"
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
    // The factor 7 alone would repeat every 256 bytes and make blocks of 4096 look alike. The term
    // i / 251 shifts them: the byte at 4096 is tag + 16, not tag again.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(tag + i * 7 + i / 251);
    return bytes;
}

QByteArray Read(const QString& path)
{
    // A file that can't be opened gives a marker instead of empty bytes, so a missing file never
    // passes for an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every file below the folder, relative to it.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    // Hidden files count too, so leftovers with a leading dot would show. Folders are not listed:
    // an empty one has to be looked for separately.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order. Sorting goes by character code, so capitals come first:
    // MAPY/SJTSK/cr.map stands before big.bin.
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
        // Both folder paths keep their trailing slash, because file names are appended to them
        // with a plain +.
        m_strMedium = m_root.path() + u"/medium/"_s;
        m_strTarget = m_root.path() + u"/target/"_s;
        ASSERT_TRUE(QDir().mkpath(m_strMedium));
        ASSERT_TRUE(QDir().mkpath(m_strTarget));
    }

    // Extracts the medium's chain into the target; the message of the exception that ends it, after
    // which the run takes back what it placed.
    std::optional<QString> Extract()
    {
        // Made first, since the rules and the extraction both work through it. Its temp folder is
        // the same one that the extraction gets below.
        CZyrSetPlacement placement;
        placement.SetTempFolder(m_strTarget + u"_zyrTmp/"_s);
        CZyrSetFileRules rules(m_prompt, placement);
        CZyrSetExtraction extraction(m_prompt, m_progress, rules, placement, m_strMedium, m_strTarget,
                                     m_strTarget + u"_zyrTmp/"_s);
        try {
            extraction.ExtractAll();
        } catch (const CZyrSetException& e) {
            placement.Rollback();
            // An empty message is still a failure: the reason was then already shown in a box and
            // stands in m_prompt. A message with text has not been shown yet. Success is nullopt,
            // so compare with QString() or nullopt deliberately.
            return e.GetMessage();
        }
        placement.Commit();
        // Set after a successful run alone; a failed one leaves the earlier value.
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

// The literal is split because a hex escape takes in all hex digits that follow, and the E of ELF
// is one. With its 4 leading bytes the program is 3004 bytes long. It comes out executable, while
// big.bin under the same prefix does not.
const QByteArray kProgram = "\x7f"
                            "ELF" +
                            Pattern('p', 3000);
// Longer than the 7000 bytes that a cabinet of the chain holds, so it has to span two.
const QByteArray kBig = Pattern('b', 9000);

CZyrSetCabinetWriter ThreeCabinets()
{
    // Laid end to end, the six entries take 16164 bytes, which cuts at 7000 and 14000 divide into
    // three cabinets. big.bin crosses the first cut, and the archive copy, from 13564 to 16164,
    // crosses the second. Changing a size here moves these borders and with them the progress
    // ranges and damage cases below.
    CZyrSetCabinetWriter writer;
    writer.Add({"APL\\QelZyr", kProgram});
    // From 3004 to 12004: across the cut at 7000.
    writer.Add({"APL\\big.bin", kBig});
    // Cabinets store times in steps of two seconds, so the seconds used here are even; an odd
    // value would not come back the same.
    writer.Add({"MAPY\\SJTSK\\cr.map", Pattern('m', 1500), QDateTime(QDate(2025, 12, 24), QTime(8, 0, 2))});
    writer.Add({"ODBCADM\\odbcinst.ini", "[QelZyr SQLite]\nDriver=libzyrsqlite.so\n"});
    // Has no prefix and so goes straight to the target. It comes out executable, and its
    // attributes 0x21 leave it without the owner's write right.
    writer.Add({"plain.txt", "#!/bin/sh\necho plain\n", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 6)), 0x21});
    writer.Add({"ARCHIV\\QelZyr", Pattern('a', 2600)});
    return writer;
}

TEST_F(ZyrSetExtractionTest, AThreeCabinetChainExtractsWholeWithTheEntriesTimesAndRights)
{
    ASSERT_EQ(ThreeCabinets().Write(m_strMedium, u"QelZyr"_s, 7000),
              QStringList({u"QelZyr1.cab"_s, u"QelZyr2.cab"_s, u"QelZyr3.cab"_s}));
    // On a failure the output lists what the prompt was asked, which usually holds the reason.
    EXPECT_EQ(Extract(), std::nullopt) << m_prompt.m_asked.join(u'|').toStdString();
    EXPECT_EQ(FilesBelow(m_strTarget), QStringList({u"ARCHIV/QelZyr"_s, u"MAPY/SJTSK/cr.map"_s, u"QelZyr"_s,
                                                    u"big.bin"_s, u"odbc/odbcinst.ini"_s, u"plain.txt"_s}));
    EXPECT_EQ(Read(m_strTarget + u"QelZyr"_s), kProgram);
    EXPECT_EQ(Read(m_strTarget + u"big.bin"_s), kBig);
    EXPECT_EQ(Read(m_strTarget + u"MAPY/SJTSK/cr.map"_s), Pattern('m', 1500));
    EXPECT_EQ(Read(m_strTarget + u"ARCHIV/QelZyr"_s), Pattern('a', 2600));
    // Commit has to leave no temp folder behind, not even an empty one, which FilesBelow would
    // miss.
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
        // Reads the permission bit itself: isWritable() asks about the current user, and for root
        // it would be true whatever the bit says.
        EXPECT_EQ(bool(info.permissions() & QFileDevice::WriteOwner), f.writable);
    }
    // Two steps a file, and the bar ends with the last one.
    QStringList bar{u"range 0..12"_s};
    // Six files with two steps each make the 12. big.bin and the archive copy count once, although
    // each is spread over two cabinets.
    for (int i = 0; i < 12; ++i)
        bar << u"step it"_s;
    EXPECT_EQ(m_progress.Bar(), bar);
    EXPECT_TRUE(m_progress.m_steps.contains(u"status Kopíruji do:    "_s + m_strTarget + u"QelZyr"_s));
    EXPECT_TRUE(m_progress.m_steps.contains(u"status Kopíruji do:    "_s + m_strTarget + u"MAPY/SJTSK/cr.map"_s));
    EXPECT_TRUE(m_prompt.m_asked.isEmpty());
}

TEST_F(ZyrSetExtractionTest, ANameIsReadInTheCodePageOfTheCabinetsUnlessItIsMarkedUtf8)
{
    CZyrSetCabinetWriter writer;
    // The bytes E8, E1 and 9E are č, á and ž in Windows-1250. Read as UTF-8 or Latin-1 they would
    // give another file name, and the Read below would find nothing.
    writer.Add({"APL\\Mapa \xE8\xE1st \x9Eup.txt", "Windows-1250"});
    // The bytes C5 A1 are š in UTF-8, and the attribute bit 0x80 marks the name as such. The time
    // is the default one, written out because the attributes come after it.
    writer.Add({"APL\\Plán \xC5\xA1koly.txt", "UTF-8", QDateTime(QDate(2026, 3, 1), QTime(10, 20, 30)), 0x20 | 0x80});
    // A limit of 1 << 20 bytes is far above the content, so the result is a single cabinet.
    ASSERT_FALSE(writer.Write(m_strMedium, u"QelZyr"_s, 1 << 20).isEmpty());
    EXPECT_EQ(Extract(), std::nullopt) << m_prompt.m_asked.join(u'|').toStdString();
    EXPECT_EQ(Read(m_strTarget + u"Mapa část žup.txt"_s), "Windows-1250");
    EXPECT_EQ(Read(m_strTarget + u"Plán školy.txt"_s), "UTF-8");
}

// The other tests read what the test writer wrote, so a mistake shared by the writer and the
// extraction would go unseen there. cabextract knows nothing of either.
TEST_F(ZyrSetExtractionTest, TheWritersChainIsReadTheSameByAnIndependentReader)
{
    ASSERT_EQ(ThreeCabinets().Write(m_strMedium, u"QelZyr"_s, 7000).size(), 3);
    const QString out = m_root.path() + u"/out"_s;
    QProcess reader;
    reader.setWorkingDirectory(m_strMedium);
    // Given the first cabinet alone, it finds the others by the names stored in the chain. The two
    // files compared afterwards are the ones that cross a cut.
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
    // The middle cabinet is moved, not deleted, so that the hook below can put it back while a
    // question is open.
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
        // The case before may have installed files, and those would bring the rules for existing
        // files into play.
        QDir(m_strTarget).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_strTarget));
        // A new prompt also drops the last case's m_onAsk, which refers to locals of that round of
        // the loop. The hook must therefore be set after this line.
        m_prompt = CZyrSetScriptedPrompt();
        m_progress = CZyrSetRecordedProgress();
        m_prompt.m_answers = c.answers;
        int asks = 0;
        m_prompt.m_onAsk = [&](const QString&) {
            // The copy is made during the second question. The first OK still finds no cabinet,
            // which leads to that second question; the second OK finds it.
            if (++asks == 2 && c.insert)
                QFile::copy(later + u"QelZyr2.cab"_s, m_strMedium + u"QelZyr2.cab"_s);
        };
        EXPECT_EQ(Extract(), c.error);
        QStringList asked, boxes;
        // The recorder writes a question as "caption? text" and a plain box as "caption: text", so
        // the "? " sorts them into two lists.
        for (const QString& a : m_prompt.m_asked)
            (a.contains(u"? "_s) ? asked : boxes) << a;
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(boxes, c.boxes);
        // Counted only to the first cabinet's files, then per cabinet: two steps before each join
        // of a cabinet, and the bar restarted for its own files and two. The check of the chain
        // before the extraction asks for the cabinet.
        QStringList bar{u"range 0..4"_s};
        // The steps add up to 2 + 6 + 8 = 16: twelve for six files and two for each of the two
        // joins. The range 0..10 is the four entries that begin in the second cabinet, 8 steps,
        // and two more; in the third none begins, which leaves 0..2.
        if (c.insert) {
            bar << u"step it"_s << u"step it"_s << u"pos 0"_s << u"range 0..10"_s;
            for (int i = 0; i < 6; ++i)
                bar << u"step it"_s;
            bar << u"pos 0"_s << u"range 0..2"_s;
            for (int i = 0; i < 8; ++i)
                bar << u"step it"_s;
            EXPECT_EQ(Read(m_strTarget + u"big.bin"_s), kBig);
            EXPECT_EQ(Read(m_strTarget + u"ARCHIV/QelZyr"_s), Pattern('a', 2600));
        } else {
            // The first entry lies whole in the cabinet that is present, yet it must not be
            // written, neither to the target nor to the temp folder, once the chain proves
            // incomplete.
            EXPECT_FALSE(QFileInfo::exists(m_strTarget + u"QelZyr"_s));
            EXPECT_FALSE(QFileInfo::exists(m_strTarget + u"_zyrTmp/QelZyr"_s));
        }
        EXPECT_EQ(m_progress.Bar(), bar);
        // Takes away the copy made by the hook, so the next case starts without the middle cabinet
        // again.
        QFile::remove(m_strMedium + u"QelZyr2.cab"_s);
    }
}

TEST_F(ZyrSetExtractionTest, ABadMediumEndsTheExtractionWithNothingWritten)
{
    const QString first = m_strMedium + u"QelZyr1.cab"_s;
    const struct
    {
        const char* name;
        // Puts the medium into the state of the case and returns false if that fails. The case
        // without a cabinet has nothing to do, as the loop has just removed the file.
        std::function<bool()> arrange;
        std::deque<bool> answers;
        // With text, the exception itself carries the reason. Empty means that the reason was
        // shown in a box, and then it stands in the asked list.
        QString error;
        QStringList asked;
    } cases[] = {
        {"a text file as the first cabinet",
         [&] {
             QFile file(first);
             return file.open(QIODevice::WriteOnly) && file.write("not a cabinet\n") > 0;
         },
         {},
         u"Soubor '"_s + first + u"' není CAB !"_s,
         {}},
        {"no first cabinet, Cancel",
         [] { return true; },
         {false},
         u"Předčasné ukončení !"_s,
         {u"Nelze najít soubor? Nepodařilo se najít soubor "_s + first + u" !"_s}},
        // Found by the fuzz target: read as its own next cabinet, it was joined to itself for ever.
        {"a first cabinet that names itself as the next",
         [&] {
             QFile file(first);
             return file.open(QIODevice::WriteOnly) &&
                    file.write(
                        QByteArray::fromBase64("TVNDRgAAAAANAgAAAQAAAD4AAAAAAAAAAwEBAAIAAgBwIwAAUWVsWnlyMS5jYWIARElTSzI"
                                               "AdQAAAAEAAADIAAAAAAAAAP//"
                                               "YVyPUiBAQVBMXFFlbFp5cgBYAgAAyAAAAP7/"
                                               "YVyPUiAAQVBMXGIBAAAAaWcuYmlCQkJCQkJCQkJCQkJCQkJCQkJCYmJiYmJiYg==")) > 0;
         },
         {},
         u""_s,
         {u"Chyba instalačního programu: Cabinet je poškozen !\n\nCabinet: "_s + first}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(first);
        m_prompt = CZyrSetScriptedPrompt();
        m_prompt.m_answers = c.answers;
        ASSERT_TRUE(c.arrange());
        EXPECT_EQ(Extract(), c.error);
        EXPECT_EQ(m_prompt.m_asked, c.asked);
        EXPECT_EQ(FilesBelow(m_strTarget), QStringList());
    }
}

// Each case damages the medium written from the entries; the refusal names the first entry whose data the check
// reads into the damage. The installation there before stays as it was.
TEST_F(ZyrSetExtractionTest, ADamagedCabinetOrAnUnsafeNameIsRefusedBeforeAnythingIsReplaced)
{
    const QByteArray oldProgram = "\x7f"
                                  "ELF old program";
    const auto cabinet = [&](int n) { return m_strMedium + u"QelZyr%1.cab"_s.arg(n); };
    // Shortens cabinet n to the length that the function works out from its undamaged bytes. A
    // cabinet that can't be opened gives false, which the ASSERT on damage() reports.
    const auto cutTo = [&](int n, const std::function<qsizetype(const QByteArray&)>& size) {
        QFile file(cabinet(n));
        if (!file.open(QIODevice::ReadWrite))
            return false;
        const QByteArray bytes = file.readAll();
        return file.resize(size(bytes));
    };
    // The stored cabinet's data begins with the program's: its blocks of 4096 bytes follow, each after a header of 8.
    const auto block = [](const QByteArray& bytes, int n) { return bytes.indexOf(kProgram) + n * (4096 + 8); };
    const QString damaged = u"Chyba instalačního programu: Cabinet je poškozen !\n\nSoubor v cabinetu: "_s;
    const struct
    {
        const char* name;
        // Added after the six good entries, so a refusal with nothing replaced shows that the
        // names are checked ahead of the first placement.
        std::vector<QByteArray> extraNames;
        // 1 << 20 keeps the content in one cabinet, and 7000 gives the chain of three. In the
        // single cabinet the last block starts at 12288. big.bin ends before that, at 12004, and
        // cr.map runs on to 13504, so the loss of the last byte is first noticed at cr.map.
        qsizetype perCabinet;
        std::function<bool()> damage;
        // Damage to the header or the list of entries throws a message with text and asks nothing.
        // Damage to the data, or a bad name, shows a box and throws an empty message.
        std::optional<QString> error;
        QStringList asked;
    } cases[] = {
        {"cut in the header",
         {},
         1 << 20,
         [&] { return cutTo(1, [](const QByteArray&) { return 20; }); },
         u"Soubor '"_s + cabinet(1) + u"' není CAB !"_s,
         {}},
        {"cut in the list of entries",
         {},
         1 << 20,
         [&] { return cutTo(1, [](const QByteArray& bytes) { return bytes.indexOf("APL\\big.bin"); }); },
         u"Soubor '"_s + cabinet(1) + u"' není CAB !"_s,
         {}},
        {"cut in the first block",
         {},
         1 << 20,
         [&] { return cutTo(1, [&](const QByteArray& bytes) { return block(bytes, 0) + 100; }); },
         QString(),
         {damaged + u"APL\\QelZyr"_s}},
        {"cut in the second block",
         {},
         1 << 20,
         [&] { return cutTo(1, [&](const QByteArray& bytes) { return block(bytes, 1) + 100; }); },
         QString(),
         {damaged + u"APL\\big.bin"_s}},
        {"the last byte cut, in the block the map ends in",
         {},
         1 << 20,
         [&] { return cutTo(1, [](const QByteArray& bytes) { return bytes.size() - 1; }); },
         QString(),
         {damaged + u"MAPY\\SJTSK\\cr.map"_s}},
        {"the middle cabinet of three cut in the spanning entry",
         {},
         7000,
         [&] { return cutTo(2, [](const QByteArray& bytes) { return bytes.size() / 2; }); },
         QString(),
         {damaged + u"APL\\big.bin"_s}},
        {"a parent folder after good entries",
         {"APL\\..\\x"},
         1 << 20,
         [] { return true; },
         QString(),
         {damaged + u"APL\\..\\x"_s}},
        {"a subfolder after good entries",
         {"APL\\sub\\x"},
         1 << 20,
         [] { return true; },
         QString(),
         {damaged + u"APL\\sub\\x"_s}},
        {"a rooted name after good entries",
         {"/tmp/x"},
         1 << 20,
         [] { return true; },
         QString(),
         {damaged + u"/tmp/x"_s}},
        {"the parent itself after good entries", {".."}, 1 << 20, [] { return true; }, QString(), {damaged + u".."_s}},
        {"a map name climbing out",
         {"MAPY\\SJTSK\\..\\..\\x"},
         1 << 20,
         [] { return true; },
         QString(),
         {damaged + u"MAPY\\SJTSK\\..\\..\\x"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(m_strMedium).removeRecursively();
        QDir(m_strTarget).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_strMedium));
        ASSERT_TRUE(QDir().mkpath(m_strTarget));
        CZyrSetCabinetWriter writer = ThreeCabinets();
        for (const QByteArray& name : c.extraNames)
            writer.Add({name, "escaped"});
        ASSERT_FALSE(writer.Write(m_strMedium, u"QelZyr"_s, c.perCabinet).isEmpty());
        ASSERT_TRUE(c.damage());
        {
            // The inner block closes the file, and so writes it out, before the extraction looks
            // at it.
            QFile old(m_strTarget + u"QelZyr"_s);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write(oldProgram) == oldProgram.size());
        }
        m_prompt = CZyrSetScriptedPrompt();
        EXPECT_EQ(Extract(), c.error);
        EXPECT_EQ(m_prompt.m_asked.join(u'|').toStdString(), c.asked.join(u'|').toStdString());
        EXPECT_EQ(FilesBelow(m_strTarget), QStringList{u"QelZyr"_s});
        EXPECT_EQ(Read(m_strTarget + u"QelZyr"_s), oldProgram);
        // FilesBelow sees files alone; this also catches an empty folder left behind, such as
        // _zyrTmp or odbc.
        EXPECT_EQ(QDir(m_strTarget).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{u"QelZyr"_s});
        // APL\..\x joined to the target would land here, one level above the folder that the
        // checks before this one look at.
        EXPECT_FALSE(QFileInfo::exists(m_root.path() + u"/x"_s));
    }
}

// A compressed cabinet as the release script makes it, with a byte of its data changed: its block's checksum refuses
// it before anything is written.
TEST_F(ZyrSetExtractionTest, AChangedByteOfCompressedDataIsRefusedByItsChecksum)
{
    const QString stage = m_root.path() + u"/stage/"_s;
    ASSERT_TRUE(QDir().mkpath(stage + u"APL"_s));
    // The program is stored first and big.bin second; the expected message depends on that order.
    for (const auto& [name, data] : {std::pair{u"QelZyr"_s, kProgram}, std::pair{u"big.bin"_s, kBig}}) {
        QFile file(stage + u"APL/"_s + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(data) == data.size());
    }
    QProcess gcab;
    gcab.setWorkingDirectory(stage);
    gcab.start(u"gcab"_s,
               {u"--create"_s, u"--zip"_s, m_strMedium + u"QelZyr1.cab"_s, u"APL/QelZyr"_s, u"APL/big.bin"_s});
    ASSERT_TRUE(gcab.waitForFinished()) << "gcab from scripts/install-deps.sh";
    ASSERT_EQ(gcab.exitCode(), 0) << gcab.readAllStandardError().toStdString();
    QFile cabinet(m_strMedium + u"QelZyr1.cab"_s);
    ASSERT_TRUE(cabinet.open(QIODevice::ReadWrite));
    // The data stands at the end of a cabinet, so ten bytes before the end is inside it. Both
    // files, 12004 bytes together, fit in one compressed block of up to 32768. The change near the
    // end therefore spoils the block that the program needs too, and the program is the entry
    // named.
    const qsizetype at = cabinet.size() - 10;
    ASSERT_TRUE(cabinet.seek(at));
    // XOR with a value other than zero is sure to change the byte, whatever it was.
    const char changed = char(cabinet.read(1).at(0) ^ 0x5a);
    // Reading moved the position on by one, so it has to be set back before the write.
    ASSERT_TRUE(cabinet.seek(at) && cabinet.write(&changed, 1) == 1);
    cabinet.close();
    EXPECT_EQ(Extract(), QString());
    EXPECT_EQ(m_prompt.m_asked.join(u'|').toStdString(),
              "Chyba instalačního programu: Cabinet je poškozen !\n\nSoubor v cabinetu: APL\\QelZyr");
    EXPECT_EQ(FilesBelow(m_strTarget), QStringList());
}

TEST_F(ZyrSetExtractionTest, StornoBetweenFilesEndsTheRunWithTheReplacedFileBack)
{
    CZyrSetCabinetWriter writer;
    writer.Add({"APL\\QelZyr", kProgram});
    writer.Add({"APL\\libzyr.so", Pattern('l', 100)});
    ASSERT_FALSE(writer.Write(m_strMedium, u"QelZyr"_s, 1 << 20).isEmpty());
    // An older program without a version record, which the newer entry replaces.
    QFile old(m_strTarget + u"QelZyr"_s);
    // The flush comes before the time is set; bytes written later from the buffer would give the
    // file the current time again.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("old") == 3 && old.flush());
    // Older than the entry's 2026 time, so the program is replaced before the cancel comes. Were
    // it kept, the old content at the end would prove nothing about the rollback.
    ASSERT_TRUE(old.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
    old.close();
    // Two checks while the chain is checked, two for the first file: the fifth is the first of the second file.
    m_progress.m_nCancelAt = 5;
    EXPECT_EQ(Extract(), QString());
    EXPECT_EQ(m_prompt.m_asked, QStringList{u"Chyba instalačního programu: Předčasné ukončení !"_s});
    EXPECT_EQ(FilesBelow(m_strTarget), QStringList{u"QelZyr"_s});
    EXPECT_EQ(Read(m_strTarget + u"QelZyr"_s), "old");
    EXPECT_FALSE(QFileInfo::exists(m_strTarget + u"_zyrTmp"_s));
}

} // namespace ZYR_UNITY_ID
} // namespace
