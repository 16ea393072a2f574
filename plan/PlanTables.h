#pragma once

// Registers the tables of crisis-plan documents and their chapters.
void QelRegisterPlanTables();
