#pragma once

#include "registers/ruian/RuianCodeChain.h"
#include "registers/ruian/view/TrRuianImport.h"

#include <QMap>
#include <QString>
#include <memory>

class CRsObce;
class CRsOrp;
class CZyrRecordset;

// Fills the own node's municipalities and ORPs from the five code lists of the address register
// in a folder, each ORP linked to its district and region; the node's previous rows go first,
// all in the command's one transaction.
class CTrWizObce : public CTrRuianImport
{
public:
    static inline const QString kCaption = QStringLiteral("Vložení obcí a obcí s rozš. půs. z RÚIAN");

    explicit CTrWizObce(QObject* callingWindow = nullptr);
    ~CTrWizObce() override;

    bool DoPrepare() override;
    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    bool Exec() override;

private:
    void LoadMunicipalities();
    void LoadPouOffices();
    void LoadOrpOffices();
    void LoadDistricts();
    void LoadRegions();
    // Each row of the own node whose delete is refused stays whole.
    void DeleteMunicipalities();
    void DeleteOrpOffices();
    void DeleteOwnRows(CZyrRecordset& rows, const QString& phaseText);
    void StoreOrpOffices();
    void StoreMunicipalities();

    SRuianCodeChain m_chain;
    QMap<QString, QString> m_municipalityName;
    QMap<QString, QString> m_municipalityDistrict;
    QMap<QString, QString> m_orpDistrict;
    QMap<QString, QString> m_orpSeat;
    QMap<QString, QString> m_districtName;
    QMap<QString, QString> m_districtRegion;
    QMap<QString, QString> m_districtNuts;
    QMap<QString, QString> m_regionName;
    QMap<QString, QString> m_regionNuts;

    std::unique_ptr<CRsOrp> m_pOrp;
    std::unique_ptr<CRsObce> m_pObce;
};
