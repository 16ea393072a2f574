/*
 * Puts a new file into the temp folder and, where a case has one, an old file at its destination,
 * lets CZyrSetFileRules decide, and then looks at which content is there. A run gives the
 * placement its temp folder, builds the rules on it, and calls SetCategory before Apply. The rules
 * remember decisions from one file to the next, so the order of files in a case matters. They stop
 * an installation by throwing CZyrSetException; a file that is merely kept raises nothing.
 */
#include "setup/ZyrSetFileRules.h"

#include "setup/ZyrSetException.h"
#include "setup/ZyrSetPlacement.h"
#include "setup/testkit/ZyrSetScriptedPrompt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Values for the Translation line of a version record. The language question shows these two as
// Czech and English.
constexpr const char* kCzech = "0405 04e2";
constexpr const char* kEnglish = "0409 04e4";

// One side of a file: its version record, if any, and its age.
struct SSide
{
    // With nullptr, Content writes no version record at all, and the translation is then unused.
    const char* version = nullptr;
    const char* translation = kCzech;
    // Seconds before the reference time.
    int age = 0;
};

// An entry of the cabinet with the existing file of its destination, if any.
struct SFile
{
    const char* entry;
    SSide fresh;
    // With nullopt, nothing is written at the destination, which is the case of a first
    // installation.
    std::optional<SSide> existing;
};

// The kind, "new" or "old", makes the two sides differ even when version and language are equal,
// so the content alone tells whether a file was replaced.
QByteArray Content(const char* kind, const QString& name, const SSide& side)
{
    QByteArray bytes = QByteArray(kind) + ' ' + name.toUtf8() + "\n\x7f\x01";
    if (side.version)
        bytes += QByteArray("\x1bZYR-VERSION-RECORD\x1bTranslation=") + side.translation +
                 "\nFileVersion=" + side.version + "\n" + QByteArray(1, '\0') + "trailing";
    return bytes;
}

bool Write(const QString& path, const QByteArray& bytes, int age)
{
    QFile file(path);
    // Creates the folder as well, so destinations such as odbc/ and MAPY/SJTSK/ need no
    // preparation. The flush must come before setFileTime, or a late write would replace the time
    // just set.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
        file.write(bytes) != bytes.size() || !file.flush())
        return false;
    const QDateTime reference = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    // A larger age is an older file: 60 gives 09:59:00, and 0 gives 10:00:00.
    return file.setFileTime(reference.addSecs(-age), QFileDevice::FileModificationTime);
}

QByteArray Read(const QString& path)
{
    QFile file(path);
    // A missing file gives empty bytes. Content never returns those, so a missing file can't count
    // as replaced.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ZyrSetFileRulesTest, EachFileIsCopiedLeftOrAskedForByItsGroupVersionLanguageAndTime)
{
    const SSide v830{"8.30"};
    // Versions are ordered as text, which for 8.30 and 8.31 agrees with the numbers. With 10.0
    // against 9.0 it does not: '1' sorts before '9', so the new 10.0 counts as the older one and
    // the file stays.
    const SSide v831{"8.31"};
    const struct
    {
        const char* name;
        // Applied in this order. In the second case libzyr.so comes before the main program and is
        // left, as its version is the same. Yes to QelZyr then carries over to libnext.so, which
        // is replaced although the new 8.30 is older than the existing 8.31.
        std::vector<SFile> files;
        // Used up one per question. Further questions get No, through m_bDefaultAnswer below.
        std::deque<bool> answers;
        // The entries whose destination holds the new file afterwards.
        QStringList replaced;
        // One caption per question or box, in order; a case that must decide silently has none.
        QStringList captions;
        QString error;
    } cases[] = {
        {"an absent file is copied without a question",
         {{"APL\\libzyr.so", v830, std::nullopt}, {"QelZyr", v830, std::nullopt}},
         {},
         {u"APL\\libzyr.so"_s, u"QelZyr"_s},
         {},
         {}},
        {"the same version and language replaces only the main program, after Yes, and then its group",
         {{"APL\\libzyr.so", v830, v830}, {"APL\\QelZyr", v830, v830}, {"APL\\libnext.so", v830, v831}},
         {true},
         {u"APL\\QelZyr"_s, u"APL\\libnext.so"_s},
         {u"Stejné verze"_s},
         {}},
        {"No to the same main program ends the installation",
         {{"APL\\QelZyr", v830, v830}},
         {false},
         {},
         {u"Stejné verze"_s},
         u"Předčasné ukončení !"_s},
        {"the same version in another language asks for every file",
         {{"APL\\a.so", {"8.30", kEnglish}, v830}, {"APL\\b.so", {"8.30", kEnglish}, v830}},
         {false, true},
         {u"APL\\b.so"_s},
         {u"Různé jazyky"_s, u"Různé jazyky"_s},
         {}},
        {"a newer version replaces, the main program after Yes",
         {{"APL\\libzyr.so", v831, v830}, {"APL\\QelZyr", v831, v830}},
         {true},
         {u"APL\\libzyr.so"_s, u"APL\\QelZyr"_s},
         {u"Novější verze"_s},
         {}},
        {"a settings file a user has stays, also after Yes for the whole group",
         {{"APL\\QelZyr", v830, v830},
          {"APL\\QelZyr.INI", {nullptr, kCzech, 0}, SSide{nullptr, kCzech, 60}},
          {"APL\\QelZyr.dotx", {nullptr, kCzech, 0}, SSide{nullptr, kCzech, 60}}},
         {true},
         {u"APL\\QelZyr"_s, u"APL\\QelZyr.dotx"_s},
         {u"Stejné verze"_s},
         {}},
        {"versions compare as text", {{"APL\\libzyr.so", {"10.0"}, SSide{"9.0"}}}, {}, {}, {}, {}},
        {"an older main program in the target is refused",
         {{"APL\\QelZyr", v830, v831}},
         {},
         {},
         {u"Starší verze"_s},
         u"Předčasné ukončení !"_s},
        {"without records the later time wins",
         {{"older.txt", {nullptr, kCzech, 0}, SSide{nullptr, kCzech, 60}},
          {"newer.txt", {nullptr, kCzech, 60}, SSide{nullptr, kCzech, 0}},
          {"onlynew.txt", v830, SSide{nullptr, kCzech, 0}}},
         {},
         {u"older.txt"_s},
         {},
         {}},
        {"a kept system file stays whatever its version, a missing one comes",
         {{"SYSTEMSKIP\\kept.ini", v831, v830}, {"SYSTEMSKIP\\new.ini", v830, std::nullopt}},
         {},
         {u"SYSTEMSKIP\\new.ini"_s},
         {},
         {}},
        {"a driver group's older first file replaces the whole group",
         {{"ODBCADM\\odbcinst.ini", v831, v830}, {"ODBCADM\\libodbc.so", v830, v831}},
         {},
         {u"ODBCADM\\odbcinst.ini"_s, u"ODBCADM\\libodbc.so"_s},
         {},
         {}},
        {"a driver group's newer first file leaves the whole group",
         {{"ODBCJET\\odbcinst.ini", v830, v831},
          {"ODBCJET\\libodbc.so", {nullptr, kCzech, 0}, SSide{nullptr, kCzech, 60}}},
         {},
         {},
         {},
         {}},
        {"a driver group's missing first file replaces the whole group",
         {{"ODBCADM\\odbcinst.ini", v830, std::nullopt}, {"ODBCADM\\libodbc.so", v830, v831}},
         {},
         {u"ODBCADM\\odbcinst.ini"_s, u"ODBCADM\\libodbc.so"_s},
         {},
         {}},
        {"two groups of one category split by another entry decide apart",
         {{"APL\\QelZyr", v830, v830},
          {"APL\\a.so", v830, v830},
          {"MAPY\\SJTSK\\cr.map", v830, v830},
          {"APL\\b.so", v830, v830}},
         {true},
         {u"APL\\QelZyr"_s, u"APL\\a.so"_s},
         {u"Stejné verze"_s},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString target = root.path() + u"/target/"_s;
        const QString temp = target + u"_zyrTmp/"_s;
        // The files of a case are laid out before the rules see the first one, so the rules meet a
        // complete old installation.
        for (const SFile& file : c.files) {
            const SZyrSetEntry entry = SZyrSetEntry::Classify(QString::fromUtf8(file.entry));
            ASSERT_TRUE(Write(temp + entry.name, Content("new", entry.name, file.fresh), file.fresh.age));
            const QString folder = ZyrSetCategoryFolder(entry.category, target, temp);
            if (file.existing) {
                ASSERT_TRUE(Write(folder + entry.name, Content("old", entry.name, *file.existing), file.existing->age));
            }
        }
        CZyrSetScriptedPrompt prompt;
        prompt.m_answers = c.answers;
        prompt.m_bDefaultAnswer = false;
        CZyrSetPlacement placement;
        placement.SetTempFolder(temp);
        CZyrSetFileRules rules(prompt, placement);
        QString error;
        try {
            for (const SFile& file : c.files) {
                const SZyrSetEntry entry = SZyrSetEntry::Classify(QString::fromUtf8(file.entry));
                // Set for each file, because a change of category ends a group. In the last case
                // the map between a.so and b.so does that: a.so follows the Yes given for QelZyr,
                // while b.so, with the same versions, is judged by itself and stays.
                rules.SetCategory(entry.category);
                rules.Apply(temp, ZyrSetCategoryFolder(entry.category, target, temp), entry.name);
                // Closes the file after each Apply that returns. When Apply throws, this call and
                // the remaining files are skipped, as the installation is over.
                rules.EndFile();
            }
        } catch (const CZyrSetException& e) {
            error = e.GetMessage();
        }
        QStringList replaced;
        for (const SFile& file : c.files) {
            const SZyrSetEntry entry = SZyrSetEntry::Classify(QString::fromUtf8(file.entry));
            const QString path = ZyrSetCategoryFolder(entry.category, target, temp) + entry.name;
            // Neither Commit nor Rollback has run, so the destination is seen just as Apply left
            // it. Files before an exception would therefore still show as replaced.
            if (Read(path) == Content("new", entry.name, file.fresh)) {
                replaced << QString::fromUtf8(file.entry);
                // A replaced file takes over the time of the new one. The comparison also needs
                // the file in the temp folder to be there still after Apply.
                EXPECT_EQ(QFileInfo(path).lastModified(), QFileInfo(temp + entry.name).lastModified());
            }
        }
        EXPECT_EQ(replaced, c.replaced);
        EXPECT_EQ(prompt.Captions(), c.captions);
        EXPECT_EQ(error, c.error);
    }
}

TEST(ZyrSetFileRulesTest, TheQuestionsNameTheVersionsAndLanguages)
{
    const SSide v830{"8.30"};
    const struct
    {
        // Tells how the existing file stands to the new one: "older" has 8.30 in the target and
        // 8.31 in the cabinet. The caption speaks of the new file there, hence "Novější verze".
        const char* name;
        SFile file;
        // A question is recorded with "?" after its caption, a box without a choice with ":". The
        // refusal of an older program is such a box.
        QString asked;
    } cases[] = {
        {"older",
         {"APL\\QelZyr", SSide{"8.31"}, v830},
         u"Novější verze? V cílovém adresáři byla nalezena starší verze aplikace 'QelZyr' !\n\nStarší verze: 8.30\n"
         "Nová verze: 8.31\n\nChcete, aby byla starší verze přepsána,\ni když to bude znamenat ztrátu dat z původní "
         "verze ?"_s},
        {"same",
         {"APL\\QelZyr", v830, v830},
         u"Stejné verze? V cílovém adresáři byla nalezena stejná verze aplikace 'QelZyr' !\n\nVerze: 8.30\n\n"
         "Chcete, aby byla současná verze v cílovém adresáři přepsána,\ni když to bude znamenat ztrátu dat ?"_s},
        {"newer",
         {"APL\\QelZyr", v830, SSide{"8.31"}},
         u"Starší verze: V cílovém adresáři byla nalezena novější verze aplikace 'QelZyr' !\n\nSoučasná verze: 8.31\n"
         "Kopírovaná verze: 8.30\n\nInstalace bude proto ukončena !\n"_s},
        {"language",
         {"APL\\a.so", {"8.30", kEnglish}, v830},
         u"Různé jazyky? Soubor 'a.so' existuje v té samé verzi ale v různých jazycích !\n\nPůvodní jazyk: Czech\n"
         "Nový jazyk: English\n\nChcete, aby byl použit nový jazyk ?"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString target = root.path() + u"/"_s;
        const QString temp = target + u"_zyrTmp/"_s;
        const SZyrSetEntry entry = SZyrSetEntry::Classify(QString::fromUtf8(c.file.entry));
        ASSERT_TRUE(Write(temp + entry.name, Content("new", entry.name, c.file.fresh), 0));
        // Reads the existing side without a test, so each case in this table must have one.
        ASSERT_TRUE(Write(target + entry.name, Content("old", entry.name, *c.file.existing), 0));
        CZyrSetScriptedPrompt prompt;
        // No answers are queued, so each question gets No. That is enough here, since the wording
        // is what is checked.
        prompt.m_bDefaultAnswer = false;
        CZyrSetPlacement placement;
        placement.SetTempFolder(temp);
        CZyrSetFileRules rules(prompt, placement);
        rules.SetCategory(entry.category);
        QString error;
        try {
            rules.Apply(temp, target, entry.name);
        } catch (const CZyrSetException& e) {
            error = e.GetMessage();
        }
        // The list must hold exactly one text: a second question would fail the test as well.
        EXPECT_EQ(prompt.m_asked, QStringList{c.asked});
        // No to a question about the main program ends the installation; No to a language keeps the file.
        EXPECT_EQ(error, entry.name == u"QelZyr" ? u"Předčasné ukončení !"_s : QString());
    }
}

TEST(ZyrSetFileRulesTest, ADriverGroupsFirstFileDecidesWhetherItsComponentIsInstalled)
{
    const SSide v830{"8.30"};
    const SSide v831{"8.31"};
    // The component is due when the existing file is missing or has an older version; the same or
    // a newer version leaves it alone. Without records the flag stays false even though the new
    // file is 60 seconds later. A missing file of the SYSTEM group sets neither flag.
    const struct
    {
        const char* name;
        const char* entry;
        SSide fresh;
        std::optional<SSide> existing;
        // The two flags are separate: an ODBCADM file can set the manager's, an ODBCJET file the
        // driver's.
        bool manager;
        bool driver;
    } cases[] = {
        {"the manager missing", "ODBCADM\\odbcinst.ini", v830, std::nullopt, true, false},
        {"the manager older", "ODBCADM\\odbcinst.ini", v831, v830, true, false},
        {"the manager the same", "ODBCADM\\odbcinst.ini", v830, v830, false, false},
        {"the manager newer", "ODBCADM\\odbcinst.ini", v830, v831, false, false},
        {"the driver older", "ODBCJET\\libjet.so", v831, v830, false, true},
        {"the driver without a record",
         "ODBCJET\\libjet.so",
         {nullptr, kCzech, 0},
         SSide{nullptr, kCzech, 60},
         false,
         false},
        {"a system file missing", "SYSTEM\\libx.so", v830, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString target = root.path() + u"/"_s;
        const QString temp = target + u"_zyrTmp/"_s;
        const SZyrSetEntry entry = SZyrSetEntry::Classify(QString::fromUtf8(c.entry));
        const QString folder = ZyrSetCategoryFolder(entry.category, target, temp);
        ASSERT_TRUE(Write(temp + entry.name, Content("new", entry.name, c.fresh), c.fresh.age));
        if (c.existing) {
            ASSERT_TRUE(Write(folder + entry.name, Content("old", entry.name, *c.existing), c.existing->age));
        }
        // Without an existing file nothing has created odbc/ yet, so it is made here before Apply.
        ASSERT_TRUE(QDir().mkpath(folder));
        CZyrSetScriptedPrompt prompt;
        CZyrSetPlacement placement;
        placement.SetTempFolder(temp);
        CZyrSetFileRules rules(prompt, placement);
        rules.SetCategory(entry.category);
        rules.Apply(temp, folder, entry.name);
        EXPECT_EQ(rules.IsInstallDriverManager(), c.manager);
        EXPECT_EQ(rules.IsInstallJetDriver(), c.driver);
    }
}

TEST(ZyrSetFileRulesTest, ARunningProgramIsAskedForAndReplacedUnderTheRunningProcess)
{
    // A real program is needed, because the file has to be in use by a live process. Its copy is
    // run under the name of the main program.
    QFile program(u"/bin/sleep"_s);
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    const QByteArray image = program.readAll();
    const struct
    {
        const char* name;
        bool answer;
        QString error;
        bool replaced;
    } cases[] = {
        {"Yes", true, QString(), true},
        {"No", false, u" Instalace je ukončena !"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const QString target = root.path() + u"/"_s;
        const QString temp = target + u"_zyrTmp/"_s;
        // Extra bytes after the image make the new build differ from the old one, so the content
        // shows which of them is in place.
        const QByteArray fresh = image + "new build";
        ASSERT_TRUE(Write(temp + u"QelZyr"_s, fresh, 0));
        ASSERT_TRUE(Write(target + u"QelZyr"_s, image, 60));
        // Write creates an ordinary file without the right to execute; without this the copy could
        // not be started.
        ASSERT_TRUE(QFile::setPermissions(target + u"QelZyr"_s, QFile::permissions(u"/bin/sleep"_s)));
        QProcess running;
        // Sleeps for 60 seconds, long enough to be still running when Apply and the checks are
        // done.
        running.start(target + u"QelZyr"_s, {u"60"_s});
        ASSERT_TRUE(running.waitForStarted());
        CZyrSetScriptedPrompt prompt;
        prompt.m_answers = {c.answer};
        CZyrSetPlacement placement;
        placement.SetTempFolder(temp);
        CZyrSetFileRules rules(prompt, placement);
        rules.SetCategory(kSetCatProgram);
        QString error;
        try {
            rules.Apply(temp, target, u"QelZyr"_s);
        } catch (const CZyrSetException& e) {
            error = e.GetMessage();
        }
        EXPECT_EQ(prompt.m_asked, QStringList{u"Soubor používán? Soubor '"_s + target +
                                              u"QelZyr'\n je právě používán a nelze vymazat !\n\n"
                                              "Chcete, aby přesto instalace pokračovala ?"_s});
        EXPECT_EQ(error, c.error);
        // Linux refuses to open a running executable for writing, so the new file has to take over
        // the name instead of being written into the old one. The process keeps the old file's
        // data, which the next check relies on.
        EXPECT_EQ(Read(target + u"QelZyr"_s), c.replaced ? fresh : image);
        // The old program runs on with its own image.
        EXPECT_EQ(running.state(), QProcess::Running);
        // Ends the process and waits for it before the temporary folder is removed. The checks
        // above are EXPECTs, which go on after a failure, so this is reached even when one of them
        // fails.
        running.kill();
        running.waitForFinished();
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
