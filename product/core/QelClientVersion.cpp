/*
 * Answers what the installed edition is by searching its text for marker words, and picks the main
 * toolbar and menu from the answers. It also looks in the database for active users of the
 * program's own node, and keeps the list of plan outline kinds that are allowed.
 * IsPlanOutlineAllowed only reads that list, so the list has to be filled first.
 */
#include "product/core/QelClientVersion.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsUzle.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/platform/db/DbException.h"
#include "product/core/QelShellApp.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelMenuIds.h"

namespace {

constexpr long kOwnNodeGuidValue = 100001;

// Only builds the exception, with the general-error SQLSTATE HY000; the caller has to throw it.
CDBException TableNotOpened(const CZyrRecordset& set)
{
    return CDBException(SqlReturn::Error, QStringLiteral("HY000"), 0,
                        QStringLiteral("Nepodařilo se otevřít tabulku '") + set.GetDefaultSQL() + QStringLiteral("'!"));
}

} // namespace

CQelClientVersion::CQelClientVersion(const QString& editionText, const QString& productWord)
    : m_strEdition(editionText), m_strProductWord(productWord)
{
}

bool CQelClientVersion::HasWord(const char16_t* word) const
{
    // This is a case-sensitive substring search, so a word also counts when it is part of a longer
    // one.
    return m_strEdition.contains(QString::fromUtf16(word), Qt::CaseSensitive);
}

int CQelClientVersion::UsersDefined() const
{
    // The admin edition returns before any database access.
    if (IsAdminEdition())
        return 0;
    CQelShellApp* app = QelGetShellApp();
    CZyrDatabase* database = app ? app->GetDatabase() : nullptr;
    const QString guid = CRsZyrSys(database).GetValue(kOwnNodeGuidValue);

    CRsUzle nodes(database);
    nodes.DisableBaseFilter();
    nodes.SetMultiFetchRows(10);
    nodes.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(guid));
    if (!nodes.Open())
        throw TableNotOpened(nodes);
    // A GUID without a node row gives 0, the same result as a node without active users.
    if (nodes.IsEOF()) {
        nodes.Close();
        return 0;
    }
    // The field has to be read before the recordset closes; its text becomes the nUzlu condition
    // of the user query.
    const QString node = nodes.GetFieldText(0, true, true);
    nodes.Close();

    // Without the users' recordset in the program there is nobody to check.
    std::unique_ptr<CZyrRecordset> users = ZyrCreateRecordsetOfClass(QStringLiteral("CRsUziv"), database);
    if (!users)
        return 0;
    users->SetMultiFetchRows(10);
    users->AddFilter(QStringLiteral("nUzlu = ") + node);
    users->AddFilter(QStringLiteral("JeAktivni = 'A'"));
    if (!users->Open())
        throw TableNotOpened(*users);
    // Existence is enough, so the result is a flag and not a count: one active user and fifty both
    // return 1.
    const bool any = !users->IsEOF();
    users->Close();
    return any ? 1 : 0;
}

int CQelClientVersion::IsManualEdition() const
{
    return HasWord(kManualWord) ? 1 : 0;
}

QString CQelClientVersion::GetProductWord() const
{
    return m_strProductWord == QStringLiteral("QELZYR") ? QString() : m_strProductWord;
}

bool CQelClientVersion::IsAdminEdition() const
{
    return HasWord(kAdminWord);
}

bool CQelClientVersion::IsPkltEdition() const
{
    return HasWord(u"PKLT");
}

bool CQelClientVersion::IsRvltEdition() const
{
    return HasWord(u"RVLT");
}

bool CQelClientVersion::IsTpkvEdition() const
{
    return HasWord(u"TPKV");
}

bool CQelClientVersion::IsExtendedEdition() const
{
    // Defined by exclusion: a text with none of the three words, even an empty one, counts as
    // extended.
    return !(HasWord(u"TPKV") || HasWord(kBasicWord) || HasWord(kStandardWord));
}

int CQelClientVersion::GetToolbarId() const
{
    // TPKV is tested before the product, so it wins when both apply. GetMainMenuId uses the same
    // order, which keeps toolbar and menu matched.
    if (IsTpkvEdition())
        return kToolBarMainTpkv;
    if (IsQelZyrProduct())
        return kToolBarMain;
    if (IsProductVariantB())
        return kToolBarMainVariantB;
    return kToolBarMainOther;
}

int CQelClientVersion::GetMainMenuId() const
{
    if (IsTpkvEdition())
        return kMenuMainTpkv;
    if (IsQelZyrProduct())
        return kMenuMain;
    if (IsProductVariantB())
        return kMenuMainVariantB;
    return kMenuMainOther;
}

void CQelClientVersion::AllowPlanOutlines(const std::vector<long>& registeredKinds)
{
    // Clearing first lets a repeated call rebuild the list. With registered kinds 3 and 5, only 3
    // is allowed, since 5 is not among the candidates.
    m_arrOutlines.clear();
    for (const long kind : {201L, 3L, 302L})
        AllowPlanOutline(kind, registeredKinds);
}

void CQelClientVersion::AllowPlanOutline(long kind, const std::vector<long>& registeredKinds)
{
    // The second condition keeps each kind in the list at most once.
    if (std::find(registeredKinds.begin(), registeredKinds.end(), kind) != registeredKinds.end() &&
        !IsPlanOutlineAllowed(kind))
        m_arrOutlines.push_back(kind);
}

bool CQelClientVersion::IsPlanOutlineAllowed(long kind) const
{
    return std::find(m_arrOutlines.begin(), m_arrOutlines.end(), kind) != m_arrOutlines.end();
}
