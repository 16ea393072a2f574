#pragma once

// The plan's places of the main tree: a processor's documents in their user folders, a plan's chapters and a
// chapter item's label; the module's entry point registers them.
void QelRegisterPlanTreeBranches();
