#pragma once

// Registers the tables of buildings, workplaces and hazardous substances with their storage.
void QelRegisterSitesTables();
