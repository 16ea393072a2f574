#pragma once

#include "registers/resources/view/means/ZdrojeProstrForm.h"

// A means resource of a QMT node as a stock card of the material reserves: the item with its
// sub-item, consignment, batch, place in store and nomenclature, and its accounting quantity.
class CZdrojeProstrQmtForm : public CZdrojeProstrForm
{
public:
    CZdrojeProstrQmtForm();

protected:
    void MarkCatalogueNode(CTrQelWrdProstr& word) const override;
};

// The QMT form opened on a new resource.
class CZdrojeProstrQmtFormAdd : public CZdrojeProstrQmtForm
{
public:
    CZdrojeProstrQmtFormAdd() { SetAddForm(true); }
};
