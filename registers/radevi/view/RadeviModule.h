#pragma once

// Registers the runner of the persons' update from RAdevi; the shell calls it once at start.
void QelRegisterRadeviModule();
