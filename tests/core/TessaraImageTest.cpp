#include "core/TessaraImage.h"

#include "core/AppContext.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>

namespace
{
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kWhite(255, 255, 255);

// A picture with a red left half and a blue right half.
wxImage HalfAndHalf(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width / 2, height), 255, 0, 0);
    image.SetRGB(wxRect(width / 2, 0, width - width / 2, height), 0, 0, 255);
    return image;
}

wxString WritePng(const ScratchFolder& folder, const wxString& name, const wxImage& image)
{
    const wxString path = folder.File(name);
    image.SaveFile(path, wxBITMAP_TYPE_PNG);
    return path;
}

wxColour At(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

std::string Head(const wxString& path, size_t count)
{
    wxFFile file(path, "rb");
    std::string bytes(count, '\0');
    bytes.resize(file.IsOpened() ? file.Read(&bytes[0], count) : 0);
    return bytes;
}

// Draws the holder into a white canvas and returns its pixels.
wxImage Painted(CTessaraImage& holder, const wxRect& rect, int width = 120, int height = 120)
{
    wxBitmap bitmap(width, height, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    holder.Draw(dc, rect);
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// Sets the application's content scale factor for one test.
class ContentScale
{
public:
    explicit ContentScale(double scale)
    {
        CAppContext::Get().SetContentScaleProvider([scale] { return scale; });
    }
    ~ContentScale() { CAppContext::Get().SetContentScaleProvider(nullptr); }
};
} // namespace

TEST(TessaraImageTest, NewHolderIsEmpty)
{
    CTessaraImage holder;
    EXPECT_FALSE(holder.IsOk());
    EXPECT_TRUE(holder.m_fileName.empty());
    EXPECT_EQ(holder.m_cacheBitmap, nullptr);
    EXPECT_EQ(holder.m_cacheRect, wxRect());
    EXPECT_FALSE(holder.m_isSvg);
    EXPECT_EQ(holder.m_svgWidth, 0);
    EXPECT_EQ(holder.m_svgHeight, 0);
}

TEST(TessaraImageTest, EmptyNameKeepsThePicture)
{
    ScratchFolder folder;
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(WritePng(folder, "a.png", HalfAndHalf(10, 10)), 255));
    EXPECT_FALSE(holder.Load("", 255));
    EXPECT_TRUE(holder.IsOk());
    EXPECT_EQ(At(Painted(holder, wxRect(0, 0, 20, 20)), 2, 2), kRed);
}

TEST(TessaraImageTest, FailedNameIsRefusedUntilForgotten)
{
    ScratchFolder folder;
    const wxString late = folder.File("late.png");
    CTessaraImage holder;
    EXPECT_FALSE(holder.Load(late, 255));
    EXPECT_EQ(holder.m_failedFileName, late);
    HalfAndHalf(4, 4).SaveFile(late, wxBITMAP_TYPE_PNG);
    EXPECT_FALSE(holder.Load(late, 255)); // refused without looking at the disk

    holder.Destroy();
    EXPECT_TRUE(holder.m_failedFileName.empty());
    EXPECT_TRUE(holder.Load(late, 255));

    EXPECT_FALSE(holder.Load(folder.File("gone.png"), 255));
    CTessaraImage other;
    holder.Copy(other);
    EXPECT_TRUE(holder.m_failedFileName.empty());

    EXPECT_FALSE(holder.Load(folder.File("gone.png"), 255));
    EXPECT_TRUE(holder.Load(late, 255)); // another name clears the memory
    EXPECT_TRUE(holder.m_failedFileName.empty());
}

TEST(TessaraImageTest, AlphaIsAppliedToTheWholePicture)
{
    ScratchFolder folder;
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(WritePng(folder, "a.png", HalfAndHalf(4, 4)), 80));
    ASSERT_TRUE(holder.m_image.GetImage().HasAlpha());
    EXPECT_EQ(holder.m_image.GetImage().GetAlpha(3, 3), 80);
}

TEST(TessaraImageTest, SvgIsRecognisedByItsNameCaseSensitively)
{
    ScratchFolder folder;
    struct Case
    {
        const char* name;
        bool svg;
    };
    for (const Case& c : {Case{"logo.SVG", false}, Case{"image.svg.png", true}})
    {
        CTessaraImage holder;
        const wxString path = WritePng(folder, c.name, HalfAndHalf(6, 6)); // PNG bytes either way
        EXPECT_TRUE(holder.Load(path, 255)) << c.name;
        EXPECT_EQ(holder.m_isSvg, c.svg) << c.name;
        EXPECT_TRUE(holder.IsOk()) << c.name;
        EXPECT_EQ(holder.m_image.IsOk(), !c.svg) << c.name;
    }
}

TEST(TessaraImageTest, RenderableSvgBecomesPixels)
{
    ScratchFolder folder;
    const wxString path = folder.Write(
        "shape.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
                     "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#00ff00\"/></svg>");
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(path, 255));
    EXPECT_FALSE(holder.m_isSvg);
    EXPECT_EQ(holder.m_image.GetWidth(), 512);
    EXPECT_EQ(holder.m_image.GetHeight(), 512);
    EXPECT_EQ(At(holder.m_image.GetImage(), 256, 256), wxColour(0, 255, 0));
}

TEST(TessaraImageTest, UnrenderableSvgTakesItsViewBoxSize)
{
    ScratchFolder folder;
    struct Case
    {
        const char* attributes;
        int width, height;
    };
    const Case cases[] = {
        {" viewBox=\"0 0 300 150\"", 300, 150},
        {"", 128, 128},
        {" viewBox=\"\"", 128, 128},
        {" viewBox=\"0,0,300,150\"", 0, 0},
        {" viewBox=\"0 0 99.9 20.5px\"", 99, 20},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        // A root element that the SVG renderer does not take for "svg".
        const wxString path = folder.Write(wxString::Format("p%d.svg", ++n),
                                           std::string("<svg:svg xmlns:svg=\"http://www.w3.org/2000/svg\"") +
                                               c.attributes + "><svg:rect width=\"4\" height=\"4\"/></svg:svg>");
        CTessaraImage holder;
        EXPECT_TRUE(holder.Load(path, 255)) << c.attributes;
        EXPECT_TRUE(holder.m_isSvg) << c.attributes;
        EXPECT_TRUE(holder.IsOk()) << c.attributes;
        EXPECT_FALSE(holder.m_image.IsOk()) << c.attributes;
        EXPECT_EQ(holder.m_svgWidth, c.width) << c.attributes;
        EXPECT_EQ(holder.m_svgHeight, c.height) << c.attributes;
    }
    // A missing SVG file is a placeholder too.
    CTessaraImage missing;
    EXPECT_TRUE(missing.Load(folder.File("none.svg"), 255));
    EXPECT_EQ(missing.m_svgWidth, 128);
}

TEST(TessaraImageTest, SvgPlaceholderIsAGreyBoxWithText)
{
    ScratchFolder folder;
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(folder.File("none.svg"), 255));
    const wxImage image = Painted(holder, wxRect(10, 10, 100, 60));
    EXPECT_EQ(At(image, 50, 10), wxColour(201, 201, 201));
    EXPECT_EQ(At(image, 109, 40), wxColour(201, 201, 201));
    EXPECT_EQ(At(image, 15, 15), kWhite);
    int dark = 0;
    for (int y = 11; y < 69; ++y)
        for (int x = 11; x < 109; ++x)
            dark += image.GetRed(x, y) < 100;
    EXPECT_GT(dark, 0); // the "<SVG>" text
}

TEST(TessaraImageTest, DrawScalesIntoTheRectangle)
{
    ScratchFolder folder;
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(WritePng(folder, "a.png", HalfAndHalf(10, 10)), 255));
    const wxImage image = Painted(holder, wxRect(20, 30, 60, 40));
    EXPECT_EQ(At(image, 20, 30), kRed);
    EXPECT_EQ(At(image, 49, 69), kRed);
    EXPECT_EQ(At(image, 52, 30), kBlue);
    EXPECT_EQ(At(image, 79, 69), kBlue);
    EXPECT_EQ(At(image, 80, 50), kWhite);
    EXPECT_EQ(At(image, 50, 70), kWhite);
}

TEST(TessaraImageTest, EmptyRectanglesDrawNothing)
{
    ScratchFolder folder;
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(WritePng(folder, "a.png", HalfAndHalf(10, 10)), 255));
    for (const wxRect& rect : {wxRect(5, 5, 0, 20), wxRect(5, 5, 20, 0), wxRect(5, 5, -10, 20)})
    {
        const wxImage image = Painted(holder, rect);
        EXPECT_EQ(At(image, 6, 6), kWhite);
        EXPECT_EQ(holder.m_cacheBitmap, nullptr);
    }
    CTessaraImage empty;
    EXPECT_EQ(At(Painted(empty, wxRect(0, 0, 50, 50)), 10, 10), kWhite);
}

TEST(TessaraImageTest, CachedBitmapIsReusedWhenOnlyThePositionChanges)
{
    ScratchFolder folder;
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(WritePng(folder, "a.png", HalfAndHalf(10, 10)), 255));
    Painted(holder, wxRect(0, 0, 40, 40));
    const wxBitmap* cached = holder.m_cacheBitmap;
    ASSERT_NE(cached, nullptr);

    const wxImage moved = Painted(holder, wxRect(50, 50, 40, 40));
    EXPECT_EQ(holder.m_cacheBitmap, cached);
    EXPECT_EQ(At(moved, 50, 50), kRed);
    EXPECT_EQ(At(moved, 89, 89), kBlue);
    EXPECT_EQ(At(moved, 10, 10), kWhite);

    // Changing the picture in place shows only after ClearCache.
    holder.m_image.GetImage().SetRGB(wxRect(0, 0, 10, 10), 0, 255, 0);
    EXPECT_EQ(At(Painted(holder, wxRect(0, 0, 40, 40)), 5, 5), kRed);
    holder.ClearCache();
    EXPECT_EQ(At(Painted(holder, wxRect(0, 0, 40, 40)), 5, 5), wxColour(0, 255, 0));
}

TEST(TessaraImageTest, DrawsOnOtherDeviceContextsByCopying)
{
    ScratchFolder folder;
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(WritePng(folder, "a.png", HalfAndHalf(10, 10)), 255));
    wxBitmap bitmap(100, 100, 24);
    {
        wxMemoryDC memory(bitmap);
        memory.SetBackground(*wxWHITE_BRUSH);
        memory.Clear();
        wxGCDC context(memory);
        holder.Draw(context, wxRect(10, 20, 40, 30));
    }
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(At(image, 10, 20), kRed);
    EXPECT_EQ(At(image, 49, 49), kBlue);
    EXPECT_EQ(At(image, 50, 49), kWhite);
}

TEST(TessaraImageTest, CacheIsBuiltAtTheContentScaleUpTo5120)
{
    ScratchFolder folder;
    ContentScale scale(2.0);
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(WritePng(folder, "a.png", HalfAndHalf(10, 10)), 255));

    const wxImage image = Painted(holder, wxRect(10, 10, 50, 30));
    ASSERT_NE(holder.m_cacheBitmap, nullptr);
    EXPECT_EQ(holder.m_cacheBitmap->GetScaleFactor(), 2.0);
    EXPECT_EQ(holder.m_cacheBitmap->GetWidth(), 100);
    EXPECT_EQ(holder.m_cacheBitmap->GetHeight(), 60);
    EXPECT_EQ(At(image, 10, 10), kRed);
    EXPECT_EQ(At(image, 59, 39), kBlue);
    EXPECT_EQ(At(image, 60, 39), kWhite);

    wxBitmap wide(5200, 4, 24);
    {
        wxMemoryDC dc(wide);
        holder.Draw(dc, wxRect(0, 0, 5121, 4));
    }
    EXPECT_EQ(holder.m_cacheBitmap->GetScaleFactor(), 1.0);
    EXPECT_EQ(holder.m_cacheBitmap->GetWidth(), 5121);
    const wxImage wideImage = wide.ConvertToImage();
    EXPECT_EQ(At(wideImage, 5000, 2), kBlue);
    EXPECT_EQ(At(wideImage, 100, 2), kRed);
}

TEST(TessaraImageTest, MaskBecomesTransparency)
{
    ScratchFolder folder;
    wxImage picture = HalfAndHalf(10, 10);
    picture.SetMaskColour(0, 0, 255); // the blue half is transparent
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(WritePng(folder, "masked.png", picture), 255));
    const wxImage image = Painted(holder, wxRect(0, 0, 40, 40));
    EXPECT_EQ(At(image, 5, 5), kRed);
    EXPECT_EQ(At(image, 35, 35), kWhite);
}

TEST(TessaraImageTest, DrawClippedRoundsTheCorners)
{
    ScratchFolder folder;
    CTessaraImage holder;
    wxImage red(10, 10);
    red.SetRGB(wxRect(0, 0, 10, 10), 255, 0, 0);
    ASSERT_TRUE(holder.Load(WritePng(folder, "red.png", red), 255));

    struct Case
    {
        int radius;
        bool cornerDrawn;
    };
    for (const Case& c : {Case{500, false}, Case{40, false}, Case{2, true}, Case{0, true}})
    {
        wxBitmap bitmap(260, 160, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            holder.DrawClipped(dc, wxRect(0, 0, 260, 160), wxRect(20, 20, 200, 100), c.radius);
            // The clipping is gone afterwards.
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.DrawRectangle(250, 150, 5, 5);
        }
        const wxImage image = bitmap.ConvertToImage();
        EXPECT_EQ(At(image, 120, 70), kRed) << c.radius;
        EXPECT_EQ(At(image, 10, 10), kWhite) << c.radius;  // outside the clip
        EXPECT_EQ(At(image, 230, 70), kWhite) << c.radius; // outside the clip
        EXPECT_EQ(At(image, 21, 21) == kRed, c.cornerDrawn) << c.radius;
        EXPECT_EQ(At(image, 218, 118) == kRed, c.cornerDrawn) << c.radius;
        EXPECT_EQ(At(image, 252, 152), wxColour(0, 0, 0)) << c.radius;
    }
}

TEST(TessaraImageTest, SaveFileFormatFollowsTheExtension)
{
    ScratchFolder folder;
    CTessaraImage holder;
    EXPECT_FALSE(holder.SaveFile(folder.File("empty.png")));
    ASSERT_TRUE(holder.Load(WritePng(folder, "a.png", HalfAndHalf(8, 8)), 255));
    struct Case
    {
        const char* name;
        std::string magic;
    };
    const std::string png("\x89PNG", 4), jpeg("\xFF\xD8", 2), gif("GIF8", 4);
    for (const Case& c : {Case{"out.JPG", jpeg}, Case{"out.jpeg", jpeg}, Case{"out.webp", png}, Case{"out", png},
                          Case{"out.Png", png}, Case{"out.gif", gif}})
    {
        const wxString path = folder.File(c.name);
        EXPECT_TRUE(holder.SaveFile(path)) << c.name;
        EXPECT_EQ(Head(path, c.magic.size()), c.magic) << c.name;
    }

    CTessaraImage svg;
    ASSERT_TRUE(svg.Load(folder.File("none.svg"), 255));
    EXPECT_FALSE(svg.SaveFile(folder.File("svg.png")));
}

TEST(TessaraImageTest, CopyAndCrop)
{
    ScratchFolder folder;
    CTessaraImage source;
    const wxString path = WritePng(folder, "a.png", HalfAndHalf(10, 10));
    ASSERT_TRUE(source.Load(path, 255));
    source.m_isSvg = false;

    CTessaraImage copy;
    copy.m_isSvg = true;
    copy.m_svgWidth = 7;
    EXPECT_TRUE(copy.Copy(source));
    EXPECT_EQ(copy.m_fileName, path);
    EXPECT_TRUE(copy.m_isSvg); // not copied
    EXPECT_EQ(copy.m_svgWidth, 7);
    source.m_image.GetImage().SetRGB(0, 0, 0, 255, 0);
    EXPECT_EQ(At(copy.m_image.GetImage(), 0, 0), kRed); // deep copy

    CTessaraImage empty;
    EXPECT_FALSE(empty.Crop(0, 0, 2, 2));
    Painted(source, wxRect(0, 0, 20, 20));
    const wxBitmap* cached = source.m_cacheBitmap;
    EXPECT_TRUE(source.Crop(5, 0, 10, 10));
    EXPECT_EQ(source.m_image.GetWidth(), 5);
    EXPECT_EQ(At(source.m_image.GetImage(), 0, 0), kBlue);
    EXPECT_EQ(source.m_cacheBitmap, cached); // the bitmap stays until ClearCache
}

TEST(TessaraImageTest, gif_save_of_a_full_colour_picture_succeeds)
{
    ScratchFolder folder;
    wxImage colourful(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            colourful.SetRGB(x, y, static_cast<unsigned char>(x * 4), static_cast<unsigned char>(y * 4),
                             static_cast<unsigned char>((x + y) * 2));
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(WritePng(folder, "colourful.png", colourful), 255));
    const wxString path = folder.File("out.gif");
    ASSERT_TRUE(holder.SaveFile(path));
    wxImage back;
    ASSERT_TRUE(back.LoadFile(path, wxBITMAP_TYPE_GIF));
    EXPECT_EQ(back.GetWidth(), 64);
    EXPECT_NEAR(back.GetRed(40, 0), 160, 24);
    EXPECT_EQ(holder.m_image.GetImage().HasPalette(), false); // the held picture is unchanged
}

// ---------------------------------------------------------------------------
// Web pictures, served by a local HTTP server

#include "core/EncodingHelpers.h"

#include "tests/support/LocalHttpServer.h"

#include <wx/mstream.h>

#include <cstdlib>
#include <regex>

namespace
{
std::string PngBytes(const wxImage& image)
{
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

wxImage Solid(const wxColour& colour)
{
    wxImage image(4, 4);
    image.SetRGB(wxRect(0, 0, 4, 4), colour.Red(), colour.Green(), colour.Blue());
    return image;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        const char* old = std::getenv(name);
        m_had = old != nullptr;
        if (m_had)
            m_old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (m_had)
            setenv(m_name.c_str(), m_old.c_str(), 1);
        else
            unsetenv(m_name.c_str());
    }

private:
    std::string m_name, m_old;
    bool m_had = false;
};

// A fresh user data folder (with its download cache) and resources folder;
// local addresses bypass any proxy of the environment.
class TessaraImageWebTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_oldUser = CAppContext::Get().GetUserDataFolder();
        m_oldResources = CAppContext::Get().GetResourcesFolder();
        CAppContext::Get().SetUserDataFolder(m_user.Path());
        CAppContext::Get().SetResourcesFolder(m_resources.Path());
    }
    void TearDown() override
    {
        CAppContext::Get().SetUserDataFolder(m_oldUser);
        CAppContext::Get().SetResourcesFolder(m_oldResources);
    }
    wxString Address(const std::string& path) const { return wxString::FromUTF8(m_server.Base() + path); }
    static wxColour Pixel(const CTessaraImage& holder)
    {
        return wxColour(holder.m_image.GetImage().GetRed(1, 1), holder.m_image.GetImage().GetGreen(1, 1),
                        holder.m_image.GetImage().GetBlue(1, 1));
    }
    static size_t CacheFileCount()
    {
        wxArrayString files;
        if (wxFileName::DirExists(GetDownloadCacheFolder()))
            wxDir::GetAllFiles(GetDownloadCacheFolder(), &files, wxString(), wxDIR_FILES | wxDIR_HIDDEN);
        return files.size();
    }

    ScopedEnv m_noProxy{"no_proxy", "127.0.0.1,localhost"};
    ScopedEnv m_noProxyUpper{"NO_PROXY", "127.0.0.1,localhost"};
    ScratchFolder m_user, m_resources;
    LocalHttpServer m_server;
    wxString m_oldUser, m_oldResources;
};

// Routes plain http through the local server, as an HTTP proxy, so that
// addresses of the video sites reach it too.
class ThroughProxy
{
public:
    explicit ThroughProxy(const LocalHttpServer& server)
        : m_proxy("http_proxy", ("http://127.0.0.1:" + std::to_string(server.Port())).c_str()),
          m_noProxy("no_proxy", nullptr), m_noProxyUpper("NO_PROXY", nullptr)
    {
    }

private:
    ScopedEnv m_proxy, m_noProxy, m_noProxyUpper;
};

int DeadPort()
{
    LocalHttpServer gone;
    return gone.Port();
}
} // namespace

TEST_F(TessaraImageWebTest, WebPictureIsFetchedOnceIntoTheCache)
{
    m_server.Serve("/img/logo.png", PngBytes(Solid(kRed)));
    const wxString address = Address("/img/logo.png");
    CTessaraImage holder;
    ASSERT_TRUE(holder.Load(address, 255));
    EXPECT_EQ(Pixel(holder), kRed);
    EXPECT_TRUE(holder.m_fileName.StartsWith(GetDownloadCacheFolder() + "/")) << holder.m_fileName;
    EXPECT_TRUE(wxFileName::FileExists(holder.m_fileName));

    CTessaraImage again;
    ASSERT_TRUE(again.Load(address, 255));
    EXPECT_EQ(again.m_fileName, holder.m_fileName);
    EXPECT_EQ(m_server.RequestCount(), 1u);
}

TEST_F(TessaraImageWebTest, two_addresses_never_share_a_cache_file)
{
    m_server.Serve("/a/logo.png", PngBytes(Solid(kRed)));
    m_server.Serve("/b/logo.png", PngBytes(Solid(kBlue)));
    m_server.Serve("/b/logo.png?v=2", PngBytes(Solid(wxColour(0, 255, 0))));
    CTessaraImage first, second, third;
    ASSERT_TRUE(first.Load(Address("/a/logo.png"), 255));
    ASSERT_TRUE(second.Load(Address("/b/logo.png"), 255));
    ASSERT_TRUE(third.Load(Address("/b/logo.png?v=2"), 255));
    EXPECT_EQ(Pixel(first), kRed);
    EXPECT_EQ(Pixel(second), kBlue);
    EXPECT_EQ(Pixel(third), wxColour(0, 255, 0));
    EXPECT_NE(first.m_fileName, second.m_fileName);
    EXPECT_NE(second.m_fileName, third.m_fileName);
    EXPECT_EQ(GetCachedImagePath(Address("/a/logo.png")), first.m_fileName);
    EXPECT_EQ(GetCachedImagePath(Address("/b/logo.png")), second.m_fileName);
    EXPECT_EQ(m_server.RequestCount(), 3u);
}

TEST(TessaraImageCacheTest, cache_file_names_are_made_by_the_program)
{
    const std::regex made("[0-9a-f]{32}(\\.[A-Za-z0-9]{1,5})?");
    const wxString folder = GetDownloadCacheFolder();
    for (const char* address :
         {"http://h/x/..%2F..%2Fevil.png", "http://h/a/b?f=../../../etc/passwd", "http://h/~/.bashrc", "http://h/..",
          "http://h/a/b/", "http://h/C:\\win.ini", "http://h/a.png\n/x"})
    {
        for (const wxString& extension : {GetSafeExtension(address), wxString("png"), wxString("../x")})
        {
            const wxString path = GetDownloadCachePath(wxString::FromUTF8(address), extension);
            EXPECT_EQ(wxFileName(path).GetPath(), folder) << address;
            EXPECT_TRUE(std::regex_match(wxFileName(path).GetFullName().utf8_string(), made))
                << address << " -> " << path;
        }
    }
}

TEST(TessaraImageCacheTest, SafeExtensions)
{
    struct Case
    {
        const char* address;
        const char* extension;
    };
    for (const Case& c : {Case{"http://h/a.png?x=1.jpeg", "png"}, Case{"http://h/a.tar.gz#x.y", "gz"},
                          Case{"http://h/a.php/x", ""}, Case{"http://h/dir.d/file", ""}, Case{"http://h/a.p%2Fng", ""},
                          Case{"http://h/a.toolong", ""}, Case{"http://h/a.", ""}, Case{"http://h/A.JPG", "JPG"}})
        EXPECT_EQ(GetSafeExtension(c.address).utf8_string(), c.extension) << c.address;
}

TEST_F(TessaraImageWebTest, FailedDownloadLeavesNoFileAndIsNotRetried)
{
    const wxString address = Address("/missing.png");
    CTessaraImage holder;
    EXPECT_FALSE(holder.Load(address, 255));
    EXPECT_EQ(holder.m_failedFileName, address);
    EXPECT_FALSE(holder.IsOk());
    EXPECT_EQ(CacheFileCount(), 0u);
    EXPECT_FALSE(holder.Load(address, 255));
    EXPECT_EQ(m_server.RequestCount(), 1u);
}

TEST_F(TessaraImageWebTest, UndecodableDownloadRecordsTheCacheFile)
{
    m_server.Serve("/page.png", "<html>not a picture</html>");
    CTessaraImage holder;
    EXPECT_FALSE(holder.Load(Address("/page.png"), 255));
    EXPECT_EQ(holder.m_failedFileName, GetDownloadCachePath(Address("/page.png"), "png"));
}

TEST_F(TessaraImageWebTest, UnsplashExtensionAndPlainHttp)
{
    m_server.ServePrefix("/unsplash.com/", PngBytes(Solid(kBlue)));
    struct Case
    {
        std::string path;
        bool https;
        const char* extension;
    };
    for (const Case& c :
         {Case{"/unsplash.com/photo-1?fm=png&w=5", false, "png"}, Case{"/unsplash.com/photo-2?w=5", true, "jpg"},
          Case{"/unsplash.com/photo-3?w=5&fm=webp", false, "jpg"}})
    {
        std::string address = m_server.Base() + c.path;
        if (c.https)
            address.replace(0, 4, "https"); // the download still goes over http
        CTessaraImage holder;
        EXPECT_TRUE(holder.Load(wxString::FromUTF8(address), 255)) << address;
        EXPECT_EQ(holder.m_fileName, GetDownloadCachePath(wxString::FromUTF8(address), c.extension)) << address;
        EXPECT_EQ(Pixel(holder), kBlue) << address;
    }
    EXPECT_EQ(m_server.RequestCount(), 3u);
}

TEST_F(TessaraImageWebTest, YouTubeFallsBackToTheSmallThumbnail)
{
    m_server.Serve("http://img.youtube.com/vi/abc123/0.jpg", PngBytes(Solid(kRed)));
    const wxString address = "https://www.youtube.com/watch?v=abc123";
    {
        ThroughProxy proxy(m_server);
        CTessaraImage holder;
        ASSERT_TRUE(holder.Load(address, 255));
        EXPECT_EQ(holder.m_fileName, GetDownloadCachePath(address, "jpg"));
        EXPECT_EQ(Pixel(holder), kRed);
        const std::vector<std::string> requests = m_server.Requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0], "http://img.youtube.com/vi/abc123/maxresdefault.jpg");
    }
    // Cached: no network needed.
    const std::string dead = "http://127.0.0.1:" + std::to_string(DeadPort());
    ScopedEnv proxy("http_proxy", dead.c_str());
    CTessaraImage cached;
    EXPECT_TRUE(cached.Load(address, 255));
    EXPECT_EQ(m_server.RequestCount(), 2u);
}

TEST_F(TessaraImageWebTest, YouTubeWithoutThumbnailIsTriedAgain)
{
    ThroughProxy proxy(m_server);
    CTessaraImage holder;
    EXPECT_FALSE(holder.Load("http://youtu.be/nothing", 255));
    EXPECT_TRUE(holder.m_failedFileName.empty());
    EXPECT_FALSE(holder.Load("http://youtu.be/nothing", 255));
    EXPECT_EQ(m_server.RequestCount(), 4u);
}

TEST_F(TessaraImageWebTest, VimeoAsksForTheAnswerEveryTime)
{
    const wxString address = "https://vimeo.com/76979871";
    m_server.ServePrefix("http://vimeo.com/api/oembed.xml?url=",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><oembed><type>video</type>"
                         "<thumbnail_url>http://i.vimeocdn.example/video/1.jpg</thumbnail_url></oembed>");
    m_server.Serve("http://i.vimeocdn.example/video/1.jpg", PngBytes(Solid(kBlue)));
    {
        ThroughProxy proxy(m_server);
        CTessaraImage holder;
        ASSERT_TRUE(holder.Load(address, 255));
        EXPECT_EQ(Pixel(holder), kBlue);
        EXPECT_EQ(holder.m_fileName, GetDownloadCachePath(address, "jpg"));
        const std::vector<std::string> requests = m_server.Requests();
        ASSERT_EQ(requests.size(), 2u);
        EXPECT_EQ(requests[0], "http://vimeo.com/api/oembed.xml?url=" + UrlEncode(address).utf8_string());
    }
    // The thumbnail is cached, but the answer is not there without network.
    const std::string dead = "http://127.0.0.1:" + std::to_string(DeadPort());
    ScopedEnv proxy("http_proxy", dead.c_str());
    ScopedEnv noProxy("no_proxy", nullptr);
    CTessaraImage offline;
    EXPECT_FALSE(offline.Load(address, 255));
}

TEST_F(TessaraImageWebTest, vimeo_thumbnail_from_the_answer_must_be_a_web_address)
{
    const wxString secret = m_user.Write("secret.png", PngBytes(Solid(kRed)));
    m_server.ServePrefix("http://vimeo.com/api/oembed.xml?url=",
                         "<oembed><thumbnail_url>file://" + secret.utf8_string() + "</thumbnail_url></oembed>");
    ThroughProxy proxy(m_server);
    CTessaraImage holder;
    EXPECT_FALSE(holder.Load("https://vimeo.com/1", 255));
    EXPECT_FALSE(holder.IsOk());
    EXPECT_FALSE(wxFileName::FileExists(GetDownloadCachePath("https://vimeo.com/1", "jpg")));
}

TEST_F(TessaraImageWebTest, CachedImagePath)
{
    m_server.Serve("/pics/photo.jpg?size=2", PngBytes(Solid(kRed)));
    EXPECT_EQ(GetCachedImagePath("/local/pic.png"), "/local/pic.png");

    const wxString address = Address("/pics/photo.jpg?size=2");
    const wxString path = GetCachedImagePath(address);
    EXPECT_EQ(path, GetDownloadCachePath(address, "jpg"));
    EXPECT_TRUE(wxFileName::FileExists(path));
    EXPECT_EQ(GetCachedImagePath(address), path);
    EXPECT_EQ(m_server.RequestCount(), 1u);

    const wxString unreachable = wxString::Format("http://127.0.0.1:%d/x.png", DeadPort());
    EXPECT_EQ(GetCachedImagePath(unreachable), m_resources.Path() + "/placeholder.png");
    EXPECT_EQ(GetCachedImagePath(Address("/not-there.png")), m_resources.Path() + "/placeholder.png");
}

TEST_F(TessaraImageWebTest, OnlyWebAddressesAreFetched)
{
    // Contains "http://", so it counts as a web address, but it is none.
    const wxString secret = m_user.Write("secret.png", PngBytes(Solid(kRed)));
    const wxString name = "file://" + secret + "?http://x";
    CTessaraImage holder;
    EXPECT_FALSE(holder.Load(name, 255));
    EXPECT_EQ(holder.m_failedFileName, name);
    EXPECT_EQ(GetCachedImagePath(name), m_resources.Path() + "/placeholder.png");
}
