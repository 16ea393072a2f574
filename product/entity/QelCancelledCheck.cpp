#include "product/entity/QelCancelledCheck.h"

#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrConditionFit.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/entity/fields/QelEdit.h"
#include "product/entity/fields/QelEditMember.h"

bool QelAcceptNotCancelled(CQelEdit& edit, const QString& column, bool bExactA)
{
    const QString text = edit.GetText();
    CZyrRecordset* bound = edit.GetRecordset();
    if (text.isEmpty() || !bound)
        return true;
    // A code kept as text in another table's row has its flag in the code's own table.
    const QString table = edit.GetLookupTable();
    std::unique_ptr<CZyrRecordset> codes;
    if (table == bound->GetTableName())
        codes = bound->Clone();
    else if (const CZyrRecordsetClass* codeClass = bound->GetDatabase()->FindRecordsetClass(table))
        codes = codeClass->CreateObject(bound->GetDatabase());
    if (!codes)
        return true;
    codes->Initialize();
    // The bound row may be joined under an alias of its own (a set's element), which the node condition must name.
    codes->SetFilter(ZyrFitCondition(*codes, QelJoinConditions({edit.GetNodeCondition(), QelEquals(column, text)})));
    if (!codes->Open())
        return true;
    const CZyrBoundColumn flag = ZyrFindBoundColumn(codes.get(), QStringLiteral("JeZruseno"));
    const QString value = !codes->IsEOF() && flag ? *static_cast<const QString*>(flag.Member()) : QString();
    codes->Close();
    if (bExactA ? value != u"A" : value.trimmed() != u"A")
        return true;
    ZyrWarn(QLatin1Char('\'') + text + QStringLiteral("' je zrušeno !"));
    return false;
}
