#pragma once

#include "app/core/CodeList.h"
#include "app/core/KodEnums.h"
#include "app/entity/FixedTextCb.h"
#include "app/entity/QelComboBox.h"
#include "framework/data/ZyrRecordset.h"

// How an enumeration combo declares itself besides its column and enumeration: its caption
// string, its empty item, and whether a change refills and fills its linked controls.
struct CCodeListCbDef
{
    int caption = 0;
    EEmptyItem empty = EEmptyItem::Allowed;
    bool refillLinked = true;
    // The combo allows an empty value from its construction.
    bool allowEmpty = false;
};

// A combo over an enumeration: the column holds the code, the position of the chosen text.
class CCodeListCb : public CQelComboBoxWithN
{
public:
    void FillFromRecordset() override;
    // The bound code when nothing is chosen, the pseudo-null for the empty item, else the code of
    // the text (the pseudo-null when the enumeration lacks it).
    long GetSelectedKey() const override;
    // The text of the bound code, also of a code that the list does not offer; empty for the
    // pseudo-null, a negative code and one past the end.
    QString GetValueText() override;
    int GetCaptionId() const override { return m_def.caption; }
    bool OnChanged() override;
    const CCodeList& GetCodes() const { return m_codes; }

protected:
    CCodeListCb(const char* column, const CCodeList& codes, const CCodeListCbDef& def, QWidget* parent);
    // How many of the texts the list offers, from the first.
    virtual long OfferedCount() const { return m_codes.GetCount(); }

private:
    CCodeList m_codes;
    CCodeListCbDef m_def;
};

// Declares an enumeration combo class: Name bound to the column over the enumeration.
#define ZYR_CODE_LIST_CB(Name, column, Codes, ...)                                                                     \
    class Name : public CCodeListCb                                                                                    \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(QWidget* parent = nullptr)                                                                       \
            : CCodeListCb(column, Codes(), CCodeListCbDef{__VA_ARGS__}, parent) {}                                     \
    }

ZYR_CODE_LIST_CB(CKodStavuCb, "KodStavu", CKodStavu, 0, EEmptyItem::None, false);
ZYR_CODE_LIST_CB(CKodBezpPoucCb, "KodBezpPouc", CKodBezpPouc);
ZYR_CODE_LIST_CB(CKodZvlSkuCb, "KodZvlSku", CKodZvlSku);
ZYR_CODE_LIST_CB(CKodSitParCb, "KodSitPar", CKodSitPar);
ZYR_CODE_LIST_CB(CKodSmluvniUrovneCb, "KodSmluvniUrovne", CKodSmluvniUrovne, 4564);
ZYR_CODE_LIST_CB(CKodSourPodklCb, "KodSourPodkl", CKodSourPodkl, 4334);
ZYR_CODE_LIST_CB(CKodKoefDopadCb, "KodKoefDopad", CKodKoefDopad, 4930);
ZYR_CODE_LIST_CB(CKodCalcCb, "KodCalc", CKodCalc, 0, EEmptyItem::None, false);
ZYR_CODE_LIST_CB(CKodUkoluCb, "KodUkolu", CKodUkolu);
ZYR_CODE_LIST_CB(CKodUrceniTpkvCb, "KodUrceniTpkv", CKodUrceniTpkv);
ZYR_CODE_LIST_CB(CKodJmenovkyCb, "KodJmenovky", CKodJmenovky, 4489);
ZYR_CODE_LIST_CB(CFunkceVozidlaCb, "FunkceVozidla", CFunkceVozidla, 4136, EEmptyItem::Allowed, true, true);
ZYR_CODE_LIST_CB(CDruhVozuCb, "DruhVozu", CDruhVozu, 4120);
ZYR_CODE_LIST_CB(CKodUkonuCb, "KodUkonu", CKodUkonu, 5287);
ZYR_CODE_LIST_CB(CKodPozCb, "KodPoz", CKodPoz, 5288);
ZYR_CODE_LIST_CB(CKodSkladuCb, "KodSkladu", CKodSkladu, 5289);
ZYR_CODE_LIST_CB(CKodZobrazeniCb, "KodZobrazeni", CKodZobrazeni, 4342);
ZYR_CODE_LIST_CB(CKodHistBodyCb, "KodHistBody", CKodHistBody, 4320);
ZYR_CODE_LIST_CB(CKodObdobiCb, "Období", CObdobi, 0, EEmptyItem::None, false);
ZYR_CODE_LIST_CB(CTypZpravyCb, "TypZpravy", CTypZpravy, 0, EEmptyItem::None, false, true);
ZYR_CODE_LIST_CB(CKodMapObjCb, "KodMapObj", CKodMapObj, 4490);
ZYR_CODE_LIST_CB(CHodnostCb, "Hodnost", CKodHodnosti, 0, EEmptyItem::None, false, true);

class CKodObdobiNewCb : public CKodObdobiCb
{
public:
    using CKodObdobiCb::CKodObdobiCb;
};
