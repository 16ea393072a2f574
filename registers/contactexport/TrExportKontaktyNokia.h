#pragma once

#include "registers/contactexport/TrExportNokia.h"

// Command 1386: the persons who are members of the listed crisis groups of this node, one line
// each in "<program>Nokia.csv", with the client ministry's naming rules for its own persons.
class CTrExportKontaktyNokia : public CTrExportNokia
{
public:
    explicit CTrExportKontaktyNokia(const QString& groups);

    // The client ministry's prefixes of a surname by the holder's function (case-sensitive parts
    // of its name), each put in front of the result so far; the unit identifier adds its head.
    static QString MinistrySurname(const QString& surname, const QString& function, const QString& unitId);

protected:
    bool Run() override;
};
