#pragma once

// Registers the tables of organisations, their structure, activities and addresses.
void QelRegisterOrganisationsTables();
