#pragma once

// Registers everything the risk analysis brings: its tables, template rows, captions, recordset
// and view classes; the shell calls it once at start, in building order.
void QelRegisterRiskModule();
