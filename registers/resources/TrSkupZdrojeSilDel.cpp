/*
 * Deletes from the target group the force resources that match those of the other group. The base
 * finds that group and supplies the matches; Exec deletes them one by one and reports the total.
 * The other group's rows serve as the pattern.
 */
#include "registers/resources/TrSkupZdrojeSilDel.h"

#include "registers/resources/RsAnZdroje.h"

#include <vector>

CTrSkupZdrojeSilDel::CTrSkupZdrojeSilDel(long targetKey, QObject* callingWindow, Ask ask, Progress progress)
    : CTrSkupZdrojeSil(targetKey, callingWindow, QStringLiteral("Odstranit zdroje sil podle zdrojů sil z jiné skupiny"),
                       std::move(ask), std::move(progress))
{
}

bool CTrSkupZdrojeSilDel::Exec()
{
    long deleted = 0;
    ForEachSource(QStringLiteral("Probíhá odstraňování zdrojů sil podle jiné skupiny ... "),
                  [&](long, const std::vector<long>& matches) {
                      // Each row goes with its dependants and its deletion log, as the resource's own delete takes it.
                      for (const long key : matches) {
                          // A separate recordset per key keeps the delete to a single row, and a
                          // failure to open it throws and ends the run.
                          CRsAnZdrojeSily row(GetDatabase());
                          row.InitializeWithoutLookups();
                          row.SetKeyFilter(key);
                          row.OpenOrThrow();
                          row.Delete();
                          // Counts deleted rows, not source rows: one source with three matches
                          // adds 3.
                          ++deleted;
                      }
                  });
    SetResultText(deleted > 0 ? QStringLiteral("Podle jiné skupiny byly úspěšně odstraněny zdroje sil ! (") +
                                    QString::number(deleted) + QLatin1Char(')')
                              : QStringLiteral("Podle jiné skupiny nebyl odstraněn žádný zdroj síly !"));
    return true;
}
