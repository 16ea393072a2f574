#pragma once

// Enters the register's search pages into the search sheet.
void QelRegisterResourcesSearchPages();
