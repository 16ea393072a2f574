#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <vector>

class CLongBinary;
class CRecordset;
class CZyrComboBox;
class CZyrCurrency;
class CZyrDateTime;
class QWidget;
struct CZyrControlDecl;

// The context of one data exchange between a window's controls and their values: the window and
// the direction. A refused value fails the whole exchange: the box has been shown, the focus
// goes back to the control, and the caller's update answers false.
class CDataExchange
{
public:
    CDataExchange(QWidget* pDlgWnd, bool bSaveAndValidate) : m_pDlgWnd(pDlgWnd), m_bSaveAndValidate(bSaveAndValidate) {}

    // The control of the window with the id; the focus returns to it when the exchange fails.
    QWidget* PrepareCtrl(int nId);
    // Ends the exchange after a refusal (throws CUserException).
    [[noreturn]] void Fail();
    // Ends it after a refusal of what the control shows: the focus goes into that control.
    [[noreturn]] void Fail(QWidget* control);

    QWidget* const m_pDlgWnd;
    const bool m_bSaveAndValidate;

private:
    QWidget* m_pLastControl = nullptr;
};

// While a window exchanges all its controls it is the exchange lock-out window, so that linked
// controls do not refill themselves in the middle of it. The guard sets it and puts back the
// previous one.
class CZyrExchangeLockout
{
public:
    explicit CZyrExchangeLockout(QWidget* window);
    ~CZyrExchangeLockout();
    CZyrExchangeLockout(const CZyrExchangeLockout&) = delete;
    CZyrExchangeLockout& operator=(const CZyrExchangeLockout&) = delete;

    static QWidget* Current();

private:
    QWidget* m_pPrevious;
};

// Runs the exchange for the window in the direction, the window being the lock-out window;
// false when a control refused its value.
bool ZyrRunDataExchange(QWidget* window, bool bSave, const std::function<void(CDataExchange*)>& exchange);

// The placeholder that bound controls show for a deleted current row.
inline constexpr char16_t kDeletedRowText[] = u"<Smazáno>";
// The load direction's placeholders: "<Smazáno>" for a deleted current row of the recordset, the
// empty text for an empty value. True when the control got one of them.
bool ZyrShowPlaceholder(QWidget* control, const CRecordset* pSet, bool bEmptyValue);

// The name that messages give the control's field, as the user sees it: the label the window shows beside it, without
// its colon and with the blanks that align it folded ("Datum obratů      od:" is "Datum obratů od"); else the caption
// given, else the control's own caption; empty for none. A label names its field only when it does so by itself: one
// begun by a lone letter or in lower case ("Z:", "Z organ.:", "do:", "v:"), an instruction ("Zadejte text zprávy:"),
// one beside a box of several fields and one whose text the window shows beside another field too ("PSČ:" of two
// addresses) leave the field to its caption; a field without a caption keeps such a label all the same.
QString ZyrFieldName(const QWidget* control, int nCaptionId = 0);
// Refuses the control's value with the message that names its field (ZyrFieldName with the caption id), or with the
// message without a name when it has none.
void ZyrWarnFieldValue(int nWithName, int nWithoutName, int nCaptionId, const QWidget* control);
// Refuses a text longer than the control's field takes, by the field's name and the length.
void ZyrWarnTooLong(const QWidget* control, int length);

// Whether the number of the recordset's member is shown without its trailing zeros, as the recordset says for its
// field; no for no recordset.
bool ZyrDropsTrailingZeros(const CRecordset* pSet, const void* member);

// Whether the text typed into the control can be a number; when not, the box says so, naming the
// control's field (ZyrFieldName).
bool ZyrAcceptNumberInput(const QWidget* control, const QString& text);
// Whether the number typed into the control can be kept in the recordset's member: a column of whole
// numbers takes no fraction; when not, the box says so by the field's name.
bool ZyrAcceptWholeNumberInput(const QWidget* control, const QString& text, const CRecordset* pSet, const void* member);

// ---- Text and numbers bound to recordset fields (a null set means no recordset).
// A number field refuses a text that is no number (ZyrAcceptNumberInput), and nothing is stored.
// The plain text of a control; empty text sets the field NULL, a text longer than its column is refused.
void DDX_FieldText(CDataExchange* pDX, int nId, QString& value, CRecordset* pSet);
// A text longer than the column of the recordset's member holds is refused by the field's name and the length.
void DDV_TextLength(CDataExchange* pDX, int nId, const CRecordset* pSet, const void* member);
// maxLength > 0 refuses longer texts with message 61716.
void DDX_FieldCBStringEx(CDataExchange* pDX, int nId, QString& value, CRecordset* pSet, CZyrComboBox* pCombo,
                         int maxLength = 0);
void DDX_CBStringEx(CDataExchange* pDX, int nId, QString& value, CZyrComboBox* pCombo, int maxLength = 0);
void DDX_FieldNumberText(CDataExchange* pDX, int nId, QString& value, CRecordset* pSet, int nDecimals);
void DDX_NumberText(CDataExchange* pDX, int nId, QString& value, int nDecimals, bool bDropZeros);
void DDX_FieldDoubleNumber(CDataExchange* pDX, int nId, double& value, CRecordset* pSet, int nDecimals);
void DDX_DoubleNumber(CDataExchange* pDX, int nId, double& value, int nDecimals, bool bDropZeros);
// Integers: an empty control is the type's pseudo-NULL (the field NULL), a text without a number
// is refused with message 61712.
void DDX_LongNullable(CDataExchange* pDX, int nId, long& value);
void DDX_FieldLong(CDataExchange* pDX, int nId, long& value, CRecordset* pSet);
void DDX_FieldInt(CDataExchange* pDX, int nId, int& value, CRecordset* pSet);
void DDX_FieldLongLong(CDataExchange* pDX, int nId, qint64& value, CRecordset* pSet);
void DDX_FieldCurrency(CDataExchange* pDX, int nId, QString& value, CRecordset* pSet, int nCaptionId,
                       const CZyrCurrency& settings);
void DDX_Currency(CDataExchange* pDX, int nId, QString& value, int nCaptionId, const CZyrCurrency& settings);

// ---- Dates, times and durations.
void DDX_FieldDateTime(CDataExchange* pDX, int nId, CZyrDateTime& value, CRecordset* pSet, int nCaptionId,
                       bool bDateOnly, bool bTimeOnly);
void DDX_FieldDuration(CDataExchange* pDX, int nId, long& seconds, CRecordset* pSet, int nCaptionId);
void DDX_Duration(CDataExchange* pDX, int nId, long& seconds, int nCaptionId);

// ---- Flags ("A"/"N", empty for NULL) and long binaries holding text.
void DDX_CheckAN(CDataExchange* pDX, int nId, QString& value);
void DDX_FieldCheckAN(CDataExchange* pDX, int nId, QString& value, CRecordset* pSet);
// The control's whole text as the bytes of the long binary (Windows-1250 memo text).
void DDX_FieldLongBinaryText(CDataExchange* pDX, int nId, CLongBinary& value, CRecordset* pSet);

// ---- Checks of the save direction (they pass in the load direction).
// An empty value is refused by the field's name: the control's (ZyrFieldName with the caption), which then takes the
// focus, the caption's without a control.
void DDV_Required(CDataExchange* pDX, const QString& value, int nCaptionId, QWidget* control = nullptr);
// The declared required fields (CZyrControlDecl::required) of the controls in the container: the
// first of them in the table's order whose control shows no text is refused as DDV_Required
// refuses it.
void DDV_DeclaredRequired(CDataExchange* pDX, const std::vector<CZyrControlDecl>& controls, const QWidget* container);
void DDV_GreaterThanZero(CDataExchange* pDX, const QString& value, int nCaptionId, const QWidget* control = nullptr);
void DDV_MinLength(CDataExchange* pDX, const QString& value, int nMinimum);
// Refuses a value outside min..max with message 61714 (integers) or 61715.
void DDV_MinMaxLong(CDataExchange* pDX, long value, long nMin, long nMax);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double dMin, double dMax);

// ---- Helpers beside the routines.
// The text as the long binary's bytes (no content and NULL for an empty text), and back.
void SetLongBinaryFromString(const QString& text, CLongBinary& value, CRecordset* pSet);
void GetLongBinaryText(const CLongBinary& value, QString& text);
QString MakeUpperCopy(const QString& text);
QString NormalizeCurrencyText(const QString& text);

// ---- Measurements in twips through the application's units (ZyrParseMeasurement).
// An empty text is "not set", the largest int; the load direction leaves the control alone then.
void DDX_Twips(CDataExchange* pDX, int nId, int& value);
// The value, when set, must lie from min to max.
void DDV_TwipsRange(CDataExchange* pDX, int value, int nMin, int nMax);
