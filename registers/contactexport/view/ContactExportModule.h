#pragma once

// Registers the runners of the phone contact exports and the ministry's internal address transfers; the shell
// calls it once at start.
void QelRegisterContactExportModule();
