#pragma once

class CZyrRecordset;
class QObject;

// After a command made a row, perhaps on a connection of its own: waits until the recordset reads the row of the
// key, then the main window and the window that started the command reload. False when the row does not show.
bool QelReloadForNewRow(CZyrRecordset& rows, long key, QObject* caller);
