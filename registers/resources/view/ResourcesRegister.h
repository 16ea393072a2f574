#pragma once

// Registers everything the register of resources of forces, means and services and crisis-management groups brings: its
// tables, classes and template rows.
void QelRegisterResourcesRegister();
