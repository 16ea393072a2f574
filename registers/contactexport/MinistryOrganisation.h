#pragma once

#include <QString>

class CZyrDatabase;

// The key of the client ministry's organisation "Resort Bravo" in the node; the database
// exception "Chyba otevření Org <openPlace> !" when it cannot be read and "Nebylo nalezeno
// Resort Bravo <missingPlace> !" when the node has none.
long FindMinistryOrganisation(CZyrDatabase* database, long node, const QString& openPlace, const QString& missingPlace);
