#include "core/WebFontNames.h"

#include <wx/fontenum.h>

namespace
{

WebFontNamesProvider& Provider()
{
    static WebFontNamesProvider provider;
    return provider;
}

} // namespace

wxArrayString GetWebFontNames()
{
    wxArrayString names = Provider() ? Provider()() : wxFontEnumerator::GetFacenames();
    names.Sort();
    return names;
}

void SetWebFontNamesProvider(WebFontNamesProvider provider)
{
    Provider() = std::move(provider);
}
