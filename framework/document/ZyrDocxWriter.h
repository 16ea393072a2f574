#pragma once

#include "framework/document/ZyrDocModel.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

// Writes a document as an OOXML word-processing package (.docx, or .dotx for a template).
class CZyrDocxWriter
{
public:
    // The parts of the package.
    static std::vector<std::pair<QString, QByteArray>> Parts(const CZyrDocModel& document, bool asTemplate = false);
    // Writes the package in place of the file; false, with the file untouched, on failure.
    static bool Write(const CZyrDocModel& document, const QString& path, bool asTemplate = false);
};

// The text without the characters that XML does not allow.
QString ZyrXmlAllowedText(const QString& text);
