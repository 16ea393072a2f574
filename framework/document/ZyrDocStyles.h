#pragma once

#include "framework/document/ZyrDocModel.h"

#include <QString>

// The styles of the program's documents and their names: in the program the Czech names of the
// office program ("Normální", "Nadpis 1", ...), in files the canonical ones ("Normal",
// "heading 1", ...). "Nadpis 10" is a style of its own, based on the ninth heading.

inline constexpr char kZyrStyleNormal[] = "Normální";
inline constexpr char kZyrStyleHeadingPrefix[] = "Nadpis ";
inline constexpr char kZyrStyleHeader[] = "Záhlaví";
inline constexpr char kZyrStyleFooter[] = "Zápatí";
inline constexpr char kZyrStyleHyperlink[] = "Hypertextový odkaz";
inline constexpr int kZyrHeadingLevels = 10;
// A run of paragraphs in the contents styles ("toc 1" ...) is the cached result of one contents
// field, which the office program updates when the document opens.
inline constexpr char kZyrStyleContentsPrefix[] = "toc ";
inline constexpr char kZyrContentsFieldCode[] = "TOC \\o \"1-9\" \\h \\z";

// The canonical name of a style for the file; a name without one is kept.
QString ZyrStyleFileName(const QString& name);
// The program's name of a style read from a file.
QString ZyrStyleProgramName(const QString& fileName);
// The style id of the file (the canonical name without blanks).
QString ZyrStyleFileId(const QString& name);

// A new document of the built-in normal template: Times New Roman 12, headings without numbers,
// A4 with margins of 2.5 cm.
CZyrDocModel ZyrNormalTemplate();
// The program's own template: the same styles in Arial with bold headings numbered "1", "1.1",
// "1.1.1", ...
CZyrDocModel ZyrProgramTemplate();
