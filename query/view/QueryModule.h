#pragma once

// Registers the texts of the search sheet and its pages; the shell calls it once at start.
void QelRegisterQueryModule();
