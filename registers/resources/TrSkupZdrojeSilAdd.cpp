/*
 * Adds to the target group a copy of each force resource of the other group that has no match
 * there. DoPrepare first lets the base find the other group, then reads the highest order in the
 * target. Exec walks the source rows through ForEachSource and either copies or counts a
 * duplicate. The running order and the last identifier live in members, so every copy continues
 * from the one before.
 */
#include "registers/resources/TrSkupZdrojeSilAdd.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/transaction/ZyrCopiedRow.h"
#include "framework/platform/values/PseudoNull.h"
#include "registers/resources/RsAnZdroje.h"

#include <vector>

namespace {

const QString kNameSeparator = QStringLiteral(" - ");

// The source's name with its " - identifier" tail replaced by the new identifier's, within the width.
QString CopiedName(QString name, const QString& sourceIdentifier, const QString& newIdentifier, int width)
{
    const QString suffix = kNameSeparator + newIdentifier;
    // An empty identifier would reduce the search text to the bare separator and cut a name such
    // as "Velitel - sever" at its first dash, so the cut is skipped.
    if (!sourceIdentifier.isEmpty()) {
        const qsizetype tail = name.indexOf(kNameSeparator + sourceIdentifier);
        if (tail >= 0)
            name.truncate(tail);
    }
    // The suffix is kept whole and the name is shortened. With width 12, "Velitel" and " - 0031"
    // make 14 characters, so the name is cut to 5 and the result is "Velit - 0031".
    if (width > 0 && name.size() + suffix.size() > width)
        name.truncate(std::max<qsizetype>(0, width - suffix.size()));
    return name + suffix;
}

} // namespace

CTrSkupZdrojeSilAdd::CTrSkupZdrojeSilAdd(long targetKey, QObject* callingWindow, Ask ask, Progress progress)
    : CTrSkupZdrojeSil(targetKey, callingWindow, QStringLiteral("Přidat zdroje sil z jiné skupiny"), std::move(ask),
                       std::move(progress))
{
}

bool CTrSkupZdrojeSilAdd::DoPrepare()
{
    if (!CTrSkupZdrojeSil::DoPrepare())
        return false;
    CRsAnZdrojeSily last;
    last.InitializeWithoutLookups();
    last.SetMultiFetch(20, QStringLiteral("PorSkupiny"));
    last.SetFilter(SqlKeyTerm(QStringLiteral("nSkupiny"), QLatin1StringView(" = "), m_nTargetKey));
    // Descending order puts the greatest number in the first row, so one row is enough to read it.
    last.SetSort(QStringLiteral("PorSkupiny DESC"));
    if (!last.Open())
        ZyrThrowDbError(QStringLiteral("Chyba otevření zdrojů sil  !"));
    // An empty group starts from 0, so its first copy gets 1. If the greatest order is 7, the
    // copies get 8, 9 and so on.
    m_nOrder = last.IsEOF() ? 0 : CZyrRecordset::TextToLong(last.GetFieldTextByName(QStringLiteral("PorSkupiny")));
    return true;
}

bool CTrSkupZdrojeSilAdd::Exec()
{
    long duplicates = 0;
    const long count = ForEachSource(QStringLiteral("Probíhá přídávání zdrojů sil z jiné skupiny ... "),
                                     [&](long sourceKey, const std::vector<long>& matches) {
                                         if (matches.empty())
                                             Copy(sourceKey);
                                         else
                                             ++duplicates;
                                     });
    // ForEachSource throws when there are no source rows, so count is at least 1 and a result of 0
    // means that every row was a duplicate. With 5 rows and 2 duplicates the message ends in "(3,
    // duplicit 2)".
    const long added = count - duplicates;
    SetResultText(added == 0
                      ? QStringLiteral("Všechny zdroje sil z jiné skupiny byly duplicitní ! (Duplicit ") +
                            QString::number(duplicates) + QLatin1Char(')')
                      : QStringLiteral("Z jiné skupiny byly úspěšně přidány zdroje sil ! (") + QString::number(added) +
                            (duplicates > 0 ? QStringLiteral(", duplicit ") + QString::number(duplicates) : QString()) +
                            QLatin1Char(')'));
    return true;
}

void CTrSkupZdrojeSilAdd::Copy(long sourceKey)
{
    CRsAnZdrojeSily rows(GetDatabase());
    rows.InitializeWithoutLookups();
    rows.SetKeyFilter(sourceKey);
    rows.OpenOrThrow();
    if (rows.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se najít zdroj síly !"));
    const int width = rows.GetFieldPrecisionByName(QStringLiteral("NazAnZdroje"));
    // Saved before the member is cleared for the new number, because CopiedName needs the old
    // identifier to find the tail to replace.
    const QString sourceIdentifier = rows.m_strIdeAnZdroje;
    rows.AddNew();
    rows.LoadCopiedValues(false);
    rows.PrepareCopy();
    rows.m_nSkupiny = m_nTargetKey;
    rows.m_nPorSkupiny = ++m_nOrder;
    // The copy starts without a description document, so it does not share the one that belongs to
    // the source.
    rows.m_nDocPopAnZdroje = kPseudoNullLong;
    rows.SetFieldNull(&rows.m_nDocPopAnZdroje);
    // The node's next identifier, which the copy's name carries.
    rows.m_strIdeAnZdroje.clear();
    rows.SetLastIdentifier(m_strLastIdentifier);
    rows.AssignIdentifier();
    // Remembered for the next call, as each copy uses a new recordset that knows nothing of the
    // previous one. The name is composed after the numbering because it ends in the new
    // identifier.
    m_strLastIdentifier = rows.m_strIdeAnZdroje;
    rows.m_strNazAnZdroje = CopiedName(rows.m_strNazAnZdroje, sourceIdentifier, rows.m_strIdeAnZdroje, width);
    ZyrSaveCopiedRow(rows);
}
