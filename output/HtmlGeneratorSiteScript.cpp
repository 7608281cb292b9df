// The site script "cvl13.min.js" that generated pages call from their event
// attributes and links, and the page's displaylightbox function for the
// lightbox library the page uses.
#include "output/HtmlGenerator.h"

#include "core/LightboxIncludes.h"
#include "output/PublishServices.h"
#include "output/ShippedFiles.h"

#include <wx/config.h>
#include <wx/log.h>

#include <memory>

namespace
{

// What the gallery script is given without a licence key of the user's: the
// key that the library documents for open-source use.
const wxString OpenSourceLightGalleryKey = wxS("0000-0000-000-0000");

const wxString ImageExtensionsLine =
    wxS("   const imageExtensions = ['.jpg', '.jpeg', '.png', '.gif', '.avif', '.webp', '.svg'];\r\n");

wxString LightGalleryLicenseKey()
{
    const std::unique_ptr<wxConfigBase> settings = CPublishServices::OpenSettings();
    wxString key = settings ? settings->Read(wxS("LightGalleryLicense"), wxString()) : wxString();
    if (key.empty())
        key = OpenSourceLightGalleryKey;
    // The key is written inside a quoted script string.
    key.Replace(wxS("\\"), wxS("\\\\"));
    key.Replace(wxS("'"), wxS("\\'"));
    key.Replace(wxS("<"), wxS("\\x3C"));
    key.Replace(wxS("\r"), wxString());
    key.Replace(wxS("\n"), wxString());
    return key;
}

wxString LightGalleryBody()
{
    wxString body;
    body << ImageExtensionsLine << wxS("   const lower = (url || '').toLowerCase();\r\n")
         << wxS("   const isImage = imageExtensions.some(ext => lower.endsWith(ext));\r\n")
         << wxS("   const isMp4 = lower.endsWith('.mp4');\r\n") << wxS("   let dynamicEl;\r\n")
         << wxS("   if (isImage) \r\n") << wxS("   {\r\n") << wxS("      dynamicEl = [{ src: url }];\r\n")
         << wxS("   } \r\n") << wxS("   else \r\n") << wxS("   if (isMp4) \r\n") << wxS("   {\r\n")
         << wxS("      const autoplay = !!options.autoplay;\r\n") << wxS("      dynamicEl = [{\r\n")
         << wxS("            video: \r\n") << wxS("            {\r\n")
         << wxS("               source: [{ src: url, type: 'video/mp4' }],\r\n")
         << wxS("               attributes: \r\n") << wxS("               {\r\n")
         << wxS("                  controls: true,\r\n") << wxS("                  playsinline: true,\r\n")
         << wxS("                  preload: 'metadata'\r\n") << wxS("               }\r\n") << wxS("            }\r\n")
         << wxS("         }];\r\n") << wxS("      } \r\n") << wxS("      else \r\n") << wxS("      {\r\n")
         << wxS("      dynamicEl = [{\r\n") << wxS("         src: url,\r\n") << wxS("         iframe: true\r\n")
         << wxS("      }];\r\n") << wxS("   }\r\n")
         << wxS("   let container = document.getElementById('lg-temp-container');\r\n")
         << wxS("   if (!container) \r\n") << wxS("   {\r\n")
         << wxS("      container = document.createElement('div');\r\n")
         << wxS("      container.id = 'lg-temp-container';\r\n") << wxS("      container.style.display = 'none';\r\n")
         << wxS("      document.body.appendChild(container);\r\n") << wxS("   }\r\n")
         << wxS("   if (container._lgInstance) \r\n") << wxS("   {\r\n")
         << wxS("      try { container._lgInstance.destroy(true); } catch (e) {}\r\n")
         << wxS("      container._lgInstance = null;\r\n") << wxS("   }\r\n") << wxS("   const plugins = [];\r\n")
         << wxS("   if (typeof window.lgVideo !== 'undefined') plugins.push(window.lgVideo);\r\n")
         << wxS("   const lgOptions = Object.assign(\r\n") << wxS("   {\r\n") << wxS("      dynamic: true,\r\n")
         << wxS("      dynamicEl,\r\n") << wxS("      plugins,\r\n") << wxS("      speed: 400,\r\n")
         << wxS("      closable: true,\r\n") << wxS("      showMaximizeIcon: true,\r\n") << wxS("      licenseKey: '")
         << LightGalleryLicenseKey() << wxS("'\r\n") << wxS("   }, options);\r\n")
         << wxS("   const instance = window.lightGallery(container, lgOptions);\r\n")
         << wxS("   container._lgInstance = instance;\r\n") << wxS("   instance.openGallery(0);\r\n");
    return body;
}

} // namespace

wxString CHtmlGenerator::GetSiteScript()
{
    wxString text, error;
    if (!ReadShippedText(GetBuiltInAssetPath(wxS("cvl13.min.js")), text, error))
    {
        m_errors.push_back(error);
        wxLogError(wxS("%s"), error);
        return wxString();
    }
    return text;
}

wxString CHtmlGenerator::GetLightboxFunctionBody()
{
    m_lightboxKind.MakeLower();
    const wxString& kind = m_lightboxKind;
    wxString body;
    if (kind == wxS("magnificpopup"))
        body << wxS("   options.items = { src: url };\r\n") << wxS("   options.type = 'iframe';\r\n")
             << wxS("   $.magnificPopup.open(options);\r\n");
    else if (kind == wxS("prettyphoto"))
        body << wxS("   options.theme = 'facebook';\r\n") << wxS("   options.social_tools = false;\r\n")
             << wxS("   $(\"a[rel^='prettyPhoto']\").prettyPhoto(options);\r\n")
             << wxS("   $.prettyPhoto.open(url+'?iframe=true');\r\n");
    else if (kind == wxS("colorbox"))
        body << wxS("   options.href = url;\r\n") << wxS("   options.open = true;\r\n")
             << wxS("   options.iframe = true;\r\n") << wxS("   $.colorbox(options);\r\n");
    else if (kind == wxS("tosrus"))
        body << wxS("   var $content = $('<div style=\"display:none\"><div id=\"lightbox-content\"><iframe src=\"' + "
                    "url "
                    "+ '\"></iframe></div></div>');\r\n")
             << wxS("   $('body').append($content);\r\n") << wxS("   if (options.width != null)\r\n")
             << wxS("      $('#lightbox-content iframe').css('width', options.width + 'px');\r\n")
             << wxS("   if (options.height != null)\r\n")
             << wxS("      $('#lightbox-content iframe').css('height', options.height + 'px');\r\n")
             << wxS("   var $trigger = $('<a href=\"#lightbox-content\"></a>');\r\n")
             << wxS("   var $tos = $trigger.tosrus(options);\r\n") << wxS("   $tos.trigger('open');\r\n")
             << wxS("   $content.remove();\r\n");
    else if (kind == wxS("venobox"))
        body << wxS("   var $trigger = $('<a data-vbtype=\"iframe\" href=\"' + url + '\"></a>');\r\n")
             << wxS("   $trigger.venobox(options).trigger('click');\r\n");
    else if (kind == wxS("swipebox"))
        body << wxS("   url += '?swipeboxvideo=1';\r\n")
             << wxS("   $.swipebox([{ href: url, title: options.title }], options);\r\n");
    else if (kind == wxS("lightcase"))
        body << wxS("   options.href = url;\r\n") << wxS("   lightcase.start(options);\r\n");
    else if (kind == wxS("spotlight"))
        body << ImageExtensionsLine << wxS("   const lowerCaseUrl = url.toLowerCase();\r\n")
             << wxS("   if (imageExtensions.some(extension => lowerCaseUrl.endsWith(extension)))\r\n")
             << wxS("   {\r\n") << wxS("      Spotlight.show([{src : url}], options);\r\n") << wxS("   }\r\n")
             << wxS("   else\r\n") << wxS("   if (lowerCaseUrl.endsWith('.mp4'))\r\n") << wxS("   {\r\n")
             << wxS("      Spotlight.show([{ autoplay: true, media: 'video', src: url }], options);\r\n")
             << wxS("   }\r\n") << wxS("   else\r\n") << wxS("   {\r\n") << wxS("      Spotlight.show([{\r\n")
             << wxS("      media: 'node',\r\n") << wxS("      src: (function()\r\n") << wxS("      {\r\n")
             << wxS("        const iframe = document.createElement('iframe');\r\n")
             << wxS("        iframe.src = url;\r\n") << wxS("        iframe.style='height:100%;width:100%';\r\n")
             << wxS("        return iframe;\r\n") << wxS("      }())}], options);\r\n") << wxS("   }\r\n");
    else if (kind == wxS("glightbox"))
        body << wxS("   var glightbox = GLightbox(options);\r\n")
             << wxS("   if (url.toLowerCase().endsWith('.mp4'))\r\n") << wxS("   {\r\n")
             << wxS("      glightbox.setElements([{href: url, 'type': 'video'}]);\r\n") << wxS("   }\r\n")
             << wxS("   else\r\n") << wxS("   {\r\n") << wxS("      glightbox.setElements([{href: url}]);\r\n")
             << wxS("   }\r\n") << wxS("   glightbox.open();\r\n");
    else if (kind == wxS("lightgallery"))
        body << LightGalleryBody();
    else if (IsFancyboxInstalled())
        body << wxS("   options.src = url;\r\n") << wxS("   var ext = url.split('.').pop();\r\n")
             << wxS("   if (ext == 'html' || ext == 'htm' || ext == 'php')\r\n")
             << wxS("      options.type = 'iframe';\r\n") << wxS("   $.fancybox.open(options);\r\n");
    else
        body << wxS("   options.padding = 0;\r\n") << wxS("   options.autoScale = true;\r\n")
             << wxS("   options.href = url;\r\n") << wxS("   options.type = 'iframe';\r\n")
             << wxS("   $.fancybox(options);\r\n");
    return body;
}
