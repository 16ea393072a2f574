#pragma once

#include <QString>

// The condition that keeps the rows of a register to the one record a user's right binds the
// user to ("column = record"); empty when nobody is logged in or the right binds no record.
QString RightRecordFilter(int right, const QString& keyColumn);
