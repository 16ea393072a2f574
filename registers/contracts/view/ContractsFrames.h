#pragma once

// The frame of the lists whose rows show their pdf file, with its toolbar; from the register's entry point.
void QelRegisterContractsFrames();
