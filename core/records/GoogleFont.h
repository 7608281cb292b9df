// One web-font family of the font service that the site may use: the family
// name, its variants ("regular", "700", ... optionally followed by "|" and
// the path of a local font file) and its subsets.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

class CGoogleFont
{
public:
    CGoogleFont() = default;
    explicit CGoogleFont(const wxString& family) : m_family(family) {}

    // True when `name` is the family, ignoring case, or is the family once
    // the weight words (" Thin", " Light", " Regular", " Bold", ..., exact
    // case) are removed from it.
    bool MatchesName(const wxString& name) const;

    wxString m_family;
    wxArrayString m_variants;
    wxArrayString m_subsets;
};

using CGoogleFontArray = std::vector<CGoogleFont>;
