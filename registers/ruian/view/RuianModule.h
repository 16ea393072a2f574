#pragma once

// Registers the address register's imports (their runners and texts); the shell calls it once at
// start.
void QelRegisterRuianModule();
