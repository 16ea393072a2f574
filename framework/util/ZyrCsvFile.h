#pragma once

#include "framework/platform/StdioFile.h"

#include <QStringList>

// A text file of records, one a line, of fields separated by ";"; a field may be enclosed in
// double quotes, with doubled quotes inside standing for one.
class CZyrCsvFile : public CStdioFile
{
public:
    // Reads the next line into fields (the list may be reused: it ends with exactly this
    // line's fields). FALSE at the end of the file and at an empty line.
    bool ReadRecord(QStringList& fields);
};
