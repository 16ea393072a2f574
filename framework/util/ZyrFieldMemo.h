#pragma once

#include "framework/platform/db/LongBinary.h"

#include <QString>

// Memo and long-binary field values as text: memo columns carry Windows-1250 text, binary
// columns travel as coding strings (Base64 laid out as the transfer file carries it). The
// conversions throw std::runtime_error whose text names the function and the cause.
void _ZyrFieldMemoLongBinaryToStdString(const CLongBinary& field, QString& text);
void _ZyrFieldMemoLongBinaryToStdCodingString(const CLongBinary& field, QString& text);
void _ZyrFieldStdStringToMemoLongBinary(const QString& text, CLongBinary& field);
void _ZyrFieldStdCodingStringToMemoLongBinary(const QString& text, CLongBinary& field);

// The plain text of a stored rich-text document; empty when the content is not RTF.
QString MemoRtfToPlainText(const CLongBinary& field);
// A minimal rich-text document (A4, Times New Roman 12 pt) holding the text as one paragraph.
QString TextToRtfDocument(const QString& text);
