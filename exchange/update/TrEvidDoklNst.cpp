#include "exchange/update/TrEvidDoklNst.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "registers/organisations/RsOrgStrukt.h"

namespace {

constexpr CTrEvidNstKind kDocumentKinds[] = {
    {.kind = CTrEvidDoklNst::kStockingOrders,
     .caption = u"Odeslání aktualizačních nst z vybraných naskladňovacích příkazů",
     .prepareText = u"Příprava naskladňovacích příkazů k odeslání ... ",
     .sendText = u"Odesílání naskladňovacích příkazů ...",
     .exportMode = CTrWizPren::kModeStockingOrders,
     .prefix = u"NP_"},
    {.kind = CTrEvidDoklNst::kUnstockingOrders,
     .caption = u"Odeslání aktualizačních nst z vybraných vyskladňovacích příkazů",
     .prepareText = u"Příprava vyskladňovacích příkazů k odeslání ... ",
     .sendText = u"Odesílání vyskladňovacích příkazů ...",
     .exportMode = CTrWizPren::kModeUnstockingOrders,
     .prefix = u"VP_"},
    {.kind = CTrEvidDoklNst::kEntryPermits,
     .caption = u"Odeslání aktualizačních nst z vybraných povolení ke vstupu",
     .prepareText = u"Příprava povolení ke vstupu k odeslání ... ",
     .sendText = u"Odesílání povolení ke vstupu ...",
     .exportMode = CTrWizPren::kModeEntryPermits,
     .prefix = u"PV_"},
};

const CTrEvidNstFamily kDocuments{
    .table = u"EvidDokl",
    .keyColumn = u"nEvidDokl",
    .nothingSelected = u"Pro odeslání nebyl vybrán žádný doklad!",
    .wrongKind = u"Chybný typ dokladu!",
    .wrongExportKind = u"Chybný typ dokladu pro tvorbu NST!",
    .kinds = kDocumentKinds,
};

} // namespace

CTrEvidDoklNst::CTrEvidDoklNst(QObject* listWindow, long kind, std::vector<long> keys)
    : CTrEvidNstSend(kDocuments, listWindow, kind, std::move(keys))
{
}

QString CTrEvidDoklNst::TargetOf(CZyrRecordset& record)
{
    if (const QString target = TextColumn(record, QStringLiteral("GidUzlu")); !target.isEmpty())
        return target;
    const QString document = TextColumn(record, QStringLiteral("IdeEvidDokl"));
    const QString branch = TextColumn(record, QStringLiteral("NazOrgStrukt2"));
    if (branch.isEmpty())
        ZyrThrowDbError(QStringLiteral("U dokladu '") + document + QStringLiteral("' není uvedena pobočka!"));
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    CRsOrgStrukt units(GetDatabase());
    units.InitializeWithoutLookups();
    units.SetFilter(u'(' +
                    SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), context ? context->GetOwnNode() : 0) +
                    QStringLiteral(" AND JePobocka = 'A' AND NazOrgStrukt = ") + SqlTextLiteral(branch) + u')');
    if (!units.Open())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít organizační strukturu pro zjištění pobočky!"));
    if (units.IsEOF())
        ZyrThrowDbError(QStringLiteral("U dokladu '") + document + QStringLiteral("' nebyla nalezena pobočka '") +
                        branch + QStringLiteral("'!"));
    const QString target = units.m_strGidUzlu;
    units.Close();
    if (target.isEmpty())
        ZyrThrowDbError(QStringLiteral("U dokladu '") + document + QStringLiteral("' není pro pobočku '") + branch +
                        QStringLiteral("' uveden název uzlu!"));
    return target;
}
