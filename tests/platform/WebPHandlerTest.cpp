#include "platform/imagwebp.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <webp/decode.h>
#include <webp/encode.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace
{

using Bytes = std::vector<uint8_t>;

void EnsureHandler()
{
    if (!wxImage::FindHandlerMime("image/webp"))
        wxImage::AddHandler(new wxWEBPHandler);
}

// A test picture: a colour ramp with an alpha ramp.
Bytes MakeRgba(int width, int height)
{
    Bytes rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<uint8_t>(x * 255 / (width - 1));
            p[1] = static_cast<uint8_t>(y * 255 / (height - 1));
            p[2] = static_cast<uint8_t>((x + y) % 2 ? 200 : 40);
            p[3] = static_cast<uint8_t>((x * 7 + y * 13) % 256);
        }
    return rgba;
}

Bytes TakeWebP(uint8_t* out, size_t size)
{
    Bytes bytes(out, out + size);
    WebPFree(out);
    return bytes;
}

// WebP files made by libwebp's own simple encoder, independent of the handler.
Bytes EncodeLosslessRgba(const Bytes& rgba, int width, int height)
{
    uint8_t* out = nullptr;
    const size_t size = WebPEncodeLosslessRGBA(rgba.data(), width, height, width * 4, &out);
    return TakeWebP(out, size);
}

Bytes EncodeLossyRgb(const Bytes& rgba, int width, int height)
{
    Bytes rgb;
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    uint8_t* out = nullptr;
    const size_t size = WebPEncodeRGB(rgb.data(), width, height, width * 3, 80, &out);
    return TakeWebP(out, size);
}

Bytes EncodeLossyRgba(const Bytes& rgba, int width, int height)
{
    uint8_t* out = nullptr;
    const size_t size = WebPEncodeRGBA(rgba.data(), width, height, width * 4, 80, &out);
    return TakeWebP(out, size);
}

bool LoadBytes(wxImage& image, const Bytes& bytes, bool verbose = true)
{
    wxWEBPHandler handler;
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return handler.LoadFile(&image, in, verbose);
}

Bytes SaveBytes(wxImage& image, bool* ok = nullptr, bool verbose = true)
{
    wxWEBPHandler handler;
    wxMemoryOutputStream out;
    const bool saved = handler.SaveFile(&image, out, verbose);
    if (ok)
        *ok = saved;
    Bytes bytes(out.GetLength());
    if (!bytes.empty())
        out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

// Encodes with libwebp's advanced interface, the way the handler should for
// the given settings, to compare outputs byte for byte.
Bytes ReferenceEncode(const wxImage& image, float quality, int method, bool lossless, int alphaQuality = 100)
{
    WebPConfig config;
    WebPConfigInit(&config);
    config.quality = quality;
    config.method = method;
    config.lossless = lossless ? 1 : 0;
    config.alpha_quality = alphaQuality;
    const int w = image.GetWidth(), h = image.GetHeight();
    Bytes rgba(static_cast<size_t>(w) * h * 4);
    for (int i = 0; i < w * h; ++i)
    {
        rgba[4 * i] = image.GetData()[3 * i];
        rgba[4 * i + 1] = image.GetData()[3 * i + 1];
        rgba[4 * i + 2] = image.GetData()[3 * i + 2];
        rgba[4 * i + 3] = image.HasAlpha() ? image.GetAlpha()[i] : 255;
    }
    WebPPicture picture;
    WebPPictureInit(&picture);
    picture.use_argb = 1;
    picture.width = w;
    picture.height = h;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    WebPPictureImportRGBA(&picture, rgba.data(), w * 4);
    EXPECT_TRUE(WebPEncode(&config, &picture));
    Bytes bytes(writer.mem, writer.mem + writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    return bytes;
}

wxImage MakeImage(bool withAlpha)
{
    const int w = 24, h = 16;
    const Bytes rgba = MakeRgba(w, h);
    wxImage image(w, h, false);
    if (withAlpha)
        image.SetAlpha();
    for (int i = 0; i < w * h; ++i)
    {
        image.GetData()[3 * i] = rgba[4 * i];
        image.GetData()[3 * i + 1] = rgba[4 * i + 1];
        image.GetData()[3 * i + 2] = rgba[4 * i + 2];
        if (withAlpha)
            image.GetAlpha()[i] = rgba[4 * i + 3];
    }
    return image;
}

} // namespace

TEST(WebPHandler, DescribesItself)
{
    wxWEBPHandler handler;
    EXPECT_EQ(handler.GetName(), "WebP file");
    EXPECT_EQ(handler.GetExtension(), "webp");
    EXPECT_EQ(handler.GetMimeType(), "image/webp");
    EXPECT_EQ(handler.GetType(), wxBITMAP_TYPE_INVALID);
    EXPECT_TRUE(handler.GetAltExtensions().empty());

    std::unique_ptr<wxObject> byName(wxCreateDynamicObject("wxWEBPHandler"));
    ASSERT_TRUE(byName);
    EXPECT_TRUE(wxDynamicCast(byName.get(), wxImageHandler));
}

TEST(WebPHandler, RecognisesRiffWebpHeaderOnly)
{
    wxWEBPHandler handler;
    const struct
    {
        std::string bytes;
        bool expected;
    } cases[] = {
        {std::string("RIFF\x01\x02\x03\x04WEBPjunk", 16), true},
        {std::string("RIFF\0\0\0\0WEBP", 12), true},
        {"RIFF\x01\x02\x03\x04WEB", false},
        {"RIFX\x01\x02\x03\x04WEBP", false},
        {"RIFF\x01\x02\x03\x04WAVEfmt ", false},
        {"", false},
    };
    for (const auto& c : cases)
    {
        wxMemoryInputStream in(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(handler.CanRead(in), c.expected) << c.bytes.size();
        EXPECT_EQ(in.TellI(), 0) << "position restored";
    }
}

TEST(WebPHandler, RiffHeaderWithoutWebPDataFailsToLoad)
{
    const std::string bytes("RIFF\x10\0\0\0WEBPnot a bitstream", 27);
    wxImage image(4, 4);
    LogCapture log;
    EXPECT_FALSE(LoadBytes(image, Bytes(bytes.begin(), bytes.end())));
    EXPECT_FALSE(image.IsOk());
    EXPECT_EQ(log.Last(), "WebP: GetFeatures not OK.");

    LogCapture quiet;
    EXPECT_FALSE(LoadBytes(image, Bytes(bytes.begin(), bytes.end()), false));
    EXPECT_TRUE(quiet.Messages().empty());
}

TEST(WebPHandler, LoadsLosslessWithAlphaExactly)
{
    const int w = 24, h = 16;
    const Bytes rgba = MakeRgba(w, h);
    wxImage image;
    ASSERT_TRUE(LoadBytes(image, EncodeLosslessRgba(rgba, w, h)));
    ASSERT_EQ(image.GetWidth(), w);
    ASSERT_EQ(image.GetHeight(), h);
    ASSERT_TRUE(image.HasAlpha());
    EXPECT_FALSE(image.HasMask());
    for (int i = 0; i < w * h; ++i)
    {
        ASSERT_EQ(image.GetAlpha()[i], rgba[4 * i + 3]) << i;
        if (rgba[4 * i + 3] == 0)
            continue; // libwebp may drop the colour of fully transparent pixels
        ASSERT_EQ(image.GetData()[3 * i], rgba[4 * i]) << i;
        ASSERT_EQ(image.GetData()[3 * i + 1], rgba[4 * i + 1]) << i;
        ASSERT_EQ(image.GetData()[3 * i + 2], rgba[4 * i + 2]) << i;
    }
}

TEST(WebPHandler, LoadsLossyFilesWithAndWithoutAlpha)
{
    const int w = 24, h = 16;
    const Bytes rgba = MakeRgba(w, h);

    wxImage opaque;
    ASSERT_TRUE(LoadBytes(opaque, EncodeLossyRgb(rgba, w, h)));
    EXPECT_EQ(opaque.GetSize(), wxSize(w, h));
    EXPECT_FALSE(opaque.HasAlpha());
    // Lossy, so only roughly the ramp: the right edge is much redder than the left.
    EXPECT_GT(opaque.GetRed(w - 1, h / 2), opaque.GetRed(0, h / 2) + 150);

    wxImage translucent;
    ASSERT_TRUE(LoadBytes(translucent, EncodeLossyRgba(rgba, w, h)));
    EXPECT_TRUE(translucent.HasAlpha());
    // The alpha plane is stored losslessly by default.
    EXPECT_EQ(translucent.GetAlpha(5, 3), rgba[(3 * w + 5) * 4 + 3]);
}

TEST(WebPHandler, DamagedFileIsRefusedCleanly)
{
    const int w = 64, h = 48;
    const Bytes good = EncodeLossyRgb(MakeRgba(w, h), w, h);
    const Bytes truncated(good.begin(), good.begin() + good.size() / 2);
    wxImage image(3, 3);
    LogCapture log;
    EXPECT_FALSE(LoadBytes(image, truncated));
    EXPECT_FALSE(image.IsOk());

    const Bytes headerOnly(good.begin(), good.begin() + 20);
    EXPECT_FALSE(LoadBytes(image, headerOnly));
    EXPECT_FALSE(image.IsOk());

    // Garbage in the middle: either refused or decoded, never a crash.
    Bytes scrambled = good;
    for (size_t i = 40; i < scrambled.size(); i += 3)
        scrambled[i] ^= 0x5A;
    wxImage other;
    if (LoadBytes(other, scrambled))
    {
        EXPECT_EQ(other.GetSize(), wxSize(w, h));
    }
}

TEST(WebPHandler, ThroughWxImageByContentAndExtension)
{
    EnsureHandler();
    const wxString dir = wxFileName::CreateTempFileName("webp");
    wxRemoveFile(dir);
    ASSERT_TRUE(wxFileName::Mkdir(dir));
    const wxString path = dir + "/picture.webp";

    wxImage original = MakeImage(true);
    original.SetOption(wxIMAGE_OPTION_WEBP_LOSSLESS, 1);
    ASSERT_TRUE(original.SaveFile(path)); // chosen by extension
    ASSERT_TRUE(original.SaveFile(dir + "/by-mime", "image/webp"));

    wxImage byContent;
    ASSERT_TRUE(byContent.LoadFile(path, wxBITMAP_TYPE_ANY));
    ASSERT_TRUE(byContent.HasAlpha());
    EXPECT_EQ(0, memcmp(byContent.GetAlpha(), original.GetAlpha(), 24 * 16));
    for (int i = 0; i < 24 * 16; ++i)
    {
        if (original.GetAlpha()[i] != 0)
        {
            ASSERT_EQ(0, memcmp(byContent.GetData() + 3 * i, original.GetData() + 3 * i, 3)) << i;
        }
    }

    wxImage byMime;
    ASSERT_TRUE(byMime.LoadFile(dir + "/by-mime", "image/webp"));
    EXPECT_EQ(byMime.GetSize(), original.GetSize());

    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
}

TEST(WebPHandler, SaveOptionsAreClamped)
{
    const wxImage base = MakeImage(false);
    const struct
    {
        const char* name;
        std::vector<std::pair<wxString, int>> options;
        float quality;
        int method;
        bool lossless;
    } cases[] = {
        {"defaults", {}, 90, 4, false},
        {"quality 150", {{wxIMAGE_OPTION_QUALITY, 150}}, 100, 4, false},
        {"quality -5", {{wxIMAGE_OPTION_QUALITY, -5}}, 0, 4, false},
        {"quality 40", {{wxIMAGE_OPTION_QUALITY, 40}}, 40, 4, false},
        {"method 9", {{wxIMAGE_OPTION_WEBP_METHOD, 9}}, 90, 6, false},
        {"method -1", {{wxIMAGE_OPTION_WEBP_METHOD, -1}}, 90, 0, false},
        {"lossless 7", {{wxIMAGE_OPTION_WEBP_LOSSLESS, 7}}, 90, 4, true},
        {"lossless 0", {{wxIMAGE_OPTION_WEBP_LOSSLESS, 0}}, 90, 4, false},
    };
    for (const auto& c : cases)
    {
        wxImage image = base.Copy();
        for (const auto& option : c.options)
            image.SetOption(option.first, option.second);
        bool ok = false;
        const Bytes saved = SaveBytes(image, &ok);
        ASSERT_TRUE(ok) << c.name;
        EXPECT_EQ(saved, ReferenceEncode(base, c.quality, c.method, c.lossless)) << c.name;

        WebPBitstreamFeatures features;
        ASSERT_EQ(WebPGetFeatures(saved.data(), saved.size(), &features), VP8_STATUS_OK) << c.name;
        EXPECT_EQ(features.format, c.lossless ? 2 : 1) << c.name;
    }
}

TEST(WebPHandler, AlphaQualityOption)
{
    wxImage image = MakeImage(true);
    image.SetOption(wxIMAGE_OPTION_WEBP_ALPHA_QUALITY, 250);
    EXPECT_EQ(SaveBytes(image), ReferenceEncode(image, 90, 4, false, 100));
    image.SetOption(wxIMAGE_OPTION_WEBP_ALPHA_QUALITY, 10);
    EXPECT_EQ(SaveBytes(image), ReferenceEncode(image, 90, 4, false, 10));
}

TEST(WebPHandler, AlphaIsKeptOrOpaque)
{
    for (bool withAlpha : {false, true})
    {
        wxImage image = MakeImage(withAlpha);
        image.SetOption(wxIMAGE_OPTION_WEBP_LOSSLESS, 1);
        // A mask colour is not turned into transparency.
        image.SetMaskColour(image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0));
        const Bytes saved = SaveBytes(image);
        int w = 0, h = 0;
        uint8_t* rgba = WebPDecodeRGBA(saved.data(), saved.size(), &w, &h);
        ASSERT_TRUE(rgba);
        for (int i = 0; i < w * h; ++i)
        {
            const uint8_t expected = withAlpha ? image.GetAlpha()[i] : 255;
            ASSERT_EQ(rgba[4 * i + 3], expected) << i;
            if (expected != 0)
            {
                ASSERT_EQ(rgba[4 * i], image.GetData()[3 * i]) << i;
            }
        }
        WebPFree(rgba);
    }
}

TEST(WebPHandler, SaveRefusesImagesWithoutPixels)
{
    wxImage invalid;
    LogCapture log;
    bool ok = true;
    const Bytes nothing = SaveBytes(invalid, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(nothing.empty());
    EXPECT_EQ(log.Last(), "WebP: invalid image.");

    wxImage empty(0, 5);
    SaveBytes(empty, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Last() == "WebP: image has no pixel data." || log.Last() == "WebP: invalid image.");

    LogCapture quiet;
    SaveBytes(invalid, &ok, false);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(quiet.Messages().empty());
}

TEST(WebPHandler, TooLargeForWebPFailsWithEncoderError)
{
    wxImage wide(16384, 1);
    LogCapture log;
    bool ok = true;
    SaveBytes(wide, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(log.Last().rfind("WebP: encode failed, error code ", 0), 0u) << log.Last();
}

namespace
{
// An output stream that accepts only a few bytes.
class ShortStream : public wxOutputStream
{
protected:
    size_t OnSysWrite(const void*, size_t size) override
    {
        const size_t accepted = std::min<size_t>(size, 10 - std::min<size_t>(m_written, 10));
        m_written += accepted;
        if (accepted < size)
            m_lasterror = wxSTREAM_WRITE_ERROR;
        return accepted;
    }
    size_t m_written = 0;
};
} // namespace

TEST(WebPHandler, ShortWriteFails)
{
    wxImage image = MakeImage(false);
    wxWEBPHandler handler;
    ShortStream out;
    LogCapture log;
    EXPECT_FALSE(handler.SaveFile(&image, out, true));
    EXPECT_EQ(log.Last(), "WebP: failed to write output stream.");
}
