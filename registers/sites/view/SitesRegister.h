#pragma once

// Registers everything the register of buildings, workplaces and hazardous substances with their storage brings: its
// tables, classes and template rows.
void QelRegisterSitesRegister();
