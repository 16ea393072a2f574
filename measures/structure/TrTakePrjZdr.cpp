/*
 * Walks the measure's own edges and their resource requirements, and replaces each foreign
 * resource key by one from the own node. A match is searched by kind and identifier before a copy
 * is made, so later requirements can reuse an earlier copy that keeps both values.
 */
#include "measures/structure/TrTakePrjZdr.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "product/core/QelParam.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"

CTrTakePrjZdr::CTrTakePrjZdr(long mainKey, QObject* callingWindow)
    : CTrMeasureTreeCommand(mainKey, callingWindow, QString())
{
}

CTrTakePrjZdr::CTrTakePrjZdr(long mainKey, CZyrTransaction* parent) : CTrMeasureTreeCommand(mainKey, parent) {}

void CTrTakePrjZdr::Change()
{
    for (const long edge : OwnEdges())
        TakeEdgeResources(edge);
}

void CTrTakePrjZdr::TakeEdgeResources(long edge)
{
    CRsAnHranyPoz rows(GetDatabase());
    rows.InitializeWithoutLookups();
    // The filter names the edge, not the resource, so a changed row still belongs to the set being
    // walked.
    rows.SetFilter(QStringLiteral("nAnHrany = ") + QString::number(edge));
    rows.OpenOrThrow();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const long taken = TakeResource(rows.m_nAnZdroje);
        if (taken == rows.m_nAnZdroje)
            continue;
        rows.Edit();
        rows.m_nAnZdroje = taken;
        rows.Update();
    }
}

long CTrTakePrjZdr::TakeResource(long resource)
{
    const long own = QelGetParam()->GetOwnNode();
    CRsAnZdroje row(GetDatabase());
    row.InitializeWithoutLookups();
    row.SetKeyFilter(resource);
    row.OpenOrThrow();
    // A missing resource returns its own key, which makes the caller leave the requirement as it
    // is.
    if (row.IsEOF() || row.m_nUzlu == own)
        return resource;
    CRsAnZdroje same(GetDatabase());
    same.InitializeWithoutLookups();
    same.SetFilter(QStringLiteral("nUzlu = ") + QString::number(own) + QStringLiteral(" AND KodTypu = ") +
                   QString::number(row.m_nKodTypu) + QStringLiteral(" AND ") + QStringLiteral("IdeAnZdroje = ") +
                   SqlTextLiteral(row.m_strIdeAnZdroje));
    // With several matches the lowest key wins: of 12 and 40, 12 is taken each time.
    same.SetSort(QStringLiteral("nAnZdroje"));
    same.OpenOrThrow();
    return same.IsEOF() ? CopyResourceToOwnNode(resource) : same.m_nAnZdroje;
}

long CTrTakePrjZdr::CopyResourceToOwnNode(long resource)
{
    CRsAnZdroje rows(GetDatabase());
    // Unlike the searches above, the copy opens with lookups; the unused ones are dropped before
    // saving.
    rows.Initialize();
    rows.SetKeyFilter(resource);
    rows.OpenOrThrow();
    if (rows.IsEOF())
        return resource;
    rows.AddNew();
    rows.LoadCopiedValues(false);
    rows.ResetIdentity();
    // The framework writes no row of another node.
    rows.m_nUzlu = QelGetParam()->GetOwnNode();
    rows.RemoveUnusedLookups();
    // Both checks are needed, as Update may succeed without a row being written; the requirement
    // must not receive the key of an unsaved copy.
    if (!rows.Update() || !rows.IsRowWritten())
        ZyrThrowDbError(QStringLiteral("Kopii zdroje ") + rows.m_strIdeAnZdroje +
                        QStringLiteral(" se nepodařilo uložit do vlastního uzlu."));
    // After AddNew and Update this member holds the key of the copy, not the one passed in.
    return rows.m_nAnZdroje;
}
