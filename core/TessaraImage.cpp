#include "core/TessaraImage.h"

#include "core/AppContext.h"
#include "core/DrawingHelpers.h"
#include "core/EncodingHelpers.h"
#include "core/FileHelpers.h"
#include "core/TextHelpers.h"
#include "core/XmlDocument.h"
#include "platform/Download.h"

#include <wx/bmpbndl.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/quantize.h>
#include <wx/region.h>
#include <wx/settings.h>

#include <cstdlib>
#include <cstring>

namespace
{
// Rectangles up to this size on each side are built at the screen's content
// scale factor; larger ones at scale 1 to bound memory.
const int kMaxScaledSide = 5120;
const int kSvgRasterSize = 512;

// Hosts by which video and picture addresses are recognised.
const char* const kYouTubeHosts[] = {"youtube.com", "youtu.be"};
const char* const kVimeoHost = "vimeo.com";
const char* const kUnsplashHost = "unsplash.com";
const char* const kYouTubeThumbnailHost = "img.youtube.com";
const char* const kVimeoOEmbed = "http://vimeo.com/api/oembed.xml?url=";

// Fetches an http or https address into the cache file; false when it cannot
// be fetched. Nothing but a complete transfer ever reaches the file.
bool Fetch(const wxString& address, const wxString& path)
{
    return IsDownloadUrl(address) && DownloadToFile(address, path).IsOk();
}

// The leading number of a text, 0 when there is none.
double LeadingNumber(const wxString& text)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // strtod follows LC_NUMERIC; the program keeps the "C" numeric locale for
    // number parsing, and SVG numbers always use a point.
    return std::strtod(utf8.data(), nullptr);
}

bool IsSafeExtension(const wxString& extension)
{
    if (extension.empty() || extension.length() > 5)
        return false;
    for (wxUniChar c : extension)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

void DeleteBitmap(wxBitmap*& bitmap)
{
    delete bitmap;
    bitmap = nullptr;
}
} // namespace

wxString GetDownloadCacheFolder()
{
    return CAppContext::Get().GetUserDataFolder() + "/import";
}

wxString GetDownloadCachePath(const wxString& address, const wxString& extension)
{
    wxString name = MD5String(address);
    if (IsSafeExtension(extension))
        name += "." + extension;
    return GetDownloadCacheFolder() + "/" + name;
}

wxString GetSafeExtension(const wxString& address)
{
    wxString last = address.BeforeFirst('#').BeforeFirst('?');
    last = last.AfterLast('/');
    if (!last.Contains("."))
        return wxString();
    const wxString extension = last.AfterLast('.');
    return IsSafeExtension(extension) ? extension : wxString();
}

namespace
{
void MakeCacheFolder()
{
    const wxString folder = GetDownloadCacheFolder();
    if (!wxFileName::DirExists(folder))
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}
} // namespace

CTessaraImage::~CTessaraImage()
{
    DeleteBitmap(m_cacheBitmap);
}

void CTessaraImage::ClearCache()
{
    DeleteBitmap(m_cacheBitmap);
}

void CTessaraImage::Destroy()
{
    DeleteBitmap(m_cacheBitmap);
    m_image.Destroy();
    m_failedFileName.clear();
}

bool CTessaraImage::Copy(const CTessaraImage& other)
{
    if (&other == this)
        return true;
    DeleteBitmap(m_cacheBitmap);
    m_image.Destroy();
    m_failedFileName.clear();
    m_fileName = other.m_fileName;
    m_image.CopyFrom(other.m_image);
    return true;
}

bool CTessaraImage::Crop(int left, int top, int right, int bottom)
{
    if (!m_image.IsOk())
        return false;
    return m_image.Crop(left, top, right, bottom);
}

bool CTessaraImage::SaveFile(const wxString& path)
{
    const wxString extension = wxFileName(path).GetExt().Lower();
    wxBitmapType type = wxBITMAP_TYPE_PNG;
    if (extension == "jpg" || extension == "jpeg")
        type = wxBITMAP_TYPE_JPEG;
    else if (extension == "gif")
        type = wxBITMAP_TYPE_GIF;
    if (type == wxBITMAP_TYPE_GIF && m_image.IsOk() && !m_image.GetImage().HasPalette())
    {
        // The GIF writer only takes pictures of 256 colours or fewer.
        CImageEx reduced;
        if (!wxQuantize::Quantize(m_image.GetImage(), reduced.GetImage(), 256, nullptr,
                                  wxQUANTIZE_FILL_DESTINATION_IMAGE))
            return false;
        return reduced.SaveFile(path, type);
    }
    return m_image.SaveFile(path, type);
}

bool CTessaraImage::Load(const wxString& name, int alpha)
{
    if (name.empty() || name == m_failedFileName)
        return false;
    DeleteBitmap(m_cacheBitmap);
    m_image.Destroy();
    m_failedFileName.clear();
    m_fileName = name;
    if (IsHttpUrl(name))
        return LoadWeb(name);
    return LoadLocal(name, alpha);
}

bool CTessaraImage::LoadLocal(const wxString& name, int alpha)
{
    m_isSvg = name.Contains(".svg");
    if (!m_isSvg)
    {
        if (m_image.LoadFile(name, wxBITMAP_TYPE_ANY, alpha))
            return true;
        m_failedFileName = name;
        return false;
    }

    wxBitmapBundle bundle;
    {
        wxLogNull quiet;
        bundle = wxBitmapBundle::FromSVGFile(name, wxSize(kSvgRasterSize, kSvgRasterSize));
    }
    if (bundle.IsOk())
    {
        const wxBitmap bitmap = bundle.GetBitmap(wxSize(kSvgRasterSize, kSvgRasterSize));
        if (bitmap.IsOk())
        {
            m_image = bitmap.ConvertToImage();
            m_isSvg = false;
            return true;
        }
    }

    // Not renderable: a placeholder of the nominal size the file declares.
    m_svgWidth = 128;
    m_svgHeight = 128;
    CXmlDocument document;
    if (document.Load(name))
    {
        const CXmlElement* root = document.GetRoot();
        const int index = root->m_attributeNames.Index("viewBox");
        if (index != wxNOT_FOUND && index < int(root->m_attributeValues.size()))
        {
            const wxString viewBox = root->m_attributeValues[size_t(index)];
            if (!viewBox.empty())
            {
                m_svgWidth = int(LeadingNumber(GetToken(viewBox, 2, ' ')));
                m_svgHeight = int(LeadingNumber(GetToken(viewBox, 3, ' ')));
            }
        }
    }
    return true;
}

bool CTessaraImage::LoadThumbnail(const wxString& address, const wxString& cachePath)
{
    if (!wxFileName::FileExists(cachePath))
    {
        if (!Fetch(address, cachePath))
        {
            wxString smaller = address;
            smaller.Replace("maxresdefault.jpg", "0.jpg");
            if (!Fetch(smaller, cachePath))
                return false;
        }
    }
    return Load(cachePath, 255);
}

bool CTessaraImage::LoadWeb(const wxString& name)
{
    MakeCacheFolder();

    for (const char* host : kYouTubeHosts)
        if (name.Contains(host))
        {
            const wxString thumbnail =
                wxString("http://") + kYouTubeThumbnailHost + "/vi/" + GetVideoId(name) + "/maxresdefault.jpg";
            return LoadThumbnail(thumbnail, GetDownloadCachePath(name, "jpg"));
        }

    if (name.Contains(kVimeoHost))
    {
        const wxString oembed = kVimeoOEmbed + UrlEncode(name);
        const wxString answer = GetDownloadCachePath(name, "xml");
        if (!Fetch(oembed, answer))
            return false;
        wxString thumbnail = oembed;
        CXmlDocument document;
        if (document.Load(answer))
            thumbnail = document.GetChildText(document.GetRoot(), "thumbnail_url");
        return LoadThumbnail(thumbnail, GetDownloadCachePath(name, "jpg"));
    }

    if (name.Contains(kUnsplashHost))
    {
        wxString extension = "jpg";
        const size_t format = name.find("fm=");
        if (format != wxString::npos)
        {
            const size_t end = name.find('&', format + 3);
            if (end != wxString::npos)
                extension = name.substr(format + 3, end - format - 3);
        }
        if (!IsSafeExtension(extension))
            extension = "jpg";
        const wxString cachePath = GetDownloadCachePath(name, extension);
        if (!wxFileName::FileExists(cachePath))
        {
            wxString address = name;
            address.Replace("https:", "http:");
            Fetch(address, cachePath);
        }
        return Load(cachePath, 255);
    }

    const wxString cachePath = GetDownloadCachePath(name, GetSafeExtension(name));
    if (!wxFileName::FileExists(cachePath) && !Fetch(name, cachePath))
    {
        m_failedFileName = name;
        return false;
    }
    return Load(cachePath, 255);
}

void CTessaraImage::DrawSvgPlaceholder(wxDC& dc, const wxRect& rect)
{
    dc.SetBrush(wxBrush(wxColour(255, 255, 255), wxBRUSHSTYLE_SOLID));
    dc.SetPen(wxPen(wxColour(201, 201, 201), 1, wxPENSTYLE_SOLID));
    dc.DrawRectangle(rect);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(wxColour(0, 0, 0));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);

    wxRect previous;
    const bool hadClipping = dc.GetClippingBox(previous);
    const wxRect previousDevice(dc.LogicalToDevice(previous.GetTopLeft()), dc.LogicalToDeviceRel(previous.GetSize()));
    dc.SetClippingRegion(rect);
    dc.DrawLabel(_("<SVG>"), rect, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL);
    dc.DestroyClippingRegion();
    if (hadClipping)
        dc.SetDeviceClippingRegion(wxRegion(previousDevice));
}

void CTessaraImage::Draw(wxDC& dc, const wxRect& rect)
{
    if (rect.width <= 0 || rect.height <= 0)
        return;
    if (m_isSvg)
    {
        DrawSvgPlaceholder(dc, rect);
        return;
    }
    if (!m_image.IsOk())
        return;

    if (!m_cacheBitmap || m_cacheRect.width != rect.width || m_cacheRect.height != rect.height)
    {
        DeleteBitmap(m_cacheBitmap);
        wxImage& image = m_image.GetImage();
        if (image.HasMask() && !image.HasAlpha())
            image.InitAlpha();

        const wxBitmap scaled(image.Scale(rect.width, rect.height, wxIMAGE_QUALITY_NORMAL), wxBITMAP_SCREEN_DEPTH, 1.0);
        if (rect.width <= kMaxScaledSide && rect.height <= kMaxScaledSide)
        {
            double scale = CAppContext::Get().GetContentScaleFactor();
            if (!(scale > 0))
                scale = 1.0;
            const int width = std::max(1, int(rect.width * scale));
            const int height = std::max(1, int(rect.height * scale));
            wxImage transparent(width, height, true);
            transparent.SetAlpha();
            std::memset(transparent.GetAlpha(), 0, size_t(width) * size_t(height));
            m_cacheBitmap = new wxBitmap(transparent, 32, scale);
            wxMemoryDC memory(*m_cacheBitmap);
            memory.DrawBitmap(scaled, 0, 0, false);
            memory.SelectObject(wxNullBitmap);
        }
        else
            m_cacheBitmap = new wxBitmap(scaled);
        m_cacheRect = rect;
    }

    wxGraphicsContext* context = nullptr;
    if (dc.IsKindOf(wxCLASSINFO(wxWindowDC)))
        context = wxGraphicsContext::Create(static_cast<wxWindowDC&>(dc));
    else if (dc.IsKindOf(wxCLASSINFO(wxMemoryDC)))
        context = wxGraphicsContext::Create(static_cast<wxMemoryDC&>(dc));
    if (context)
    {
        context->DrawBitmap(*m_cacheBitmap, rect.x, rect.y, rect.width, rect.height);
        delete context;
        return;
    }
    wxMemoryDC memory;
    memory.SelectObjectAsSource(*m_cacheBitmap);
    dc.Blit(rect.x, rect.y, rect.width, rect.height, &memory, 0, 0, wxCOPY, false);
    memory.SelectObject(wxNullBitmap);
}

void CTessaraImage::DrawClipped(wxDC& dc, const wxRect& rect, const wxRect& clip, int radius)
{
    int r = radius == 500 ? std::min(clip.width, clip.height) : radius;
    r = std::min({r, clip.width, clip.height});
    if (r >= 3)
        ClipToRoundedRect(dc, clip, r);
    else
        dc.SetDeviceClippingRegion(
            wxRegion(dc.LogicalToDeviceX(clip.x), dc.LogicalToDeviceY(clip.y), clip.width, clip.height));
    Draw(dc, rect);
    dc.DestroyClippingRegion();
}

wxString GetCachedImagePath(const wxString& name)
{
    if (!IsHttpUrl(name))
        return name;
    MakeCacheFolder();
    const wxString path = GetDownloadCachePath(name, GetSafeExtension(name));
    if (wxFileName::FileExists(path))
        return path;
    if (!Fetch(name, path))
        return CAppContext::Get().GetResourcesFolder() + "/placeholder.png";
    return path;
}
