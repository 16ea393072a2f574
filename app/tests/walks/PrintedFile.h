#pragma once

#include <QString>

class CZyrReportset;

// Prints the report set's chosen template as the report window's print command does, on the program's printer, into
// the file that "Tisk do souboru" is answered with: at most the given number of pages, all without it. False when no
// file came of it.
bool WalkPrintToFile(CZyrReportset& reportset, const QString& path, int maxPages = 0);
