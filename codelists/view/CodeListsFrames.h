#pragma once

// The frame classes of the module's windows and the bars each adds; from the module's entry point.
void QelRegisterCodeListsFrames();
