#pragma once

#include <QString>

// The kind of a cabinet entry, chosen by the prefix of its name, which decides where the file goes
// and how it is treated.
enum EZyrSetCategory
{
    kSetCatTarget = 0,
    kSetCatProgram = 1,
    kSetCatOdbcManager = 2,
    kSetCatOdbcDriver = 3,
    kSetCatSystem = 4,
    kSetCatSystemSkip = 5,
    kSetCatMsi = 6,
    kSetCatXml = 7,
    kSetCatMdac = 8,
    kSetCatMaps = 10,
    kSetCatArchive = 11,
};

struct SZyrSetEntry
{
    EZyrSetCategory category = kSetCatTarget;
    // The entry's name without its prefix.
    QString name;

    // The category of the first prefix that starts the name, in the prefixes' order, and the name
    // with that prefix taken out wherever it stands.
    static SZyrSetEntry Classify(const QString& entryName);
    // Whether the name stays inside its folder: no separator, no ".." part.
    bool IsSafeName() const;
    // The prerequisite kinds, which are only handled in the temporary folder.
    bool IsPrerequisite() const;
};

// The destination folder of a category below the target folder (ending with "/"), the temporary
// folder for the prerequisites.
QString ZyrSetCategoryFolder(EZyrSetCategory category, const QString& targetFolder, const QString& tempFolder);
