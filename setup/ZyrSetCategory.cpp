/*
 * Sorts a cabinet entry by the prefix of its name and gives each kind a destination folder.
 * Classify yields the category and the remaining name, which IsSafeName vets before the name is
 * joined to a folder path. ZyrSetCategoryFolder then turns the category into a path.
 */
#include "setup/ZyrSetCategory.h"

namespace {

const struct
{
    const char16_t* prefix;
    EZyrSetCategory category;
} kPrefixes[] = {
    {u"APL\\", kSetCatProgram},
    {u"ODBCADM\\", kSetCatOdbcManager},
    {u"ODBCJET\\", kSetCatOdbcDriver},
    {u"SYSTEM\\", kSetCatSystem},
    {u"SYSTEMSKIP\\", kSetCatSystemSkip},
    {u"MSI\\", kSetCatMsi},
    {u"XML\\", kSetCatXml},
    {u"MDAC\\", kSetCatMdac},
    {u"MAPY\\SJTSK\\", kSetCatMaps},
    {u"ARCHIV\\", kSetCatArchive},
};

} // namespace

SZyrSetEntry SZyrSetEntry::Classify(const QString& entryName)
{
    for (const auto& prefix : kPrefixes) {
        const QString text = QString::fromUtf16(prefix.prefix);
        // The match is case-sensitive, and the closing backslash keeps SYSTEM and SYSTEMSKIP
        // apart. "MAPY\SJTSK\a.dat" becomes kSetCatMaps with "a.dat".
        if (entryName.startsWith(text))
            return {prefix.category, QString(entryName).remove(text)};
    }
    return {kSetCatTarget, entryName};
}

bool SZyrSetEntry::IsSafeName() const
{
    // An entry with an unlisted prefix keeps its backslash and so fails here, as does a bare
    // prefix, which leaves an empty name.
    return !name.isEmpty() && !name.contains(u'\\') && !name.contains(u'/') && name != u".." && name != u".";
}

bool SZyrSetEntry::IsPrerequisite() const
{
    return category == kSetCatMsi || category == kSetCatXml || category == kSetCatMdac;
}

QString ZyrSetCategoryFolder(EZyrSetCategory category, const QString& targetFolder, const QString& tempFolder)
{
    switch (category) {
    case kSetCatOdbcManager:
    case kSetCatOdbcDriver:
    case kSetCatSystem:
    case kSetCatSystemSkip:
        // The driver registration the program reads beside itself; nothing goes to a system folder.
        return targetFolder + QStringLiteral("odbc/");
    case kSetCatMsi:
    case kSetCatXml:
    case kSetCatMdac:
        return tempFolder;
    case kSetCatMaps:
        return targetFolder + QStringLiteral("MAPY/SJTSK/");
    case kSetCatArchive:
        return targetFolder + QStringLiteral("ARCHIV/");
    case kSetCatTarget:
    case kSetCatProgram:
        break;
    }
    return targetFolder;
}
