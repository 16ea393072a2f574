#pragma once

#include "framework/platform/db/FieldExchange.h"
#include "framework/util/ZyrDateTime.h"

// Binds a date column to a CZyrDateTime: a NULL column reads as the NULL date 31.12.9999
// 00:00:00, an insert leaves a field holding it out (the column stays NULL), and an update writes
// it as NULL only while the field's null status is set.
void RFX_ZyrDateTime(CFieldExchange* pFX, const QString& name, CZyrDateTime& value);
// Binds a decimal column to its plain text at the scale (NumberText's DecimalValueText), trailing
// zeros dropped; the empty text stands for NULL.
void RFX_ZyrDecimal(CFieldExchange* pFX, const QString& name, QString& value, int scale);
