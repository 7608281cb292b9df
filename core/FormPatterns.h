// Fixed texts that generated form and shop pages carry: the built-in
// validation expressions of text fields and the currency symbols of price
// scripts.
#pragma once

#include <wx/string.h>

// The JavaScript regular-expression literal of a field validation type
// (3 e-mail address to 14 URL); empty for the types without a built-in
// expression.
wxString GetValidationRegex(int validationType);

// The symbol of an ISO 4217 currency code (exact, case-sensitive match), as
// text for a JavaScript string literal: characters outside ASCII are written
// as \u escapes. Empty for a code that is not in the table.
wxString GetCurrencySymbol(const wxString& currencyCode);

// The digits, points, commas and apostrophes of a price text, in their order.
wxString GetPriceDigits(const wxString& price);
