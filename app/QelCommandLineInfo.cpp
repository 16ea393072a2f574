/*
 * Turns the command line into flags, a command id and named values while the arguments arrive one
 * by one. ParseParam counts the argument, lets ApplySwitch set flags from the switch table, and
 * then lets ApplyPosition store the text by its number and the flags set so far. The switch
 * therefore has to come before the values that depend on it. IsPathParam, IsSecretParam and
 * GetRefusal read the same flags and give their final answers only after the parsing.
 */
#include "app/QelCommandLineInfo.h"

#include "app/ShellCommandIds.h"
#include "exchange/view/ExchangeCommandIds.h"
#include "product/core/ids/QelCommandIds.h"

namespace {

// One table row, filled by position. The trailing fields are all bool, so a field inserted among
// them shifts the columns of every row without a compile error.
struct CSwitch
{
    const char* name;
    int commandId;
    bool import;
    bool exportData;
    bool deleteAll;
    bool deleteNode;
    bool createNode;
    bool noTransaction;
    bool insertOnly;
    bool generic;
};

// name, command, import, export, delete all, delete, create node, without transaction, insert only,
// generic command
constexpr CSwitch kSwitches[] = {
    {"imp", kCmdTransfer, true, false, false, false, false, false, false, false},
    {"impnotrans", kCmdTransfer, true, false, false, false, false, true, false, false},
    {"impnotrans-insertonly", kCmdTransfer, true, false, false, false, false, true, true, false},
    {"impdelall", kCmdTransfer, true, false, true, false, false, false, false, false},
    {"impdelallnotrans", kCmdTransfer, true, false, true, false, false, true, false, false},
    {"impdel", kCmdTransfer, true, false, false, true, false, false, false, false},
    {"impdelnotrans", kCmdTransfer, true, false, false, true, false, true, false, false},
    {"exp", kCmdTransfer, false, true, false, false, false, false, false, false},
    {"createnode", kCmdCreateNode, false, false, false, false, true, false, false, false},
    {"delnode", kCmdDeleteNode, false, false, false, true, false, false, false, false},
    {"delnodenotrans", kCmdDeleteNode, false, false, false, true, false, true, false, false},
    {"evidplannstvyd", kCmdIssuePlan, false, false, false, false, false, false, false, false},
    {"transaction", 0, false, false, false, false, false, false, false, true},
};

// The leading decimal digits; 0 when the text does not start with one.
int LeadingNumber(const QString& text)
{
    // QChar::isDigit also accepts digits of other scripts, so the bound of 128 keeps to ASCII.
    // "42abc" gives 42, "-5" gives 0, and a number too large for int gives 0 as well, because
    // toInt fails.
    qsizetype digits = 0;
    while (digits < text.size() && text[digits].isDigit() && text[digits].unicode() < 128)
        ++digits;
    return digits == 0 ? 0 : text.left(digits).toInt();
}

} // namespace

void CQelCommandLineInfo::ParseParam(const QString& param, bool isFlag, bool isLast)
{
    // Flags advance the position too, not just plain arguments.
    ++m_nParam;
    if (isFlag) {
        if (param.compare(QLatin1String("gsm"), Qt::CaseInsensitive) == 0)
            m_bMessageOverview = true;
        if (param.compare(QLatin1String("DD"), Qt::CaseInsensitive) == 0)
            m_bDeleteAll = true;
    }
    ApplySwitch(param);
    ApplyPosition(param);
    CZyrCommandLineInfo::ParseParam(param, isFlag, isLast);
}

void CQelCommandLineInfo::ApplySwitch(const QString& param)
{
    for (const CSwitch& s : kSwitches) {
        if (param.compare(QLatin1String(s.name), Qt::CaseInsensitive) != 0)
            continue;
        // The row of "transaction" has command 0, which leaves the id alone; ApplyPosition takes
        // it from the next argument.
        if (s.commandId > 0)
            m_nCommandId = s.commandId;
        // The flags are only ever added, so what an earlier argument set, such as DD, survives a
        // switch whose own column is false.
        m_bImport |= s.import;
        m_bExport |= s.exportData;
        m_bDeleteAll |= s.deleteAll;
        m_bDelete |= s.deleteNode;
        m_bCreateNode |= s.createNode;
        m_bNoTransaction |= s.noTransaction;
        m_bInsertOnly |= s.insertOnly;
        m_bGeneric |= s.generic;
    }
}

void CQelCommandLineInfo::ApplyPosition(const QString& param)
{
    const int n = m_nParam;
    if ((m_bImport || m_bExport) && n == 2)
        m_strTransferFile = param;
    if (m_bImport && n == 3)
        m_strImportParam3 = param;
    if (m_bImport && n == 4)
        m_strImportParam4 = param;
    if (m_bExport && n == 3)
        m_strExportProfile = param;
    if (m_bExport && n == 4)
        m_strExportNote = m_strExportNote2 = param;
    if ((m_bImport || m_bExport) && n == 5) {
        // A fifth argument, whatever its text, drops the import values stored from positions 3 and
        // 4. The export profile and notes stay.
        m_bProgress = param == QLatin1String("progress");
        m_strImportParam3.clear();
        m_strImportParam4.clear();
        if (m_bImport && m_bProgress)
            m_nKeepRunning = 1;
    }
    if (m_bDelete && n == 2)
        m_strNodeToDelete = param;
    if (m_bCreateNode && n == 2)
        m_strNewNodeName = param;
    if (m_bCreateNode && n == 3)
        m_strNewNodeNumber = param;
    if (m_bGeneric && n == 2)
        m_nCommandId = LeadingNumber(param);
    if (m_bGeneric && n == 3)
        m_strFileParam = param;
    // Positions 4 to 7 fill the four slots, so the sixth argument goes to m_strParams[2]. Later
    // ones are not stored here, and the bound keeps the index inside the array.
    if (m_bGeneric && n >= 4 && n <= 7)
        m_strParams[n - 4] = param;
}

QString CQelCommandLineInfo::GetRefusal() const
{
    // "transaction abc" ends here, since LeadingNumber turned the word into 0. An empty result
    // means that the line is accepted.
    if (m_bGeneric && m_nCommandId <= 0)
        return QStringLiteral("Příkazová řádka '%1' neurčuje platný příkaz: za slovem transaction musí následovat "
                              "číslo příkazu.")
            .arg(GetArgumentText());
    return QString();
}

bool CQelCommandLineInfo::IsPathParam(int position) const
{
    // Positions count as in ApplyPosition, with the switch as 1. A value moved there has to move
    // here and in IsSecretParam as well.
    return ((m_bImport || m_bExport) && position == 2) || (m_bGeneric && position == 3);
}

bool CQelCommandLineInfo::IsSecretParam(int position) const
{
    return m_bImport && (position == 3 || position == 4);
}

void CQelCommandLineInfo::Reset()
{
    // Assigning a fresh object also returns the position counter to 0, so the next line counts
    // from 1 again, and a field added later is reset through its initializer.
    CZyrCommandLineInfo::Reset();
    *this = CQelCommandLineInfo();
}
