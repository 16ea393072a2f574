#pragma once

// The stock's places of the main tree: a node's stock group (stores and material reserves, or the logistics
// department), the years of a document kind and the TPKV edition's Zepo, Bortek and reference catalogue branches; the
// module's entry point registers them.
void QelRegisterStockTreeBranches();
