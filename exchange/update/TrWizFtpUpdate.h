#pragma once

#include "exchange/update/ZyrUpdateSet.h"
#include "framework/data/transaction/ZyrTransaction.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class CQelShellContext;
class CZyrClock;

// The update from the exchange server: reads the signed manifest "Update.xml" of the server's
// update folder, offers the sets newer than what this node applied, downloads the chosen ones,
// checks each file against the digest of the manifest and applies them kind by kind (workbooks,
// data files, NST files, the program), recording each in ZyrUpd. From the menu, or for an
// export that asked for it.
class CTrWizFtpUpdate : public CZyrTransaction
{
public:
    // The wizard over the candidates: the labels of the rows left after Finish, none after Cancel.
    // The user-interface layer installs it.
    using WizardRunner = std::function<std::optional<QStringList>(const CTrWizFtpUpdate& command)>;
    static void SetWizardRunner(WizardRunner runner);
    // Opens the list of the template through the document manager; installed by the shell.
    using ListOpener = std::function<void(int templateId)>;
    static void SetListOpener(ListOpener opener);

    static inline const QString kSilentRunText =
        QStringLiteral("Aktualizaci z FTP serveru nelze provést při běhu z příkazové řádky !");
    static inline const QString kManifestName = QStringLiteral("Update.xml");
    static inline const QString kSignatureName = QStringLiteral("Update.sgn");
    static inline const QString kLocalSubFolder = QStringLiteral("UPDATE/");

    // The menu form.
    CTrWizFtpUpdate();
    // The form of the transfer command after its export.
    explicit CTrWizFtpUpdate(CZyrTransaction* owner);
    ~CTrWizFtpUpdate() override;

    // The menu's run: a preparation that ends with a text shows it.
    static bool RunMenu();

    bool IsSilent() const override;
    bool DoPrepare() override;
    bool Exec() override;

    // Applies every chosen set of the kind (0 program, 1 workbooks, 2 NST, 3 data).
    void ApplySets(int kind);
    // What this node applied under the label; an empty record when nothing.
    void ReadAppliedUpdate(const QString& label, CZyrUpdateSet& record);
    // The candidates whose label is one of the labels, in their order.
    static QList<CZyrUpdateSet> KeepByLabels(const QList<CZyrUpdateSet>& candidates, const QStringList& labels);

    const QString& GetLocalFolder() const { return m_strLocalFolder; }
    const QString& GetServerLabel() const { return m_strServerLabel; }
    const QString& GetServerAddress() const { return m_strServerAddress; }
    const QList<CZyrUpdateSet>& GetCandidates() const { return m_candidates; }
    const QList<CZyrUpdateSet>& GetChosenSets() const { return m_chosen; }
    // The clock of the installer's waits; the system clock unless set.
    void SetClock(const CZyrClock* clock) { m_pClock = clock; }
    const CZyrClock& GetClock() const;
    // The context of this installation's node: its designation and the node the next list is for.
    static CQelShellContext* GetContext();

private:
    void ReadSettings();
    bool Prepare();
    void Apply();
    // The manifest and its signature, downloaded and verified; false with the error text set.
    bool FetchManifest();
    void AddSummary(const QString& line);

    CZyrTransaction* m_pOwner = nullptr;
    QString m_strLocalFolder;
    QString m_strServerLabel;
    QString m_strServerAddress;
    QString m_strRemoteFolder;
    QString m_strOwnNodeGuid;
    QList<CZyrUpdateSet> m_candidates;
    QList<CZyrUpdateSet> m_chosen;
    bool m_bContinue = false;
    QString m_strSummary;
    const CZyrClock* m_pClock = nullptr;
};
