// Evaluates arbitrary bytes as an extension's $CALC$ expression: any text
// gives a number and an error position inside the text (or -1), without
// crashing, hanging or recursing on deep nesting.
#include "core/ExpressionEvaluator.h"

#include <wx/init.h>
#include <wx/log.h>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static wxInitializer init;
    static wxLogNull quiet;
    wxString text = wxString::FromUTF8(reinterpret_cast<const char*>(data), size);
    if (text.empty() && size > 0)
        text = wxString(reinterpret_cast<const char*>(data), wxConvISO8859_1, size);

    CExpression expression;
    expression.Evaluate(text);
    const int position = expression.GetErrorPosition();
    if (position < -1 || position > static_cast<int>(text.length()))
        abort();
    // A second evaluation on the same object starts afresh.
    expression.Evaluate(text.Left(text.length() / 2));
    return 0;
}
