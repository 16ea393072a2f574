#pragma once

#include "framework/document/ZyrDocModel.h"

#include <QString>
#include <optional>

// Bookmarks and searches of the text around the selection, as the office program's GoTo and
// Find do them.

// Sets the bookmark at the selection (a bookmark of that name elsewhere moves here).
void ZyrDocAddBookmark(CZyrDocModel& document, const QString& name);
std::optional<CZyrDocPosition> ZyrDocFindBookmark(CZyrDocModel& document, const QString& name);
void ZyrDocDeleteBookmark(CZyrDocModel& document, const QString& name);

// The text from the position to the end of its story, paragraphs ended by '\r'.
QString ZyrDocTextFrom(CZyrDocModel& document, const CZyrDocPosition& from);

// Selects the next occurrence after the selection of the text with every character underlined
// single; false, with the selection kept, when there is none.
bool ZyrDocFindUnderlinedForward(CZyrDocModel& document, const QString& text);
// Selects the nearest run of single-underlined text before the selection, within a paragraph.
bool ZyrDocSelectUnderlinedBefore(CZyrDocModel& document);

// Deletes the character before the caret; at the start of a paragraph joins it to the one
// before, which keeps its style.
void ZyrDocBackspace(CZyrDocModel& document);
