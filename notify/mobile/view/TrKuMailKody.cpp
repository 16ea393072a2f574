#include "notify/mobile/view/TrKuMailKody.h"

#include "framework/data/ZyrSqlText.h"
#include "notify/dispatch/RsVzdKod.h"
#include "product/core/QelParam.h"

CTrKuMailKody::CTrKuMailKody(QObject* form) : CZyrTransaction(form)
{
    SetUseTransaction(false);
}

QString CTrKuMailKody::EscapeField(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('*'), QStringLiteral("%*"));
    escaped.replace(QLatin1Char('#'), QStringLiteral("%#"));
    return escaped;
}

bool CTrKuMailKody::Exec()
{
    CQelParam* param = QelGetParam();
    CRsVzdKod codes(GetDatabase(), false);
    codes.InitializeWithoutLookups();
    codes.SetFilter(
        SqlKeyTerm(QStringLiteral("VzdKod.nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0));
    codes.SetSort(QStringLiteral("KodVzdKod, IdeVzdKod"));
    codes.OpenOrThrow();
    if (codes.IsEOF()) {
        ShowMessage(QStringLiteral("V seznamu aktivačních kódů nebyl nalezen žádný aktivační kód !"),
                    EZyrMessage::Plain);
        return false;
    }
    const QString star = QStringLiteral("*");
    for (; !codes.IsEOF(); codes.MoveNext()) {
        const QString kind = codes.m_nKodVzdKod == CRsVzdKod::kSolution ? QStringLiteral("R") : QStringLiteral("V");
        m_messages.Add(star + kind + star + EscapeField(codes.m_strIdeVzdKod) + star +
                       EscapeField(codes.m_strNazVzdKod) + star + EscapeField(codes.m_strTextZpravy) +
                       QStringLiteral("*#"));
    }
    codes.Close();
    return true;
}
