#pragma once

// Registers the texts of the search sheet and its pages, and the sheet as the search entry; the shell calls it
// once at start.
void QelRegisterQueryModule();
