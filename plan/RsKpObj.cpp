#include "plan/RsKpObj.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsKpObj::CRsKpObj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("KpObj"));
    SetKeyMember(&m_nKpObj);
    SetKeyColumn(QStringLiteral("nKpObj"));
    SetGuidColumn(&m_gKpObj, QStringLiteral("gKpObj"));
    SetParentColumn(&m_nKpObjVys, QStringLiteral("nKpObjVys"));
    AddColumn(QStringLiteral("nKpObj"), &m_nKpObj);
    AddColumn(QStringLiteral("gKpObj"), &m_gKpObj, kTextLength);
    AddColumn(QStringLiteral("nKpObjVys"), &m_nKpObjVys);
    AddColumn(QStringLiteral("NazKpObj"), &m_strNazKpObj, kTextLength);
    AddColumn(QStringLiteral("nDocPopKpOb"), &m_nDocPopKpOb);
    AddColumn(QStringLiteral("nKp"), &m_nKp);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    for (auto [name, member] :
         {std::pair{"Int001", &m_nInt001}, std::pair{"Int002", &m_nInt002}, std::pair{"Int003", &m_nInt003},
          std::pair{"Int004", &m_nInt004}, std::pair{"Int005", &m_nInt005}})
        AddColumn(QString::fromLatin1(name), member);
}
