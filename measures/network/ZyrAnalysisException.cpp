/*
 * Stores the text's UTF-8 bytes too, so what() returns a lasting pointer.
 */
#include "measures/network/ZyrAnalysisException.h"

CZyrAnalysisException::CZyrAnalysisException(Code code, const QString& text)
    : m_code(code), m_text(text), m_what(text.toUtf8())
{
}
