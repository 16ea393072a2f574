#pragma once

#include <QString>

// The lookup filters of a stock document's party pickers, from what the form already holds. Typed
// text enters only as a literal and is compared upper-cased on both sides.

// The node's organisations whose name holds the typed text anywhere.
QString StockOrganisationFilter(long nNode, const QString& typed);
// The node's persons of the named organisation whose surname begins with the typed text; either
// text empty leaves its part out.
QString StockPersonFilter(long nNode, const QString& organisation, const QString& typed);
// The node's buildings whose name holds the typed text anywhere.
QString StockBuildingFilter(long nNode, const QString& typed);
