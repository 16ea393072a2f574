#pragma once

#include <QString>

// The texts of the XML transfer file.

// Element text as markup for a Windows-1250 file: "&", "<" and ">" escaped, a carriage return and
// every character that the code page lacks as a numeric character reference, so that nothing is
// lost or replaced on the way to the peer. Taken by value: a text that needs no reference, as
// nearly every one, passes on as it came, without a copy.
QString ZyrTransferXmlText(QString text);

// A text column's value cut as block mode reads it: its first 255 characters without trailing
// white space.
void ZyrCutBlockText(QString& text);
