#pragma once

// Registers the tables of plan processors and solvers.
void QelRegisterProcessorsTables();
