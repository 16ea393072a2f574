#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/platform/values/PseudoNull.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class CRsAnZdroje;
class CRsEvidDokl;
class CRsEvidDoklPol;
class CRsEvidPlan;
class CRsProstr;
class CZyrProgressCallback;

// Turns the selected rows of a receipt or issue plan into receipts, issues or transfers of this
// node in one run: rows that agree on the document's header share one document, each row gives an
// item (a transfer's a linked pair), and the plan rows carried out are removed.
class CTrEvidPlanDokl : public CZyrTransaction
{
public:
    // What a transfer run asks before it starts: where the goods go and which custodian acts.
    struct STransferTarget
    {
        long m_nEvidInventSkup = kPseudoNullLong;
        long m_nEvidSkladu = kPseudoNullLong;
        QString m_strJeOchr1 = QStringLiteral("A");
        QString m_strJeOchr2 = QStringLiteral("N");
    };
    // Shows the transfer page over the calling window; false when it was not finished.
    using Ask = std::function<bool(STransferTarget& target, QObject* callingWindow)>;
    using ProgressFactory = std::function<std::unique_ptr<CZyrProgressCallback>(const QString& caption, QObject*)>;

    // kind: 0 receipts, 1 issues, 3 transfers; planKeys: the selected plan rows in list order.
    CTrEvidPlanDokl(QObject* listWindow, long kind, std::vector<long> planKeys, Ask ask = {});
    ~CTrEvidPlanDokl() override;

    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }

    // A transfer's target from the page.
    bool DoPrepare() override;
    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    bool Exec() override;

    // The documents made by the run.
    long GetDocumentCount() const { return long(m_documents.size()); }

private:
    // The header values that put rows into one document, in their order.
    enum EHeader
    {
        kIdeRozh,
        kIdePoz,
        kIdeSmlouvy,
        kIdeEvidSkladu,
        kIdeEvidSkladu2,
        kNazEvidInventSkup,
        kNazEvidInventSkup2,
        kNazOrgOchr,
        kNazOrgDokl,
        kIdeEvidUdal,
        kKodDuvodu,
        kNazDuvodu,
        kNazOsoby1,
        kNazFunkce1,
        kNazOsoby3,
        kNazOsoby4,
        kNazEvidUdal,
        kHeaderCount
    };
    struct SPlanDoklPol
    {
        long m_nEvidPlan = 0;
        long m_nAnZdroje = kPseudoNullLong;
        QString m_strCena;
        QString m_strIdeEvidPlan;
        QString m_strIdeAnZdroje;
    };
    struct SPlanDokl
    {
        std::vector<SPlanDoklPol> m_items;
        long m_nEvidDokl = 0;
        long m_nEvidSkladu2 = 0;
        long m_nEvidInventSkup2 = 0;
        long m_nKodDuvodu = kPseudoNullLong;
        std::array<QString, kHeaderCount> m_header;
    };

    void CollectPlanRow(CRsEvidPlan& plan);
    void ResolveAnZdroje(CRsEvidPlan& plan, SPlanDoklPol& item);
    void CreateDokl(SPlanDokl& document);
    void CreateDoklPol(const SPlanDokl& document, const SPlanDoklPol& item);
    long FindOrCreateAnZdroje(const CRsEvidPlan& plan);
    void FillProstr(const CRsEvidPlan& plan, CRsProstr& means);
    void FillAnZdroje(const CRsEvidPlan& plan, const QString& meansName);
    // Reads the plan row of the key; false when the table cannot be read.
    bool ReadPlan(long key);
    void CheckCancel();
    QString KindWord() const;
    long OwnNode() const;

    long m_nKind;
    std::vector<long> m_planKeys;
    Ask m_ask;
    ProgressFactory m_progressFactory;
    std::unique_ptr<CZyrProgressCallback> m_progress;
    STransferTarget m_target;
    QString m_strTargetStore;
    QString m_strTargetGroup;
    QString m_strProcessorOrg;
    QString m_strNewResourceOrg;
    std::vector<SPlanDokl> m_documents;

    std::unique_ptr<CRsEvidPlan> m_pPlan;
    std::unique_ptr<CRsEvidDokl> m_pDokl;
    std::unique_ptr<CRsEvidDoklPol> m_pDoklPol;
    std::unique_ptr<CRsAnZdroje> m_pAnZdroje;
};
