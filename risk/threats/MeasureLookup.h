#pragma once

class CZyrRecordset;

// Attaches to the rows the lookup of their measure (nAnPrj): a measure of a crisis plan of the
// measures module, which lies above this one and registers its class by name. None while that
// module is not part of the program.
CZyrRecordset* QelAddMeasureLookup(CZyrRecordset& rows, long* measure);
