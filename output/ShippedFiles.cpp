#include "output/ShippedFiles.h"

#include <wx/ffile.h>
#include <wx/intl.h>

#include <map>
#include <utility>

namespace
{

struct ShippedText
{
    bool ok = false;
    wxString text;
    wxString error;
};

std::map<wxString, ShippedText>& Cache()
{
    static std::map<wxString, ShippedText> cache;
    return cache;
}

ShippedText Load(const wxString& path)
{
    ShippedText result;
    wxFFile file;
    if (path.empty() || !wxFileExists(path) || !file.Open(path, wxS("rb")))
    {
        result.error = wxString::Format(_("The program file %s is missing or cannot be read."), path);
        return result;
    }
    wxString text;
    if (!file.ReadAll(&text, wxConvUTF8) || (text.empty() && file.Length() > 0))
    {
        result.error = wxString::Format(_("The program file %s cannot be read as UTF-8 text."), path);
        return result;
    }
    result.ok = true;
    result.text = ToCrLf(text);
    return result;
}

} // namespace

wxString ToCrLf(const wxString& text)
{
    wxString result;
    result.reserve(text.length() + text.length() / 16);
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i)
    {
        const wxUniChar c = text[i];
        if (c == '\r')
        {
            result << wxS("\r\n");
            if (i + 1 < length && text[i + 1] == '\n')
                ++i;
        }
        else if (c == '\n')
            result << wxS("\r\n");
        else
            result << c;
    }
    return result;
}

bool ReadShippedText(const wxString& path, wxString& text, wxString& error)
{
    std::map<wxString, ShippedText>& cache = Cache();
    auto found = cache.find(path);
    if (found == cache.end())
        found = cache.emplace(path, Load(path)).first;
    text = found->second.text;
    error = found->second.error;
    return found->second.ok;
}

void ForgetShippedTexts()
{
    Cache().clear();
}
