#pragma once

// The register's places of the main tree: a node's processors and solvers, each with its items; the register's entry
// point registers them.
void QelRegisterProcessorsTreeBranches();
