#pragma once

#include <QString>

// What the copy of a material-means resource asks the user: the source's name and identifier, and
// the new identifier and name with the lengths the database's columns take (0: no limit).
struct SZdrojeProstrCopyNames
{
    QString strSourceName;
    QString strSourceIde;
    QString strNewIde;
    QString strNewName;
    int nMaxIde = 0;
    int nMaxName = 0;
};
