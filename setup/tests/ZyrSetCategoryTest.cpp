/*
 * Runs cabinet entry names through SZyrSetEntry::Classify and then asks ZyrSetCategoryFolder for
 * the folder of the category found. One table covers both steps, so a row fixes the whole way from
 * the raw entry name to its destination. The paths are plain text here: the test creates neither
 * the target nor the temp folder.
 */
#include "setup/ZyrSetCategory.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(ZyrSetCategoryTest, ThePrefixAtTheStartChoosesTheKindAndTheFolder)
{
    const QString target = u"/home/u/QelZyr830/"_s;
    // Lies inside the target yet differs from it, so a row can tell the two folders apart.
    const QString temp = target + u"_zyrTmp/"_s;
    const struct
    {
        QString entry;
        EZyrSetCategory category;
        QString name;
        QString folder;
        // False for an empty name, a parent folder, a rooted path and a name that still holds a
        // separator once its prefix is gone: APL\sub\x leaves sub\x, which is refused.
        bool safe;
    } cases[] = {
        {u"QelZyr.dotx"_s, kSetCatTarget, u"QelZyr.dotx"_s, target, true},
        {u"APL\\QelZyr"_s, kSetCatProgram, u"QelZyr"_s, target, true},
        {u"ODBCADM\\odbcinst.ini"_s, kSetCatOdbcManager, u"odbcinst.ini"_s, target + u"odbc/"_s, true},
        {u"ODBCJET\\libjet.so"_s, kSetCatOdbcDriver, u"libjet.so"_s, target + u"odbc/"_s, true},
        {u"SYSTEM\\a.so"_s, kSetCatSystem, u"a.so"_s, target + u"odbc/"_s, true},
        // "SYSTEM\" does not match: the character after SYSTEM differs.
        {u"SYSTEMSKIP\\b.so"_s, kSetCatSystemSkip, u"b.so"_s, target + u"odbc/"_s, true},
        {u"MSI\\instmsia.exe"_s, kSetCatMsi, u"instmsia.exe"_s, temp, true},
        {u"XML\\msxml1.msi"_s, kSetCatXml, u"msxml1.msi"_s, temp, true},
        {u"MDAC\\mdac_typ.exe"_s, kSetCatMdac, u"mdac_typ.exe"_s, temp, true},
        {u"MAPY\\SJTSK\\cr.shp"_s, kSetCatMaps, u"cr.shp"_s, target + u"MAPY/SJTSK/"_s, true},
        {u"ARCHIV\\QelZyr"_s, kSetCatArchive, u"QelZyr"_s, target + u"ARCHIV/"_s, true},
        // The test is exact and at the start only; the prefix goes wherever it stands.
        {u"apl\\QelZyr"_s, kSetCatTarget, u"apl\\QelZyr"_s, target, false},
        {u"X\\APL\\y"_s, kSetCatTarget, u"X\\APL\\y"_s, target, false},
        {u"APL\\APL\\y"_s, kSetCatProgram, u"y"_s, target, true},
        {u"APL\\..\\x"_s, kSetCatProgram, u"..\\x"_s, target, false},
        {u"APL\\sub\\x"_s, kSetCatProgram, u"sub\\x"_s, target, false},
        {u"APL\\.."_s, kSetCatProgram, u".."_s, target, false},
        {u"/etc/passwd"_s, kSetCatTarget, u"/etc/passwd"_s, target, false},
        {u"APL\\"_s, kSetCatProgram, QString(), target, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry.toStdString());
        const SZyrSetEntry entry = SZyrSetEntry::Classify(c.entry);
        EXPECT_EQ(entry.category, c.category);
        EXPECT_EQ(entry.name, c.name);
        EXPECT_EQ(entry.IsSafeName(), c.safe);
        EXPECT_EQ(ZyrSetCategoryFolder(entry.category, target, temp), c.folder);
        // The folder column doubles as the expectation: the rows that name the temp folder are the
        // prerequisites, and a row with another folder must not be one.
        EXPECT_EQ(entry.IsPrerequisite(), c.folder == temp);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
