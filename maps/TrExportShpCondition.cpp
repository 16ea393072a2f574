/*
 * Copies from one shapefile to a new one the shapes whose attribute records meet two conditions.
 * DoPrepare lets the user fill in the choice, then settles the file names that Exec works with.
 * Exec opens the input, clears and creates the output, and WriteShapes copies the field
 * definitions and then the matching records. The four shapelib handles are members shared by these
 * methods; Fail closes them on an error, CloseFiles on success and the destructor in any other
 * case.
 */
#include "maps/TrExportShpCondition.h"

#include "framework/platform/values/Cp1250.h"
#include "framework/util/SystemFunctions.h"
#include "maps/MapFilePaths.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The test ignores case, so "mapa.shp" and "mapa.SHP" both pass.
bool IsShpName(const QString& name)
{
    return QFileInfo(name).suffix().toUpper() == QLatin1String("SHP");
}

// The name without its extension, with the extension given.
QString WithExtension(const QString& name, const char* extension)
{
    // Just the last extension is replaced: "mapa.v2.SHP" with "dbf" becomes "mapa.v2.dbf" in the
    // same directory.
    const QFileInfo file(name);
    return file.dir().filePath(file.completeBaseName() + QLatin1Char('.') + QLatin1String(extension));
}

QByteArray FileName(const QString& name)
{
    // Shapelib takes file names as bytes, so the name is put into the encoding Qt uses for files.
    return QFile::encodeName(name);
}

// The usual meaning of the six operators; any other text compares false.
template <typename T> bool Compare(const T& left, const QString& op, const T& right)
{
    // An operator such as "LIKE" falls through all the tests, so no value satisfies it.
    if (op == QLatin1String("="))
        return left == right;
    if (op == QLatin1String("<>"))
        return left != right;
    if (op == QLatin1String("<"))
        return left < right;
    if (op == QLatin1String(">"))
        return left > right;
    if (op == QLatin1String("<="))
        return left <= right;
    if (op == QLatin1String(">="))
        return left >= right;
    return false;
}

} // namespace

CTrExportShpCondition::CTrExportShpCondition(const QString& inputName, Ask ask)
    : CZyrTransaction(nullptr, false), m_ask(std::move(ask))
{
    m_choice.strInputName = inputName;
}

CTrExportShpCondition::~CTrExportShpCondition()
{
    CloseFiles();
}

bool CTrExportShpCondition::DoPrepare()
{
    if (m_choice.strInputName.isEmpty()) {
        ShowMessage(QStringLiteral("Název podkladového souboru musí být vyplněn !"), EZyrMessage::Warning);
        return false;
    }
    // A missing question counts as a refusal. The output name is checked after it because the
    // question may fill it in.
    if (!m_ask || !m_ask(m_choice))
        return false;
    if (m_choice.strOutputName.isEmpty()) {
        ShowMessage(QStringLiteral("Název výstupního souboru musí být vyplněn !"), EZyrMessage::Warning);
        return false;
    }
    m_choice.strInputName = MapLocalPath(m_choice.strInputName);
    if (!IsShpName(m_choice.strInputName)) {
        ShowMessage(QStringLiteral("Název podkladového souboru musí být typ 'SHP' !"), EZyrMessage::Warning);
        return false;
    }
    // The attribute file is looked up beside the input; when none is found, the plain name with
    // "dbf" is used and Exec reports it if it cannot be opened.
    m_strInputDbf = MapSiblingFile(m_choice.strInputName, u"dbf");
    if (m_strInputDbf.isEmpty())
        m_strInputDbf = WithExtension(m_choice.strInputName, "dbf");
    if (!IsShpName(m_choice.strOutputName)) {
        ShowMessage(QStringLiteral("Název výstupního souboru musí být typ 'SHP' !"), EZyrMessage::Warning);
        return false;
    }
    // shapelib writes the three files with lower-case extensions whatever the name's case.
    m_choice.strOutputName = WithExtension(m_choice.strOutputName, "shp");
    m_strOutputShx = WithExtension(m_choice.strOutputName, "shx");
    m_strOutputDbf = WithExtension(m_choice.strOutputName, "dbf");
    return true;
}

// Shows the message, closes whatever is open and returns false, so that callers can end with a
// single return.
bool CTrExportShpCondition::Fail(const QString& text)
{
    ShowMessage(text, EZyrMessage::Warning);
    CloseFiles();
    return false;
}

void CTrExportShpCondition::CloseFiles()
{
    if (m_hInput)
        SHPClose(m_hInput);
    if (m_hInputDbf)
        DBFClose(m_hInputDbf);
    if (m_hOutput)
        SHPClose(m_hOutput);
    if (m_hOutputDbf)
        DBFClose(m_hOutputDbf);
    // Clearing the handles makes a repeated call harmless: the destructor runs this again after
    // Exec has already closed the files.
    m_hInput = nullptr;
    m_hInputDbf = nullptr;
    m_hOutput = nullptr;
    m_hOutputDbf = nullptr;
}

bool CTrExportShpCondition::Exec()
{
    const QString& input = m_choice.strInputName;
    const QString& output = m_choice.strOutputName;
    // Both input files are opened before any old output is removed, so an input that cannot be
    // read leaves an earlier result in place.
    m_hInput = SHPOpen(FileName(input).constData(), "rb");
    if (!m_hInput)
        return Fail(QStringLiteral("Soubor: '") + input + QStringLiteral("' se nepodařilo otevřít !"));
    m_hInputDbf = DBFOpen(FileName(m_strInputDbf).constData(), "rb");
    if (!m_hInputDbf)
        return Fail(QStringLiteral("Soubor: '") + m_strInputDbf + QStringLiteral("' se nepodařilo otevřít !"));
    for (const QString& name : {output, m_strOutputShx, m_strOutputDbf})
        if (FileExists(name) && !RemoveFile(name))
            return Fail(QStringLiteral("Existující soubor: '") + name + QStringLiteral("' se nepodařilo vymazat !"));
    // The output is created with the input's shape type, since the shapes are copied over
    // unchanged.
    int shapeType = 0;
    SHPGetInfo(m_hInput, nullptr, &shapeType, nullptr, nullptr);
    m_hOutput = SHPCreate(FileName(output).constData(), shapeType);
    if (!m_hOutput)
        return Fail(QStringLiteral("Soubor: '") + output + QStringLiteral("' se nepodařilo vytvořit !"));
    m_hOutputDbf = DBFCreate(FileName(m_strOutputDbf).constData());
    if (!m_hOutputDbf)
        return Fail(QStringLiteral("Soubor: '") + m_strOutputDbf + QStringLiteral("' se nepodařilo vytvořit !"));
    // No message is needed here, because WriteShapes has already reported the failure and closed
    // the files through Fail.
    if (!WriteShapes())
        return false;
    // Shapelib completes the file headers on closing, so success is announced after that.
    CloseFiles();
    ShowMessage(QStringLiteral("Soubor: '") + output + QStringLiteral("'\nse podařilo úspěšně vytvořit !"),
                EZyrMessage::Warning);
    return true;
}

// Creates all the fields before the first record, then copies the shapes in the order of the
// input.
bool CTrExportShpCondition::WriteShapes()
{
    const int fields = DBFGetFieldCount(m_hInputDbf);
    for (int j = 0; j < fields; ++j) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0;
        int decimals = 0;
        DBFGetFieldInfo(m_hInputDbf, j, name, &width, &decimals);
        // The native type keeps every field, so that the output's fields stand where the input's do.
        if (DBFAddNativeFieldType(m_hOutputDbf, name, DBFGetNativeFieldType(m_hInputDbf, j), width, decimals) < 0)
            return Fail(QStringLiteral("Soubor: '") + m_strOutputDbf + QStringLiteral("' se nepodařilo vytvořit !"));
    }
    int shapes = 0;
    SHPGetInfo(m_hInput, &shapes, nullptr, nullptr, nullptr);
    // Counts the records of the output apart from those of the input, so that shape and attributes
    // keep the same index. If input records 1 and 4 match, they become 0 and 1.
    int written = -1;
    for (int i = 0; i < shapes; ++i) {
        SHPObject* shape = SHPReadObject(m_hInput, i);
        // An unreadable shape is left out together with its attributes, and the output numbering
        // does not move.
        if (!shape)
            continue;
        // Both conditions must hold; one without a field always holds, so leaving the second blank
        // lets the first decide alone.
        if (MatchesCondition(m_hInputDbf, i, m_choice.first) && MatchesCondition(m_hInputDbf, i, m_choice.second)) {
            ++written;
            // The index -1 tells shapelib to append the shape at the end.
            SHPWriteObject(m_hOutput, -1, shape);
            for (int j = 0; j < fields; ++j) {
                // A null is written as a null; reading it as a number would turn it into 0.
                if (DBFIsAttributeNULL(m_hInputDbf, i, j)) {
                    DBFWriteNULLAttribute(m_hOutputDbf, written, j);
                    continue;
                }
                switch (DBFGetFieldInfo(m_hInputDbf, j, nullptr, nullptr, nullptr)) {
                case FTString:
                    DBFWriteStringAttribute(m_hOutputDbf, written, j, DBFReadStringAttribute(m_hInputDbf, i, j));
                    break;
                case FTInteger:
                    DBFWriteIntegerAttribute(m_hOutputDbf, written, j, DBFReadIntegerAttribute(m_hInputDbf, i, j));
                    break;
                case FTDouble:
                    DBFWriteDoubleAttribute(m_hOutputDbf, written, j, DBFReadDoubleAttribute(m_hInputDbf, i, j));
                    break;
                default:
                    break;
                }
            }
        }
        // The shape was allocated by the read and is released whether it matched or not.
        SHPDestroyObject(shape);
    }
    return true;
}

// Decides by the type of the field in the table: numbers are compared as numbers and text as
// bytes.
bool CTrExportShpCondition::MatchesCondition(DBFHandle table, int record, const SCondition& condition)
{
    if (condition.strField.isEmpty())
        return true;
    // A blank operator means equality.
    const QString op = condition.strOperator.isEmpty() ? QStringLiteral("=") : condition.strOperator;
    const int field = DBFGetFieldIndex(table, Cp1250::Encode(condition.strField).constData());
    // A condition on a field that the table lacks does not restrict the selection.
    if (field < 0)
        return true;
    // A null matches an empty value whatever the operator is, and no other value: a null record
    // fails "<> 5" as well as "= 5".
    if (DBFIsAttributeNULL(table, record, field))
        return condition.strValue.isEmpty();
    switch (DBFGetFieldInfo(table, field, nullptr, nullptr, nullptr)) {
    case FTDouble:
        return Compare(DBFReadDoubleAttribute(table, record, field), op, StringToDouble(condition.strValue));
    case FTInteger:
        return Compare(DBFReadIntegerAttribute(table, record, field), op,
                       StdStringToInt(condition.strValue.toStdString()));
    case FTString: {
        // The file's bytes against the value's in the file's code page: "=" means "begins with".
        const QByteArray value = Cp1250::Encode(condition.strValue);
        // The attribute is cut to the length of the value in bytes. With the value "Pra", "Praha"
        // is cut to "Pra" and equals it, while "Pr" stays shorter and does not. The cut applies to
        // the other operators too, so "<>" means "does not begin with".
        const QByteArray attribute = QByteArray(DBFReadStringAttribute(table, record, field)).left(value.size());
        return Compare(attribute, op, value);
    }
    default:
        return true;
    }
}
