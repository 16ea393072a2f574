#pragma once

#include "app/entity/QelComboBox.h"

#include <initializer_list>

// Whether a fixed list starts with an empty item: in every fill, only when the combo allows an
// empty value, or never.
enum class EEmptyItem
{
    Always,
    Allowed,
    None,
};

// A combo whose items the program fixes; the column holds the chosen text itself.
class CFixedTextCb : public CQelComboBox
{
public:
    void FillFromRecordset() override;

protected:
    CFixedTextCb(const char* column, std::initializer_list<const char*> items, QWidget* parent,
                 EEmptyItem empty = EEmptyItem::Always);
    void AddItemText(const QString& item) { m_items << item; }

private:
    QStringList m_items;
    EEmptyItem m_empty;
};

// Declares a fixed-text combo class: Name bound to the column, with its items.
#define ZYR_FIXED_TEXT_CB(Name, column, ...)                                                                           \
    class Name : public CFixedTextCb                                                                                   \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(QWidget* parent = nullptr) : CFixedTextCb(column, __VA_ARGS__, parent) {}                        \
    }

ZYR_FIXED_TEXT_CB(COrgKontaktCb, "OrgKontakt", {"1", "2", "3"});
ZYR_FIXED_TEXT_CB(CTridaTrateCb, "TridaTrate", {"A1", "B1", "B2", "C2", "C3", "C4", "D2", "D3", "D4"});
ZYR_FIXED_TEXT_CB(CTypTrateCb, "TypTrate", {"1-adhézní", "2-ozubnicová", "3-lanová"});
ZYR_FIXED_TEXT_CB(CDruhVlakuCb, "DruhVlaku", {"Ex", "R", "Sp", "Rn", "Nex", "Sn", "Vn", "Mn", "Vleč"});
ZYR_FIXED_TEXT_CB(CRozchodTrateCb, "RozchodTrate", {"N-1435", "R-1524/1520", "M-1000", "U-760", "V-750"});
ZYR_FIXED_TEXT_CB(CKodOprCb, "KodOpr",
                  {"Brno", "Hradec Králové", "Olomouc", "Ostrava", "Plzeň", "Praha", "Ústí nad Labem"});
ZYR_FIXED_TEXT_CB(CVztahOrgCb, "VztahOrg",
                  {"vlastník", "nájemce", "správce", "ochraňovatel", "vývozce zásob pro DIRUD",
                   "uživatel přidělených prostor", "pronájemce"});
ZYR_FIXED_TEXT_CB(CNapSoustavaCb, "NapSoustava",
                  {"Bez elektrifikace", "Stejnosměrná celá", "Střídavá celá", "Stejnosměrná část", "Střídavá část",
                   "Kombinovaná celá", "15kV/16.7Hz celá", "15kV/16.7Hz část"});

// The comparison operators of a shapefile export condition; bound to no column.
class COperatorCb : public CFixedTextCb
{
public:
    explicit COperatorCb(QWidget* parent = nullptr)
        : CFixedTextCb("", {"=", "<>", ">", "<", ">=", "<="}, parent, EEmptyItem::None)
    {
    }
};
