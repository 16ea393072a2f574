#pragma once

#include "framework/data/system/RsBase.h"
#include "framework/util/ZyrDateTime.h"

class CRsAnZdrojeSkup;
class CRsMapAtrib;
class CRsMapPodkl;

// A mobile-resource layer of a map profile (table MapPodklZdroje): the positions and routes of
// the resources of one group.
class CRsMapPodklZdroje : public CZyrDynCreate<CRsMapPodklZdroje, CRsBase>
{
public:
    explicit CRsMapPodklZdroje(CZyrDatabase* pDatabase = nullptr);

    // A deleted entry takes its own style along.
    void InitForDelete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;
    void ClearLookupText() override;

    // Whether a new layer's style gets the built-in position-layer style (the default).
    void SetApplyDefaultStyle(bool apply) { m_bApplyDefaultStyle = apply; }
    // The group a new layer starts with, named in its group lookup; a stored layer keeps the group it has, or none.
    void SetNewLayerGroup(const QString& name) { m_strNewLayerGroup = name; }

    long m_nMapPodklZdroje = 0;
    QString m_gMapPodklZdroje;
    long m_nMapPodkl = 0;
    long m_nKodZobrazeni = 0;
    long m_nMapAtrib = 0;
    long m_nAnZdrojeSkup = 0;
    long m_nPorPodklZdroje = 0;
    QString m_strJeZobrazitSkup;
    QString m_strJeZobrazitPosl;
    long m_nKodHistBody = 0;
    CZyrDateTime m_datHistOd;
    CZyrDateTime m_datHistDo;
    // The texts of the route display and of the history step, computed for the lists.
    QString m_varNazZobrazeni;
    QString m_varNazHistBody;

    CZyrLookup<CRsMapPodkl> m_pMapPodkl;
    CZyrLookup<CRsMapAtrib> m_pMapAtrib;
    CZyrLookup<CRsAnZdrojeSkup> m_pAnZdrojeSkup;

protected:
    void SetDefaultValues() override;
    // Numbers a new layer after the last one of its profile.
    bool BeforeSave() override;
    // Per node and profile: the order.
    void DefineUniqueKey() override;
    void OnBeforeOpen() override;
    void OnRowChanged() override;

private:
    void ApplyDefaultStyle();

    bool m_bApplyDefaultStyle = true;
    QString m_strNewLayerGroup;
};
