#pragma once

#include "product/core/CodeList.h"
#include "product/core/KodEnums.h"
#include "product/entity/fields/FixedTextCb.h"
#include "product/entity/fields/QelComboBox.h"

struct SQelCodeListSpec;
// Makes an enumeration member whose class adds hooks of its own.
using CQelCodeListFactory = CZyrComboBox* (*)(const SQelCodeListSpec& spec, const QString& column);

// The enumeration of the class T.
template <class T> CCodeList QelCodesOf()
{
    return T();
}

// What sets one enumeration combo apart: its column and enumeration, its caption string, its
// empty item, and whether a change refills and fills its linked controls.
struct SQelCodeListSpec
{
    const char* column = nullptr;
    CCodeList (*codes)() = nullptr;
    int captionId = 0;
    EEmptyItem empty = EEmptyItem::Allowed;
    bool refillLinked = true;
    bool allowEmpty = false; // the combo allows an empty value from its construction
    CQelCodeListFactory create = nullptr;
};

// A combo over an enumeration: the column holds the code, the position of the chosen text.
class CCodeListCb : public CQelComboBoxWithN
{
public:
    explicit CCodeListCb(const SQelCodeListSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);
    void FillFromRecordset() override;
    // The bound code when nothing is chosen, the pseudo-null for the empty item, else the code of
    // the text (the pseudo-null when the enumeration lacks it).
    long GetSelectedKey() const override;
    // The text of the bound code, also of a code that the list does not offer; empty for the
    // pseudo-null, a negative code and one past the end.
    QString GetValueText() override;
    int GetCaptionId() const override { return m_spec.captionId; }
    bool OnChanged() override;
    const CCodeList& GetCodes() const { return m_codes; }

protected:
    // How many of the texts the list offers, from the first.
    virtual long OfferedCount() const { return m_codes.GetCount(); }

private:
    const SQelCodeListSpec& m_spec;
    CCodeList m_codes;
};

// A new member of the spec, bound to the column given or else to the spec's.
CZyrComboBox* QelNewMember(const SQelCodeListSpec& spec, const QString& column = QString());

namespace QelCodeListSpecs {
using L = SQelCodeListSpec;
extern const L KodStavu;
extern const L KodBezpPouc;
extern const L KodZvlSku;
extern const L KodSitPar;
extern const L KodSmluvniUrovne;
extern const L KodSourPodkl;
extern const L KodKoefDopad;
extern const L KodCalc;
extern const L KodUkolu;
extern const L KodUrceniTpkv;
extern const L KodJmenovky;
extern const L FunkceVozidla;
extern const L DruhVozu;
extern const L KodUkonu;
extern const L KodPoz;
extern const L KodSkladu;
extern const L KodSkladuOrEmpty;
extern const L KodZobrazeni;
extern const L KodHistBody;
extern const L KodObdobi;
extern const L TypZpravy;
extern const L KodMapObj;
extern const L Hodnost;
} // namespace QelCodeListSpecs
namespace QL = QelCodeListSpecs;
