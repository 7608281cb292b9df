// The HTML of a video background (background mode 5): a wrapper element
// named after the object holding a muted, auto-playing YouTube or Vimeo
// player frame or an HTML5 video. The video address is the background image
// of state 0, the poster that of state 1 and the loop flag the image text of
// state 2 ("0" plays once).
#include "objects/TessaraObject.h"

#include "core/EncodingHelpers.h"
#include "core/FileHelpers.h"
#include "core/ScriptEncoding.h"

namespace
{
// The address of a video or poster file in the published site: web
// addresses as they are, local files as their publish sub-folder and their
// URL-encoded name.
wxString PublishedAddress(CTessaraObject& object, const wxString& path)
{
    if (IsHttpUrl(path))
        return path;
    const wxString folder = object.GetPublishSubFolder(path);
    return (folder.empty() ? folder : AddTrailingSlash(folder)) + UrlEncode(GetFileName(path));
}
} // namespace

wxString CTessaraObject::GetVideoBackgroundHtml()
{
    if (m_style.BackgroundMode[0] != 5)
        return wxString();
    const wxString& address = m_style.BackgroundImage[0];
    const wxString& poster = m_style.BackgroundImage[1];
    const bool loop = m_style.BackgroundImage[2] != wxS("0");

    // The ID and every address are attribute-encoded: they come from the
    // project and must not end the attribute.
    wxString html = wxS("<div id=\"") + HtmlAttributeEncode(m_name) + wxS("-video\">");
    if (address.Contains(wxS("youtube.")) || address.Contains(wxS("youtu.be")))
    {
        html << wxS("<iframe src=\"") << HtmlAttributeEncode(address)
             << (address.Contains(wxS("?")) ? wxS("&") : wxS("?"));
        if (loop)
            html << wxS("controls=0&showinfo=0&rel=0&autoplay=1&mute=1&loop=1&playlist=")
                 << HtmlAttributeEncode(GetVideoId(address));
        else
            html << wxS("controls=0&showinfo=0&rel=0&autoplay=1&mute=1&loop=0");
        html << wxS("\" frameborder=\"0\" allowfullscreen></iframe>");
    }
    else if (address.Contains(wxS("vimeo.")))
    {
        html << wxS("<iframe src=\"") << HtmlAttributeEncode(address);
        if (!address.Contains(wxS("?")))
            html << wxS("?");
        html << wxS("&background=1&autopause=0&autoplay=1&byline=0&loop=") << (loop ? wxS("1") : wxS("0"))
             << wxS("&muted=1&portrait=0&title=0\" frameborder=\"0\" allowfullscreen></iframe>");
    }
    else
    {
        html << wxS("<video src=\"") << HtmlAttributeEncode(PublishedAddress(*this, address));
        if (!poster.empty())
            html << wxS("\" poster=\"") << HtmlAttributeEncode(PublishedAddress(*this, poster));
        html << wxS("\" autoplay ") << (loop ? wxS("loop ") : wxS("")) << wxS("muted playsinline></video>\r\n");
    }
    html << wxS("</div>\r\n");
    return html;
}
