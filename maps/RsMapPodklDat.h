#pragma once

#include "framework/data/system/RsBase.h"

class CRsMapAtrib;
class CRsMapPodkl;

// A data layer of a map profile (table MapPodklDat): the style in which the map draws register
// objects of one map data type.
class CRsMapPodklDat : public CZyrDynCreate<CRsMapPodklDat, CRsBase>
{
public:
    explicit CRsMapPodklDat(CZyrDatabase* pDatabase = nullptr);

    // A deleted entry takes its own style along.
    void InitForDelete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    long m_nMapPodklDat = 0;
    QString m_gMapPodklDat;
    long m_nMapPodkl = 0;
    long m_nKodTypuDat = 0;
    long m_nMapAtrib = 0;
    long m_nPorDat = 0;
    // The name of the data type, computed for the lists.
    QString m_varNazKodTypuDat;

    CZyrLookup<CRsMapPodkl> m_pMapPodkl;
    CZyrLookup<CRsMapAtrib> m_pMapAtrib;

protected:
    // A new layer's style, when it is edited with the layer, gets the built-in data-layer style.
    void SetDefaultValues() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;
    // Per node and profile: the data type.
    void DefineUniqueKey() override;

private:
    void ApplyDefaultStyle();
};
