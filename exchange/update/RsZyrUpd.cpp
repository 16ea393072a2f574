#include "exchange/update/RsZyrUpd.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrUniqFilter.h"

CRsZyrUpd::CRsZyrUpd(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZyrUpd"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nZyrUpd"), &m_nZyrUpd);
    AddGuidColumn(QStringLiteral("gZyrUpd"), &m_gZyrUpd);
    AddColumn(QStringLiteral("LabelUpd"), &m_strLabelUpd);
    AddColumn(QStringLiteral("TypeUpd"), &m_strTypeUpd);
    AddColumn(QStringLiteral("VerUpd"), &m_strVerUpd);
    AddColumn(QStringLiteral("NoteUpd"), &m_strNoteUpd);
    AddColumn(QStringLiteral("DatUpd"), &m_datDatUpd);
}

void CRsZyrUpd::DefineUniqueKey()
{
    CZyrUniqFilter label(this);
    label.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    label.AddText(&m_strLabelUpd, QStringLiteral("LabelUpd"));
    AddUniqueFilter(label);
}

void CRsZyrUpd::SetOwnLabelFilter(const QString& label)
{
    SetFilter(QStringLiteral("nUzlu = ") + QString::number(GetOwnNode()) + QStringLiteral(" AND LabelUpd = ") +
              SqlTextLiteral(label));
}
