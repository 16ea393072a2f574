#pragma once

// Registers everything the register of organisations, their structure, activities and addresses brings: its tables,
// classes and template rows.
void QelRegisterOrganisationsRegister();
