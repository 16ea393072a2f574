#pragma once

#include <QString>

class CZyrDatabase;

// Opens the data source with the user name and password of the program's connection, the name
// braced where needed so that it cannot add attributes; fails with the open-failure text, which
// names the source and nothing of the login. The driver's words go to the log with passwords masked.
void ZyrOpenDataSource(CZyrDatabase& outside, const QString& dataSource);
