#include "measures/forms/RsTxt.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrFieldMemo.h"

CRsTxt::CRsTxt(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Txt"));
    AddKeyColumn(QStringLiteral("nTxt"), &m_nTxt);
    AddGuidColumn(QStringLiteral("gTxt"), &m_gTxt);
    AddColumn(QStringLiteral("DataTxt"), &m_DataTxt);
    // A text belongs to the row that refers to it and is never matched to another one.
    SetLookupPolicy(EZyrLookupPolicy::OwnedInsertOrUpdate);
}

bool CRsTxt::CanUpdate()
{
    if (!CRsBase::CanUpdate())
        return false;
    if (!GetMaster() || !IsUsed() || m_DataTxt.GetLength() > 0)
        return true;
    // An empty text is no text: the master names none, and a row it named before goes.
    UnlinkLookup(true);
    return false;
}

long CRsTxt::CopyRow(CZyrDatabase* pDatabase, long key)
{
    CRsTxt rows(pDatabase);
    rows.InitializeWithoutLookups();
    rows.SetKeyFilter(key);
    if (!rows.Open() || rows.IsEOF())
        return kPseudoNullLong;
    // A detached copy of the bytes, so that the two rows never share a block.
    const QByteArray text(rows.m_DataTxt.GetData().constData(), rows.m_DataTxt.GetLength());
    rows.SetCopyMode(false);
    rows.AddNew();
    rows.LoadCopiedValues(false);
    rows.m_DataTxt.SetData(text);
    rows.SetFieldNull(&rows.m_DataTxt, text.isEmpty());
    rows.SetFieldDirty(&rows.m_DataTxt);
    if (!rows.Update() || !rows.IsRowWritten())
        return kPseudoNullLong;
    return rows.GetKey();
}

QString CRsTxt::GetDataTxt() const
{
    QString text;
    _ZyrFieldMemoLongBinaryToStdString(m_DataTxt, text);
    return text;
}
