#pragma once

#include "framework/util/ZyrFileInfo.h"
#include "registers/ruian/RuianCodeChain.h"
#include "registers/ruian/view/TrRuianImport.h"

#include <QString>
#include <QStringList>
#include <memory>

class CRsBudovy;
class CRsShp;
class CRsShpObjData;

// Turns the address points of the address register's files in a folder into buildings with their
// address, linked to the municipality's ORP, and a point map object each, all in the command's
// one transaction. The folder also holds the code lists that lead from a municipality to its ORP.
class CTrWizAdresy : public CTrRuianImport
{
public:
    static inline const QString kAddressHeader = QStringLiteral(
        "Kód ADM;Kód obce;Název obce;Kód MOMC;Název MOMC;Kód obvodu Prahy;Název obvodu Prahy;Kód části obce;"
        "Název části obce;Kód ulice;Název ulice;Typ SO;Číslo domovní;Číslo orientační;Znak čísla orientačního;PSČ;"
        "Souřadnice Y;Souřadnice X;Platí Od");

    explicit CTrWizAdresy(QObject* callingWindow = nullptr);
    ~CTrWizAdresy() override;

    bool DoPrepare() override;
    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    bool Exec() override;

    // The texts one line of an address file gives (its fields trimmed).
    struct SAddressTexts
    {
        QString address;
        QString street;
        QString place;
        QString mapX;
        QString mapY;
    };
    static SAddressTexts AddressTexts(const QStringList& fields);

protected:
    // Lists the folder's files but the code lists; no file left fails the command, and so does a
    // missing code list when they are required.
    void ListAddressFiles(bool codeListsRequired);
    // Removes the first listed file of exactly the name; false when none is listed.
    bool RemoveListedFile(const QString& name);
    const CZyrFileInfoArray& GetFiles() const { return m_files; }

private:
    void LoadMunicipalities();
    void LoadPouOffices();
    void LoadOrpOffices();
    // The number of lines after the header, blank ones included.
    long ImportAddressFile(const QString& path, long k, long files);
    void ImportAddressPoint(const QStringList& fields);
    long InsertMapPoint(const QString& code, const QString& address, const QString& mapX, const QString& mapY);

    QString m_strNodeName;
    CZyrFileInfoArray m_files;
    SRuianCodeChain m_chain;

    std::unique_ptr<CRsShp> m_pShp;
    std::unique_ptr<CRsShpObjData> m_pShpObjData;
    std::unique_ptr<CRsBudovy> m_pBudovy;
};
