#pragma once

#include <QString>

// A failure as the user is told it: the program's own sentences, and what only a developer reads
// (the "[Class::Method()]:" trail of the operations that failed and the libraries' and database's
// own texts). A library text of a known kind adds the program's sentence for it.
struct CZyrFailureText
{
    QString lead;
    QString detail;
};

CZyrFailureText ZyrSplitFailure(const QString& text);
// The lead with the detail as its details (ZyrWithDetails), as a database refusal is shown; a text
// with nothing but a trail and library texts leads with "Operace se nezdařila !".
QString ZyrFailureToShow(const QString& text);
