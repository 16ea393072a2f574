#pragma once

#include <QString>

class CZyrRecordset;

// The value a number-or-text parameter shows: the list texts of its number and of its text run
// together, since a parameter normally holds only one of them.
QString QelParameterValueText(CZyrRecordset& parameter);
