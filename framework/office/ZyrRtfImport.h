#pragma once

#include "framework/document/ZyrDocContent.h"

#include <QByteArray>

// The paragraphs of an RTF text as document blocks, read by the program's RTF reader: fonts,
// sizes, bold, italic, underline (kept for the link markers) and strike-through, alignment and
// indents. False when the bytes are no RTF.
bool ZyrRtfToStory(const QByteArray& rtf, CZyrDocStory& story);
