#pragma once

#include "framework/util/ZyrDateTime.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <variant>
#include <vector>

class CZyrRecordset;

// What the bound columns of a row hold, in column order, each with its NULL flag.
using CZyrBoundValue = std::variant<long, QString, double, CZyrDateTime, QByteArray>;
using CZyrRowValues = std::vector<std::pair<CZyrBoundValue, bool>>;

CZyrRowValues ZyrTakeRowValues(const CZyrRecordset& rows);
// Writes the values into the bound columns of a recordset of the same class.
void ZyrPutRowValues(CZyrRecordset& rows, const CZyrRowValues& values);
