#pragma once

#include "maps/view/MapsCaptionIds.h"
#include "product/entity/fields/QelComboBox.h"

// The map scale denominators a layer or drawing is shown between; the column keeps the chosen
// denominator, the list shows each padded to nine characters.
class CMapMeritkoOdCb : public CQelComboBoxWithN
{
public:
    explicit CMapMeritkoOdCb(QWidget* parent = nullptr) : CMapMeritkoOdCb(QStringLiteral("MerOd"), kCapMerOd, parent) {}
    // Bound to the column of a form's control table ("MapPodklSoub.MerOd").
    explicit CMapMeritkoOdCb(const QString& column) : CMapMeritkoOdCb(column, kCapMerOd, nullptr) {}

    void FillFromRecordset() override;
    // The bound denominator when nothing is chosen, the pseudo-null for the empty item or a text
    // that is no number, else the chosen number without its fraction.
    long GetSelectedKey() const override;
    QString GetValueText() override;
    int GetCaptionId() const override { return m_nCaptionId; }
    // The text of a denominator: the whole number in the user's layout, padded with blanks.
    static QString ScaleText(long denominator);

protected:
    CMapMeritkoOdCb(const QString& column, int captionId, QWidget* parent);
    virtual bool Descending() const { return false; }

private:
    int m_nCaptionId;
};

class CMapMeritkoDoCb : public CMapMeritkoOdCb
{
public:
    explicit CMapMeritkoDoCb(QWidget* parent = nullptr) : CMapMeritkoOdCb(QStringLiteral("MerDo"), kCapMerDo, parent) {}
    explicit CMapMeritkoDoCb(const QString& column) : CMapMeritkoOdCb(column, kCapMerDo, nullptr) {}

protected:
    bool Descending() const override { return true; }
};

class CMapMeritkoCb : public CMapMeritkoOdCb
{
public:
    explicit CMapMeritkoCb(QWidget* parent = nullptr) : CMapMeritkoOdCb(QStringLiteral("Mer"), kCapMer, parent) {}
};
