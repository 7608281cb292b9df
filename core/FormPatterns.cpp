#include "core/FormPatterns.h"

#include <unordered_map>

namespace
{

// Types 3 to 14, each exactly as the validation script receives it.
const char* const kValidationRegex[] = {
    R"(/^([0-9a-z]([-.\w]*[0-9a-z])*@(([0-9a-z])+([-\w]*[0-9a-z])*\.)+[a-z]{2,6})$/i)",
    R"(/^(?:4[0-9]{12}(?:[0-9]{3})?|5[1-5][0-9]{14}|6011[0-9]{12}|3(?:0[0-5]|[68][0-9])[0-9]{11}|3[47][0-9]{13})$/)",
    R"(/^3[47][0-9]{13}$/)",
    R"(/^3(?:0[0-5]|[68][0-9])[0-9]{11}$/)",
    R"(/^6011[0-9]{12}$/)",
    R"(/^5[1-5][0-9]{14}$/)",
    R"(/^4[0-9]{12}(?:[0-9]{3})?$/)",
    R"(/(0[1-9]|[12][0-9]|3[01])[- \/.](0[1-9]|1[012])[- \/.](19|20)[0-9]{2}/)",
    R"(/(0[1-9]|1[012])[- \/.](0[1-9]|[12][0-9]|3[01])[- \/.](19|20)[0-9]{2}/)",
    R"(/(19|20)[0-9]{2}[- \/.](0[1-9]|1[012])[- \/.](0[1-9]|[12][0-9]|3[01])/)",
    R"(/\b(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\b/)",
    R"(/(http|https):\/\/(\w+:{0,1}\w*@)?(\S+)(:[0-9]+)?(\/|\/([\w#!:.?+=&%@!\-\/]))?/)",
};
constexpr int kFirstValidationType = 3;
constexpr int kValidationCount = sizeof(kValidationRegex) / sizeof(kValidationRegex[0]);
static_assert(kValidationCount == 12, "types 3 to 14 have a built-in expression");

struct CurrencySymbol
{
    const char* code;
    const char* symbol;
};

// Symbols outside ASCII are the \u escape texts themselves: the browser turns
// them into the sign when the price script runs.
const CurrencySymbol kCurrencySymbols[] = {
    {"USD", "$"},         {"AUD", "$"},
    {"CAD", "$"},         {"NZD", "$"},
    {"HKD", "$"},         {"SGD", "$"},
    {"MXN", "$"},         {"EUR", R"(\u20AC)"},
    {"GBP", R"(\u00A3)"}, {"RUB", R"(\u0440\u0443\u0431)"},
    {"JPY", R"(\u00A5)"}, {"CZK", "Kc"},
    {"DKK", "kr"},        {"NOK", "kr"},
    {"SEK", "kr"},        {"HUF", "Ft"},
    {"BRL", "R$"},        {"ILS", R"(\u20AA)"},
    {"MYR", "RM"},        {"PHP", "Php"},
    {"TWD", "NT$"},       {"THB", R"(\u0E3F)"},
    {"TRY", "TL"},
};

const std::unordered_map<wxString, wxString>& CurrencyTable()
{
    // Built on first use; the initialisation of a local static is thread-safe.
    static const std::unordered_map<wxString, wxString> table = []
    {
        std::unordered_map<wxString, wxString> map;
        for (const CurrencySymbol& entry : kCurrencySymbols)
            map.emplace(entry.code, entry.symbol);
        return map;
    }();
    return table;
}

} // namespace

wxString GetValidationRegex(int validationType)
{
    const int index = validationType - kFirstValidationType;
    if (index < 0 || index >= kValidationCount)
        return wxString();
    return kValidationRegex[index];
}

wxString GetCurrencySymbol(const wxString& currencyCode)
{
    const auto& table = CurrencyTable();
    const auto found = table.find(currencyCode);
    return found == table.end() ? wxString() : found->second;
}

wxString GetPriceDigits(const wxString& price)
{
    wxString digits;
    digits.reserve(price.length());
    for (const wxUniChar ch : price)
    {
        if ((ch >= '0' && ch <= '9') || ch == '.' || ch == ',' || ch == '\'')
            digits += ch;
    }
    return digits;
}
