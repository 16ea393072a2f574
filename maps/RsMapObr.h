#pragma once

#include "framework/data/system/RsBase.h"

#include <QByteArray>
#include <optional>

// A map icon (table MapObr): a small picture, as imported from its PNG file, drawn at the points of
// map layers with its hot spot (BodX, BodY in pixels from the picture's top left corner) on the point.
class CRsMapObr : public CZyrDynCreate<CRsMapObr, CRsBase>
{
public:
    explicit CRsMapObr(CZyrDatabase* pDatabase = nullptr);

    void InitForDelete() override;
    QString GetDeleteQuestion() const override;
    QString GetDeleteErrorText() const override;

    // The picture kept aside while the row is copied: a copy loaded from the current row brings
    // the picture back through RestorePictureCopy. An empty picture keeps nothing.
    void KeepPictureCopy();
    // The kept picture becomes the row's (changed, not null) and is let go; without one the
    // picture becomes NULL.
    void RestorePictureCopy();
    void FreePictureCopy() { m_keptPicture.reset(); }

    long m_nMapObr = 0;
    QString m_gMapObr;
    QString m_strNazMapObr;
    long m_nBodX = 0;
    long m_nBodY = 0;
    CLongBinary m_DataMapObr;

protected:
    void SetDefaultValues() override;
    // The icon of a style that holds no picture is no icon: the style lets it go and nothing is written.
    bool CanUpdate() override;
    // The name within the node.

private:
    std::optional<QByteArray> m_keptPicture;
};
