#pragma once

#include "framework/data/system/RsBase.h"

// A map profile (table MapPodkl): the named, node-owned description of what a map window shows,
// whose background files, data layers and mobile-resource layers are rows of their own tables.
class CRsMapPodkl : public CZyrDynCreate<CRsMapPodkl, CRsBase>
{
public:
    // The name of the profile of the own node that the map falls back to.
    static inline const QString kDefaultLayerName = QStringLiteral("_Implicitní podkladová vrstva");

    explicit CRsMapPodkl(CZyrDatabase* pDatabase = nullptr);

    // The key of the own node's profile of the name (compared as the unique key compares it), 0 when
    // there is none or the profiles cannot be read. The recordset is closed afterwards, its filter
    // replaced.
    long FindByName(const QString& name);
    // The condition of the layer rows of one profile of one node, which count their order on their own.
    static QString LayerRowsOf(long node, long profile);
    // FindByName of the profile the map falls back to.
    long FindDefaultLayer() { return FindByName(kDefaultLayerName); }

    // The background files, data layers and mobile-resource layers go with the profile, each with its
    // style.
    void InitForDelete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    long m_nMapPodkl = 0;
    QString m_gMapPodkl;
    long m_nKodSourPodkl = 0;
    QString m_strNazMapPodkl;
    QString m_strIdeMapPodkl;
    QString m_strPozn;
    long m_nCasMapObnov = 0;
    QString m_strJeZLokal;
    // The name of the coordinate system, computed for the lists.
    QString m_varNazSourPodkl;

protected:
    // The profile's entries follow it into the data exchange, each with its style and the style's icon.
    std::unique_ptr<CZyrRecordsetTransfer> CreateTransfer() override;
    void OnBeforeOpen() override;
    // The name of the coordinate system of the row read in rowsets, and of the row read alone.
    void OnRowChanged() override;
    void CalculateFields() override;
    void SetDefaultValues() override;
    // Gives an empty identifier the next one of the row's node.
    bool BeforeSave() override;
    // Per node: the identifier, or the name.
    void DefineUniqueKey() override;

private:
    void NameCoordinateSystem();
};

// The code of a layer row's column: the member for a row read alone, the fetched text for a row read in
// rowsets; the pseudo-null long when it is empty.
long MapLayerCodeOfRow(CZyrRecordset& rows, long member, const QString& column);
