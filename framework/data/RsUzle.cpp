#include "framework/data/RsUzle.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"

namespace {

constexpr int kGuidLength = 255;

} // namespace

CRsUzle::CRsUzle(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Uzle"));
    SetKeyMember(&m_nUzlu);
    SetKeyColumn(QStringLiteral("nUzlu"));
    SetGuidColumn(&m_gUzlu, QStringLiteral("gUzlu"));
    SetGenerateKey();
    AddColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddColumn(QStringLiteral("gUzlu"), &m_gUzlu, kGuidLength);
}

long CRsUzle::GetNodeIdByGid(const QString& guid)
{
    if (IsOpen())
        Close();
    m_strFilter = QStringLiteral("gUzlu = ") + SqlTextLiteral(guid);
    long node = 0;
    try {
        if (!Open())
            return 0;
        if (IsEOF()) {
            AddNew();
            m_gUzlu = guid;
            Update();
        }
        node = m_nUzlu;
    } catch (const CDBException& e) {
        ZyrShowMessage(EZyrMessage::Warning, e.m_strError);
    }
    Close();
    return node;
}
