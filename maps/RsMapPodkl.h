#pragma once

#include "framework/data/RsBase.h"

// A map profile (table MapPodkl): the named, node-owned description of what a map window shows,
// whose background files, data layers and mobile-resource layers are rows of their own tables.
class CRsMapPodkl : public CZyrDynCreate<CRsMapPodkl, CRsBase>
{
public:
    explicit CRsMapPodkl(CZyrDatabase* pDatabase = nullptr);

    long m_nMapPodkl = 0;
    QString m_gMapPodkl;
    long m_nKodSourPodkl = 0;
    QString m_strNazMapPodkl;
    QString m_strIdeMapPodkl;
    QString m_strPozn;
    long m_nCasMapObnov = 0;
    QString m_strJeZLokal;

protected:
    void SetDefaultValues() override;
    // Gives an empty identifier the next one of the row's node.
    bool BeforeSave() override;
    // Per node: the identifier, or the name.
    void DefineUniqueKey() override;
};
