#pragma once

#include <QString>

// The texts of the XML transfer file.

// Element text as markup for a Windows-1250 file: "&", "<" and ">" escaped, a carriage return and
// every character that the code page lacks as a numeric character reference, so that nothing is
// lost or replaced on the way to the peer.
QString ZyrTransferXmlText(const QString& text);

// A text column's value in block mode: its first 255 characters without trailing white space.
QString ZyrTransferBlockText(const QString& text);
