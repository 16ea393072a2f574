#pragma once

class CZyrDatabase;

// The processor of the analysis project of the key; 0 when it has none or cannot be read.
long QelReadProjectProcessor(CZyrDatabase* pDatabase, long key);
