#pragma once

class CZyrClientDocManager;

// Registers every view and report template of the program on the manager, in the order that
// decides duplicate ids, and logs every id registered twice.
void QelRegisterTemplates(CZyrClientDocManager& manager);
