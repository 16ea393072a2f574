#include "exchange/update/RsZyrUpd.h"

#include "framework/data/ZyrSqlText.h"

CRsZyrUpd::CRsZyrUpd(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZyrUpd"));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    AddKeyColumn(QStringLiteral("nZyrUpd"), &m_nZyrUpd);
    AddGuidColumn(QStringLiteral("gZyrUpd"), &m_gZyrUpd);
    AddColumn(QStringLiteral("LabelUpd"), &m_strLabelUpd);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("LabelUpd"));
    AddColumn(QStringLiteral("TypeUpd"), &m_strTypeUpd);
    AddColumn(QStringLiteral("VerUpd"), &m_strVerUpd);
    AddColumn(QStringLiteral("NoteUpd"), &m_strNoteUpd);
    AddColumn(QStringLiteral("DatUpd"), &m_datDatUpd);
}

void CRsZyrUpd::SetOwnLabelFilter(const QString& label)
{
    SetFilter(QStringLiteral("nUzlu = ") + QString::number(GetOwnNode()) + QStringLiteral(" AND LabelUpd = ") +
              SqlTextLiteral(label));
}
