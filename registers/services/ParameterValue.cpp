/*
 * Reads both fields by name from the current row and joins them, number first, without a
 * separator.
 */
#include "registers/services/ParameterValue.h"

#include "framework/data/recordset/ZyrRecordset.h"

QString QelParameterValueText(CZyrRecordset& parameter)
{
    return parameter.GetFieldTextByName(QStringLiteral("HodnParNum")) +
           parameter.GetFieldTextByName(QStringLiteral("HodnParText"));
}
