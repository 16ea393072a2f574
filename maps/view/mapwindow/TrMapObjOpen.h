#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>

class QWidget;
struct SMapObjEntity;

// Opens the record behind a map object hit on the map: the form of the register entry that owns it,
// the list when several entries of its node share it, or the drawing of a drawing layer.
class CTrMapObjOpen : public CZyrTransaction
{
public:
    // dataType: a map data type code, or the pseudo-null for a drawing layer (key: the layer's key).
    CTrMapObjOpen(QWidget* pOwnerView, long key, long dataType);

    // Finds the node of the map object; a missing one is a warning.
    bool DoPrepare() override;
    // Opens the view of the data type; an unsupported type is a warning.
    bool Exec() override;

    long GetNode() const { return m_nNode; }

private:
    void OpenEntity(const SMapObjEntity& entity);
    void OpenMapZakr();
    void OpenTemplate(int nTemplateId, const QString& condition);

    QWidget* m_pOwnerView;
    long m_nKey;
    long m_nDataType;
    long m_nNode;
};
