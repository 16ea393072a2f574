#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrMessages.h"

#include <QString>
#include <functional>
#include <memory>

class CRsFunkce;
class CRsOrgStrukt;
class CRsOsoby;
class CRsOsobyFunkce;
class CRsQelzyrOsoby;
class CRsSpoje;
class CZyrDatabase;
class CZyrProgressCallback;
class QObject;

// Brings the persons of one organisation in line with the personnel database RAdevi: reads its
// person view over ODBC (settings section "RAdevi"), inserts and updates the persons with their
// permanent address, contacts and function, and writes an RTF protocol into the user's documents
// folder, which it opens. Each person is processed under a savepoint of the command's
// transaction, so that a failing person leaves nothing half-done behind.
class CTrWizRadevi : public CZyrTransaction
{
public:
    // The progress window of the run over the calling window; null when it cannot be created.
    using ProgressFactory =
        std::function<std::unique_ptr<CZyrProgressCallback>(const QString& caption, QObject* parent)>;

    static inline const QString kSection = QStringLiteral("RAdevi");
    static inline const QString kProtocolFileName = QStringLiteral("Aktualizace osob z RAdevi.rtf");

    explicit CTrWizRadevi(QObject* callingWindow = nullptr);
    ~CTrWizRadevi() override;

    void SetProgressFactory(ProgressFactory factory) { m_progressFactory = std::move(factory); }

    // Reads the settings, connects to the personnel database, finds the organisation, counts the
    // rows and asks the user; false ends the command before any change.
    bool DoPrepare() override;
    // The seven working recordsets on the application database, without lookups but the
    // person's permanent address.
    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    // Updates every person of the view, counts what happened and writes the protocol.
    bool Exec() override;

    const CZyrMessages& GetMessages() const { return m_messages; }
    // The documents folder followed by the protocol's file name.
    static QString GetProtocolPath();
    // The connect string with the user name and password of the settings' login.
    static QString LoginConnectString(const QString& connect, const QString& user, const QString& password);

    // ---- The contacts, units and functions of one person from a row of the view.
    // The five contacts of the row; with replace, the person's contacts go first.
    void CreateContacts(const CRsQelzyrOsoby& row, long person, bool replace);
    // Each answers the number of contacts it added.
    int AddMissingEmails(const CRsQelzyrOsoby& row, long person);
    int AddMissingMobiles(const CRsQelzyrOsoby& row, long person);
    int AddMissingLine(const CRsQelzyrOsoby& row, long person);
    // The unit under which the personnel database's units lie, found or created once per run.
    void EnsureRootUnit();
    // The function of the unit with the code (created under the root when missing); 0 when a
    // text is empty.
    long EnsureUnitFunction(const QString& unitCode, const QString& unitName, const QString& functionName);
    // Removes the person's links to functions of the personnel database's units; no function of
    // the person stays main.
    void ClearRadeviFunctions(long person);
    // Links the row's function to the person as the main one; with clear, the person's links to
    // the personnel database's functions go first.
    void AssignFunction(const CRsQelzyrOsoby& row, long person, bool clear);
    // 1 when the person got the row's function as a new main function.
    int ChangeFunction(const CRsQelzyrOsoby& row, long person);

protected:
    // Opens the written protocol with the desktop's viewer.
    virtual void ShowProtocol(const QString& path);

private:
    struct CContactFlags
    {
        bool main = false;
        bool permanentAddress = false;
        bool crisis = false;
        bool evacuation = false;
    };
    struct CFunctionTexts
    {
        QString unitCode;
        QString unitName;
        QString functionName;
    };

    // The texts of a row prepared for the person and his permanent address.
    struct CPersonTexts
    {
        QString number;
        QString titulPred;
        QString jmeno;
        QString prijmeni;
        QString titulZa;
        QString rodneCislo;
        QString street;
        QString place;
        QString psc;
    };

    // Reads the connection settings and opens the outside connection; false ends the command.
    bool Connect();
    void ResetRadeviFlags();
    // Processes the current row of the view.
    void UpdatePerson();
    // Each answers the ending of the person's protocol line, empty when nothing changed.
    QString InsertPerson(const CPersonTexts& texts);
    QString UpdateFoundPerson(const CPersonTexts& texts);
    // The completions of a person whose name stays, appended to the change list.
    void CompletePerson(long person, QString& changes);
    void WritePersonFields(const CPersonTexts& texts, bool address);
    void SavePerson();
    void AddPersonLine(const QString& name, const QString& ending);
    void AddTotals();
    void StartProgress(const QString& text, long rows);
    void StepProgress();
    void OpenMessages();
    // Leaves the working recordsets out of any pending add or edit after a failed person.
    void CancelPendingEdits();
    void ForgetUndoneRootUnit();

    void InsertContact(long person, const QString& typeGuid, const QString& code, const QString& description,
                       long order, CContactFlags flags);
    void InsertFunctionLink(long person, long function);
    // Whether the person has a contact of the type (with the code, when given).
    bool FindContacts(long person, const QString& typeGuid, const QString& code = QString());
    long CountContacts(long person);
    // The size of KodSpoje as the open contacts recordset reports it.
    int ContactSize() const;
    CFunctionTexts PrepareFunctionTexts(const CRsQelzyrOsoby& row);
    long TypeKey(const QString& guid) const;

    std::unique_ptr<CZyrDatabase> m_pOutside;
    std::unique_ptr<CRsQelzyrOsoby> m_pView;
    std::unique_ptr<CRsOsoby> m_pOsoby;
    std::unique_ptr<CRsSpoje> m_pSpojeInsert;
    std::unique_ptr<CRsSpoje> m_pSpoje;
    std::unique_ptr<CRsOsobyFunkce> m_pOsobyFunkceInsert;
    std::unique_ptr<CRsOsobyFunkce> m_pOsobyFunkce;
    std::unique_ptr<CRsFunkce> m_pFunkce;
    std::unique_ptr<CRsOrgStrukt> m_pOrgStrukt;
    ProgressFactory m_progressFactory;
    std::unique_ptr<CZyrProgressCallback> m_pProgress;

    long m_nOrg = 0;
    long m_nOwnNode = 0;
    long m_nRootUnit = 0;
    QString m_strRootWbs;
    QString m_strIdeOrgStrukt;
    long m_nRowCount = 0;

    long m_nRead = 0;
    long m_nAdded = 0;
    long m_nUpdated = 0;
    long m_nUnchanged = 0;
    long m_nFailed = 0;

    CZyrMessages m_messages;
};
