#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

#include <QStringList>

class CZyrListViewSingleEx;

// "Údaje k mapovému objektu": the attributes of a shape, one row per field with its name and value.
class CMapFieldsOpenDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8273;

    explicit CMapFieldsOpenDialog(QWidget* parent = nullptr);

    // Fills the list from the two arrays; the shown dialog does it once by itself.
    void OnInitDialog();
    CZyrListViewSingleEx* GetList() const { return m_pList; }

    // The field names and the values, in the same order.
    QStringList m_arrNames;
    QStringList m_arrValues;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CZyrListViewSingleEx* m_pList = nullptr;
};

// "Údaje k rastrovému mapovému objektu": the file name of a raster background.
class CMapImageOpenDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8613;

    explicit CMapImageOpenDialog(QWidget* parent = nullptr);

    void SetFileName(const QString& fileName);
    QString GetFileName() const;
};
