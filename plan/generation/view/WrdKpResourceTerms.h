#pragma once

#include <QString>

// The conditions that the resource chapters put on the texts of a chapter's parameters; each text enters the
// statement as a string literal.

// A mask of the means chapter: the column begins with it, both upper-cased; the wildcards typed in a mask keep
// their meaning.
QString WrdKpResourceMask(const QString& column, const QString& mask);

// The purpose-of-use code holds the chapter's text anywhere, in any letter case.
QString WrdKpPurposeCodeTerm(const QString& code);

// The processor organisation's name holds the chapter's fragment anywhere, in any letter case.
QString WrdKpProcessorNameTerm(const QString& fragment);
