#pragma once

// Registers the tables of resources of forces, means and services and crisis-management groups.
void QelRegisterResourcesTables();
