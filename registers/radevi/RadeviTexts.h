#pragma once

#include <QString>

class CZyrRecordset;

// The texts of a person update composed from a row of the personnel database's view.

// The street followed by the house number "CISLO_POP/CISLO_ORIENT", each part only when given.
QString JoinStreet(const QString& street, const QString& houseNumber, const QString& orientationNumber);
// The municipality and its part joined by " - ".
QString JoinPlace(const QString& municipality, const QString& part);
// "Surname First, title, title after, personal number" for the protocol.
QString PersonDisplayName(const QString& surname, const QString& firstName, const QString& titleBefore,
                          const QString& titleAfter, const QString& personalNumber);
// The text cut to the size of the column as the open recordset reports it (as declared when it
// is not open); a size unknown to both cuts nothing.
QString CutToColumn(const QString& text, const CZyrRecordset& recordset, const QString& column);
// The contact texts: blanks removed (mobiles and lines) and trimmed, then cut to the size; a
// mobile gets "+420" in front unless it carries it already.
QString PrepareMobile(const QString& text, int size);
QString PrepareLine(const QString& text, int size);
QString PrepareEmail(const QString& text, int size);
