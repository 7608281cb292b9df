// The border and corner-radius declarations of the page-object base.
#include "objects/TessaraObject.h"

#include "core/CssWriters.h"
#include "core/records/BorderStyle.h"

wxString FormatBorderCss(const wxString& format, int width, const wxString& style, unsigned char red,
                         unsigned char green, unsigned char blue)
{
    CClassicNumericLocale classic;
    return wxString::Format(format, width, style, static_cast<unsigned>(red), static_cast<unsigned>(green),
                            static_cast<unsigned>(blue));
}

wxString CTessaraObject::GetBorderCss()
{
    const wxColour& colour = m_style.BorderColor[0];
    if (!colour.IsOk())
        return wxString();
    return FormatBorderCss(wxS("   border: %dpx %s #%02X%02X%02X;\r\n"), m_borderWidth,
                           GetBorderStyleName(m_borderStyle), colour.Red(), colour.Green(), colour.Blue());
}

wxString CTessaraObject::GetBorderRadiusCss()
{
    if (m_borderRadius == 0)
        return wxString();
    if (m_borderRadius == 500)
        return wxS("   border-radius: 50%;\r\n");
    return wxString::Format(wxS("   border-radius: %dpx;\r\n"), m_borderRadius);
}
