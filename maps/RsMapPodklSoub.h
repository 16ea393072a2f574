#pragma once

#include "framework/data/system/RsBase.h"

class CRsMapAtrib;
class CRsMapPodkl;

// A background file of a map profile (table MapPodklSoub): a shapefile or raster drawn between
// two scales, with its style row, which is joined and saved with it.
class CRsMapPodklSoub : public CZyrDynCreate<CRsMapPodklSoub, CRsBase>
{
public:
    explicit CRsMapPodklSoub(CZyrDatabase* pDatabase = nullptr);

    // A deleted entry takes its own style along.
    void InitForDelete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    // Whether a new file of a known name gets its built-in label field, visibility and style.
    void SetDefaultStyleByName(bool apply) { m_bDefaultStyleByName = apply; }
    // "A" or empty: whether a new file is shown; empty leaves JeZobrazit to the row.
    void SetShownPreset(const QString& shown) { m_strShownPreset = shown; }
    // The new row a form edits with its profile is no file while nobody typed its name: neither
    // it nor its style is written.
    bool Update() override;

    long m_nMapPodklSoub = 0;
    QString m_gMapPodklSoub;
    long m_nMapPodkl = 0;
    QString m_strNazSoub;
    long m_nPorSoub = 0;
    QString m_strNazDbfPole;
    long m_nMapAtrib = 0;
    QString m_strJeZobrazit;
    long m_nMerOd = 0;
    long m_nMerDo = 0;
    QString m_strPoznSoub;

    CZyrLookup<CRsMapPodkl> m_pMapPodkl;
    CZyrLookup<CRsMapAtrib> m_pMapAtrib;

protected:
    void SetDefaultValues() override;
    // Applies the built-in style of a new file of a known name.
    bool CanUpdate() override;
    // Numbers a new file after the last one of its profile and applies the shown preset.
    bool BeforeSave() override;
    // Per node and profile: the file with its two scale bounds.
    void DefineUniqueKey() override;

private:
    void ApplyDefaultStyleByName();

    bool m_bDefaultStyleByName = true;
    QString m_strShownPreset;
};
