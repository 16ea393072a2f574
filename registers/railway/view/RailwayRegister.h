#pragma once

// Registers everything the register of railway infrastructure and rolling stock brings: its tables, classes and
// template rows.
void QelRegisterRailwayRegister();
