#pragma once

#include "framework/document/ZyrDocModel.h"

#include <QString>

// A document as one UTF-8 HTML file: headings 1-6 as h1-h6, 7-10 as paragraphs of their
// classes, pictures in the folder "<name>_soubory" beside the file, links with "/". The reader
// takes back only what the writer writes (well-formed, without declarations of entities).
class CZyrHtmlDocument
{
public:
    // Writes in place of the file; false, with the file untouched, on failure.
    static bool Write(const CZyrDocModel& document, const QString& path);
    static bool Read(const QString& path, CZyrDocModel& document, QString& error);
    // Reads the markup; pictures are looked for below the folder.
    static bool ReadMarkup(const QByteArray& html, const QString& folder, CZyrDocModel& document, QString& error);

    // The picture folder of an HTML file: its name without the extension and "_soubory".
    static QString PictureFolderName(const QString& path);
};
