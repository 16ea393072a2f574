#pragma once

#include "framework/document/ZyrDocModel.h"

#include <QByteArray>
#include <QString>

// Reads an OOXML word-processing package (.docx, .dotx) into a document: styles, numbering of
// the headings, sections with their page set-up, headers and footers, paragraphs, tables, runs,
// fields, hyperlinks, bookmarks and inline pictures. Footnotes, comments, floating shapes and
// what else the model does not keep are passed over. Parts are read in memory under size caps;
// a part with a document type declaration is refused.
class CZyrDocxReader
{
public:
    // False, with the reason in error, when the bytes are no readable package.
    static bool Read(const QByteArray& package, CZyrDocModel& document, QString& error);
    static bool ReadFile(const QString& path, CZyrDocModel& document, QString& error);
};

// Reads a whole file of at most the cap; false when it cannot or is larger.
bool ZyrReadFileCapped(const QString& path, qint64 cap, QByteArray& content);
