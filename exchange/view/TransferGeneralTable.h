#pragma once

#include "exchange/transfer/TrWizPren.h"

// The rows of a crisis-plan chapter's general overview as its document reads them: the overview's
// source list of the table code, filtered by the chapter's node choice and filter rows. Nothing
// is created for a table code that names no overview list.
CTrWizPren::SGeneralTable QelTransferGeneralTable(CZyrDatabase* database, long chapter, long tableCode, long node,
                                                  const QString& nodeGuid);
