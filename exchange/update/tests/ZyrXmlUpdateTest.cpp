/*
 * Checks how an update manifest is read and how its sets are ranked. The first test writes one XML
 * text after another into a temporary folder, runs Open and Fill on it, and compares the sets kept
 * and the error text. The second follows the fields of a single set from the XML into the filled
 * object. The third needs no file: it compares version strings and asks whether an offered set is
 * newer than an applied one. The XML comes from small builders that nest, File inside Set inside
 * Manifest.
 */
#include "exchange/update/ZyrXmlUpdate.h"

#include "framework/util/DateTimeText.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The node that Fill reads for. It holds letters as well as digits, so its lower case form is a
// different string, which set C below relies on.
const QString kOwn = u"ABCDEF11-2222-3333-4444-5555555555AA"_s;
const QString kOther = u"66666666-7777-8888-9999-AAAAAAAAAAAA"_s;

// Fixes the version, date, directory and note, so a test varies just the label, the files and the
// type. The files go in as finished XML without escaping, and an empty string gives a set with no
// files. One arg call with three texts replaces in a single pass, so a percent sign inside an
// inserted text isn't taken for a place marker.
QString Set(const QString& label, const QString& files, const QString& type = u"DATA"_s)
{
    return u"<set><setHeader setVer=\"1.2\" setDate=\"05.03.2024 10:20:30\" setDir=\"d\" setType=\"%1\" "
           "setLabel=\"%2\" setNote=\"pozn\"/><setFiles>%3</setFiles></set>"_s.arg(type, label, files);
}

QString File(const QString& name, const QString& node)
{
    return u"<file fileName=\"%1\" fileLabel=\"popis\" node=\"%2\" sha256=\"ab\"/>"_s.arg(name, node);
}

// The type is the number of groups to read after the header, "2" for the first two. The
// declaration names windows-1250 while Read writes UTF-8; that works because the manifests here
// hold ASCII only, which has the same bytes in both.
QString Manifest(const QString& type, const QString& groups)
{
    return u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<updateQelZyr><updateHeader updateType=\"%1\"/>%2"
           "</updateQelZyr>"_s.arg(type, groups);
}

// What one read gave: each set kept as its label and file count, such as "A:1", and the text of
// the exception if one came.
struct SRead
{
    QStringList labels;
    QString error;
    // Tells a std::logic_error, such as a failed number conversion throws, from the other
    // exceptions.
    bool logic = false;
};

// Turns the outcome into plain values, so that a case can compare the sets and the error side by
// side. An exception derived from std::exception ends up in the result and doesn't stop the test.
SRead Read(const QTemporaryDir& folder, const QString& text)
{
    // The same name as in the tests' own path, since the expected messages quote the full path of
    // the file.
    const QString path = folder.filePath(u"Update.xml"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    // Closing flushes the buffered text; the reader gets at the file by its path and would
    // otherwise find it incomplete.
    file.close();
    SRead read;
    QList<CZyrUpdateSet> sets;
    try {
        CZyrXmlUpdate reader(path);
        // Open has to come before Fill, which throws on a reader that isn't open.
        reader.Open();
        reader.Fill(sets, kOwn);
    } catch (const std::logic_error& e) {
        // std::logic_error derives from std::exception, so its handler must stand first, or this
        // flag would never be set.
        read.logic = true;
        read.error = QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        read.error = QString::fromUtf8(e.what());
    }
    // Runs after an exception too, so the result also shows the sets that Fill had added before it
    // failed.
    for (const CZyrUpdateSet& set : sets)
        read.labels << set.m_strLabel + u':' + QString::number(set.m_files.size());
    return read;
}

TEST(ZyrXmlUpdateTest, FillReadsTheGroupsOfTheHeaderAndKeepsTheSetsForThisNode)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"Update.xml"_s);
    const QString fill = u"[CZyrXmlUpdate::Fill()]:\n"_s;
    // An error inside a set passes through two methods and gets a line from each, the outer one
    // first.
    const QString fillSet = fill + u"[CZyrXmlUpdate::FillSet()]:\n"_s;
    // The node "*" stands for every node, so A is kept whoever reads it.
    const QString a = Set(u"A"_s, File(u"a.nst"_s, u"*"_s));
    const QString b = Set(u"B"_s, File(u"b.nst"_s, kOwn) + File(u"b2.nst"_s, kOther));
    // Nodes are compared with their case: kOwn in lower case isn't this node, so C loses both its
    // files and is dropped as a whole.
    const QString c = Set(u"C"_s, File(u"c.nst"_s, kOther) + File(u"c2.nst"_s, kOwn.toLower()));
    // Sets come out in the order of the manifest, and a set with no file left is dropped: C and
    // the empty E vanish while B and A stay. A file name with "../" in front, a leading dot or a
    // backslash refuses its whole set, the good file "h" beside it included, but raises no error,
    // and the set after it is still read.
    const struct
    {
        const char* name;
        QString text;
        // May be filled beside an error: with the third group missing, A from the first group is
        // already in the list when Fill throws.
        QStringList labels;
        QString error;
        bool logic;
    } cases[] = {
        {"one group, the others not read",
         Manifest(u"1"_s, u"<updateSets>"_s + a + u"</updateSets><archivSets>"_s + b + u"</archivSets>"_s),
         {u"A:1"_s},
         QString(),
         false},
        {"two groups",
         Manifest(u"2"_s, u"<updateSets>"_s + a + u"</updateSets><archivSets>"_s + b + u"</archivSets>"_s),
         {u"A:1"_s, u"B:1"_s},
         QString(),
         false},
        {"three groups, other nodes' files and an empty set dropped",
         Manifest(u"3"_s, u"<updateSets>"_s + c + u"</updateSets><archivSets>"_s + Set(u"E"_s, QString()) +
                              u"</archivSets><aktualSets>"_s + b + a + u"</aktualSets>"_s),
         {u"B:1"_s, u"A:1"_s},
         QString(),
         false},
        {"a third group missing",
         Manifest(u"3"_s, u"<updateSets>"_s + a + u"</updateSets><archivSets/>"_s),
         {u"A:1"_s},
         fill + u"Nepodařilo se najít další element za elementem s názvem 'archivSets' v XML souboru: '"_s + path +
             u"' !"_s,
         false},
        {"group count no number", Manifest(u"x"_s, u"<updateSets/>"_s), {}, u"stoi"_s, true},
        {"no group count",
         u"<updateQelZyr><updateHeader/><updateSets/></updateQelZyr>"_s,
         {},
         fill + u"Nepodařilo se najít atribut 'updateType' v XML souboru: '"_s + path + u"' !"_s,
         false},
        {"another root",
         u"<update><updateHeader updateType=\"1\"/></update>"_s,
         {},
         fill + u"Nepodařilo se najít element s názvem 'updateQelZyr' v XML souboru: '"_s + path + u"' !"_s,
         false},
        {"no element",
         u"<?xml version=\"1.0\"?>\n"_s,
         {},
         fill + u"Nepodařilo se najít první element XML UPDATE souboru: '"_s + path + u"' !"_s,
         false},
        {"a set without its label",
         Manifest(u"1"_s, u"<updateSets><set><setHeader setVer=\"1\" setDate=\"01.01.2024\" setType=\"NST\"/>"
                          "<setFiles/></set></updateSets>"_s),
         {},
         fillSet + u"Nepodařilo se najít atribut 'setLabel' v XML souboru: '"_s + path + u"' !"_s,
         false},
        {"a file without its node",
         Manifest(u"1"_s,
                  u"<updateSets>"_s + Set(u"F"_s, u"<file fileName=\"f\" fileLabel=\"l\"/>"_s) + u"</updateSets>"_s),
         {},
         fillSet + u"Nepodařilo se najít atribut 'node' v XML souboru: '"_s + path + u"' !"_s,
         false},
        {"files element missing",
         Manifest(u"1"_s, u"<updateSets><set><setHeader setVer=\"1\" setDate=\"01.01.2024\" setType=\"NST\" "
                          "setLabel=\"G\"/><other/></set></updateSets>"_s),
         {},
         fillSet + u"Nepodařilo se najít element s názvem 'setFiles' v XML souboru: '"_s + path + u"' !"_s,
         false},
        {"a name that leaves the folder refuses its set",
         Manifest(u"1"_s, u"<updateSets>"_s + Set(u"H"_s, File(u"../QelZyr"_s, u"*"_s) + File(u"h"_s, u"*"_s)) +
                              Set(u"I"_s, File(u".profile"_s, u"*"_s)) + Set(u"J"_s, File(u"x\\y"_s, u"*"_s)) + a +
                              u"</updateSets>"_s),
         {u"A:1"_s},
         QString(),
         false},
    };
    // Each pass overwrites the one manifest in the folder and reads it with a new reader, so
    // nothing carries over from the case before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SRead read = Read(folder, c.text);
        EXPECT_EQ(read.labels, c.labels);
        // The text of a failed conversion is that of the standard library and differs between
        // implementations, so just a part of it is looked for. The reader's own messages are
        // compared whole.
        if (c.logic)
            EXPECT_TRUE(read.error.contains(c.error)) << read.error.toStdString();
        else
            EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.logic, c.logic);
    }

    // The path is that of the manifest left by the last case, so the file exists and the error
    // comes from the skipped Open alone.
    CZyrXmlUpdate closed(path);
    QList<CZyrUpdateSet> sets;
    try {
        closed.Fill(sets, kOwn);
        // Reached only if Fill returns; without it a reader that throws nothing would pass the
        // test.
        ADD_FAILURE() << "a closed reader filled";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), fill + u"Nebyla otevřena třída XML Update!"_s);
    }
    // Building a reader on a missing file is no error yet; Open is the call that reports it.
    CZyrXmlUpdate missing(folder.filePath(u"none.xml"_s));
    try {
        missing.Open();
        ADD_FAILURE() << "a missing file opened";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), u"[CZyrXmlUpdate::Open()]:\nNepodařilo se pro čtení otevřít UPDATE "
                                               "soubor: '"_s +
                                                   folder.filePath(u"none.xml"_s) + u"' !"_s);
    }
}

TEST(ZyrXmlUpdateTest, ASetReadKeepsItsHeaderAndFiles)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(u"Update.xml"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        Manifest(u"1"_s, u"<updateSets>"_s + Set(u"Data"_s, File(u"a.nst"_s, u"*"_s), u"NST"_s) + u"</updateSets>"_s)
            .toUtf8());
    file.close();
    QList<CZyrUpdateSet> sets;
    CZyrXmlUpdate reader(path);
    reader.Open();
    reader.Fill(sets, kOwn);
    // Stops the test here on an empty list, on which front() below would be undefined.
    ASSERT_EQ(sets.size(), 1);
    const CZyrUpdateSet& set = sets.front();
    EXPECT_EQ(set.m_strVersion, u"1.2"_s);
    EXPECT_EQ(set.m_strDir, u"d"_s);
    EXPECT_EQ(set.m_strType, u"NST"_s);
    EXPECT_EQ(set.m_strNote, u"pozn"_s);
    // std::tm counts years from 1900 and months from 0, so 05.03.2024 is read as 124, 2 and 5.
    EXPECT_EQ(set.m_tmDate.tm_year, 124);
    EXPECT_EQ(set.m_tmDate.tm_mon, 2);
    EXPECT_EQ(set.m_tmDate.tm_mday, 5);
    EXPECT_EQ(set.m_tmDate.tm_hour, 10);
    EXPECT_EQ(set.m_tmDate.tm_min, 20);
    EXPECT_EQ(set.m_tmDate.tm_sec, 30);
    ASSERT_EQ(set.m_files.size(), 1);
    EXPECT_EQ(set.m_files[0].m_strFileName, u"a.nst"_s);
    EXPECT_EQ(set.m_files[0].m_strFileLabel, u"popis"_s);
    EXPECT_EQ(set.m_files[0].m_strSha256, u"ab"_s);
    // A set fresh from the manifest doesn't count as applied.
    EXPECT_FALSE(set.m_bApplied);
}

TEST(ZyrXmlUpdateTest, VersionsAndNewness)
{
    // The parts between the dots count as numbers: 9 isn't above 10, though as text it would be,
    // and 8.3 isn't above 8.30. An empty version is below "1", and a part that is no number raises
    // no error.
    const struct
    {
        QString a;
        QString b;
        bool greater;
    } versions[] = {
        {u"8.31"_s, u"8.30"_s, true},    {u"8.3"_s, u"8.30"_s, false},   {u"8.30.1"_s, u"8.30"_s, true},
        {u"8.30"_s, u"8.30.0"_s, false}, {u"08.30"_s, u"8.30"_s, false}, {u"8.30"_s, u"8.30"_s, false},
        {QString(), u"1"_s, false},      {u"1"_s, QString(), true},      {u"9"_s, u"10"_s, false},
        {u"x.2"_s, u"0.1"_s, true},
    };
    // The comparison is strict, so two equal versions give false.
    for (const auto& v : versions)
        EXPECT_EQ(CompareVersions(v.a, v.b), v.greater) << v.a.toStdString() << " > " << v.b.toStdString();

    // Gives 1 January of the year, some seconds after midnight. The braces zero the month and the
    // other fields, and 2024 is stored as 124.
    const auto at = [](int year, int second) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mday = 1;
        t.tm_sec = second;
        return t;
    };
    const auto set = [](const QString& type, const QString& version, const std::tm& date) {
        CZyrUpdateSet s;
        s.m_strType = type;
        s.m_strVersion = version;
        s.m_tmDate = date;
        return s;
    };
    // A set built with its defaults stands for one that was never applied.
    const CZyrUpdateSet never;
    // The type chooses the rule. DATA and NST go by date, to the second; XLS goes by version, so
    // 1.10 beats 1.9 in spite of its older date. QELZYR is measured against the running program
    // and not the applied set: 8.31 is newer although 9.0 was applied. These two rows hold while
    // the program runs as 8.30. A type in lower case matches no rule and isn't newer.
    const struct
    {
        const char* name;
        CZyrUpdateSet offered;
        CZyrUpdateSet applied;
        bool newer;
    } cases[] = {
        {"data a second later, lower version", set(u"DATA"_s, u"1"_s, at(2024, 1)), set(u"DATA"_s, u"2"_s, at(2024, 0)),
         true},
        {"data of the same second", set(u"DATA"_s, u"2"_s, at(2024, 0)), set(u"DATA"_s, u"1"_s, at(2024, 0)), false},
        {"NST never applied", set(u"NST"_s, QString(), at(2024, 0)), never, true},
        {"NST earlier", set(u"NST"_s, QString(), at(2023, 0)), set(u"NST"_s, QString(), at(2024, 0)), false},
        {"workbook by version, the date aside", set(u"XLS"_s, u"1.10"_s, at(2020, 0)),
         set(u"XLS"_s, u"1.9"_s, at(2024, 0)), true},
        {"workbook of the same version", set(u"XLS"_s, u"1.9"_s, at(2025, 0)), set(u"XLS"_s, u"1.9"_s, at(2024, 0)),
         false},
        {"type in lower case", set(u"xls"_s, u"2"_s, at(2025, 0)), never, false},
        {"program against the running version only", set(u"QELZYR"_s, u"8.31"_s, at(2020, 0)),
         set(u"QELZYR"_s, u"9.0"_s, at(2024, 0)), true},
        {"program of the running version", set(u"QELZYR"_s, u"8.30"_s, at(2025, 0)), never, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.offered.IsNewerThan(c.applied), c.newer) << c.name;
}

} // namespace ZYR_UNITY_ID
} // namespace
