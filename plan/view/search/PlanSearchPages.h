#pragma once

// Enters the search pages of the plans and of the measures and event solutions they name into the search sheet.
void QelRegisterPlanSearchPages();
