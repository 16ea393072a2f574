#pragma once

#include <QString>

class CZyrDatabase;

// The key of the client ministry's organisation "Resort Bravo" in the node; a failed open throws as
// shown, and the database exception "Nebylo nalezeno Resort Bravo <missingPlace> !" says that the
// node has none.
long FindMinistryOrganisation(CZyrDatabase* database, long node, const QString& missingPlace);
