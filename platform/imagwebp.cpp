#include "platform/imagwebp.h"

#include <wx/log.h>
#include <wx/stream.h>

#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(wxWEBPHandler, wxImageHandler);

namespace
{

// Reads everything the stream still holds.
std::vector<uint8_t> ReadAll(wxInputStream& stream)
{
    std::vector<uint8_t> data;
    const wxFileOffset length = stream.GetLength();
    const wxFileOffset position = stream.TellI();
    if (length != wxInvalidOffset && position != wxInvalidOffset && length > position)
        data.reserve(static_cast<size_t>(length - position));
    uint8_t chunk[64 * 1024];
    while (true)
    {
        stream.Read(chunk, sizeof(chunk));
        const size_t got = stream.LastRead();
        if (got == 0)
            break;
        data.insert(data.end(), chunk, chunk + got);
    }
    return data;
}

int ClampedOption(const wxImage& image, const wxString& name, int low, int high, int fallback)
{
    if (!image.HasOption(name))
        return fallback;
    return std::clamp(image.GetOptionInt(name), low, high);
}

// Owns what SaveFile allocates, so that every early return frees it.
struct EncoderState
{
    WebPPicture picture;
    bool pictureReady = false;
    WebPMemoryWriter writer;
    bool writerReady = false;
    std::unique_ptr<uint8_t[]> rgba;

    ~EncoderState()
    {
        if (pictureReady)
            WebPPictureFree(&picture);
        if (writerReady)
            WebPMemoryWriterClear(&writer);
    }
};

} // namespace

wxWEBPHandler::wxWEBPHandler()
{
    m_name = "WebP file";
    m_extension = "webp";
    m_mime = "image/webp";
    m_type = wxBITMAP_TYPE_INVALID;
}

bool wxWEBPHandler::DoCanRead(wxInputStream& stream)
{
    unsigned char header[12];
    stream.Read(header, sizeof(header));
    if (stream.LastRead() != sizeof(header))
        return false;
    return std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WEBP", 4) == 0;
}

bool wxWEBPHandler::LoadFile(wxImage* image, wxInputStream& stream, bool verbose, int WXUNUSED(index))
{
    image->Destroy();

    const std::vector<uint8_t> data = ReadAll(stream);
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(data.data(), data.size(), &features) != VP8_STATUS_OK)
    {
        if (verbose)
            wxLogError("WebP: GetFeatures not OK.");
        return false;
    }

    const int width = features.width;
    const int height = features.height;
    if (!image->Create(width, height, false))
        return false;

    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    bool decoded = false;
    if (features.has_alpha)
    {
        int decodedWidth = 0, decodedHeight = 0;
        uint8_t* rgba = WebPDecodeRGBA(data.data(), data.size(), &decodedWidth, &decodedHeight);
        if (rgba && decodedWidth == width && decodedHeight == height)
        {
            image->SetAlpha();
            unsigned char* rgb = image->GetData();
            unsigned char* alpha = image->GetAlpha();
            for (size_t i = 0; i < pixels; ++i)
            {
                rgb[3 * i] = rgba[4 * i];
                rgb[3 * i + 1] = rgba[4 * i + 1];
                rgb[3 * i + 2] = rgba[4 * i + 2];
                alpha[i] = rgba[4 * i + 3];
            }
            decoded = true;
        }
        WebPFree(rgba);
    }
    else
    {
        decoded = WebPDecodeRGBInto(data.data(), data.size(), image->GetData(), pixels * 3, width * 3) != nullptr;
    }

    if (!decoded)
    {
        image->Destroy();
        return false;
    }
    image->SetMask(false);
    return true;
}

bool wxWEBPHandler::SaveFile(wxImage* image, wxOutputStream& stream, bool verbose)
{
    auto fail = [verbose](const wxString& message)
    {
        if (verbose)
            wxLogError("%s", message);
        return false;
    };

    if (!image || !image->IsOk())
        return fail("WebP: invalid image.");
    const int width = image->GetWidth();
    const int height = image->GetHeight();
    const unsigned char* rgb = image->GetData();
    if (width <= 0 || height <= 0 || !rgb)
        return fail("WebP: image has no pixel data.");

    WebPConfig config;
    if (!WebPConfigInit(&config))
        return fail("WebP: WebPConfigInit failed.");
    // Lossy, quality 90 and method 4 unless the image's options say otherwise.
    config.lossless = 0;
    config.quality = static_cast<float>(ClampedOption(*image, wxIMAGE_OPTION_QUALITY, 0, 100, 90));
    if (image->HasOption(wxIMAGE_OPTION_WEBP_LOSSLESS))
        config.lossless = image->GetOptionInt(wxIMAGE_OPTION_WEBP_LOSSLESS) != 0 ? 1 : 0;
    config.method = ClampedOption(*image, wxIMAGE_OPTION_WEBP_METHOD, 0, 6, 4);
    config.alpha_quality = ClampedOption(*image, wxIMAGE_OPTION_WEBP_ALPHA_QUALITY, 0, 100, config.alpha_quality);
    if (!WebPValidateConfig(&config))
        return fail("WebP: invalid encoder configuration.");

    EncoderState state;
    if (!WebPPictureInit(&state.picture))
        return fail("WebP: WebPPictureInit failed.");
    state.pictureReady = true;
    state.picture.use_argb = 1;
    state.picture.width = width;
    state.picture.height = height;
    WebPMemoryWriterInit(&state.writer);
    state.writerReady = true;
    state.picture.writer = WebPMemoryWrite;
    state.picture.custom_ptr = &state.writer;

    const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
    state.rgba.reset(new (std::nothrow) uint8_t[pixels * 4]);
    if (!state.rgba)
        return fail("WebP: out of memory.");

    const unsigned char* alpha = image->HasAlpha() ? image->GetAlpha() : nullptr;
    uint8_t* out = state.rgba.get();
    for (size_t i = 0; i < pixels; ++i)
    {
        out[4 * i] = rgb[3 * i];
        out[4 * i + 1] = rgb[3 * i + 1];
        out[4 * i + 2] = rgb[3 * i + 2];
        out[4 * i + 3] = alpha ? alpha[i] : 255;
    }

    if (!WebPPictureImportRGBA(&state.picture, out, width * 4))
        return fail("WebP: WebPPictureImportRGBA failed.");
    if (!WebPEncode(&config, &state.picture))
        return fail(
            wxString::Format("WebP: encode failed, error code %d.", static_cast<int>(state.picture.error_code)));
    if (state.writer.size == 0 || !state.writer.mem)
        return fail("WebP: encoder produced no output.");

    stream.Write(state.writer.mem, state.writer.size);
    if (stream.LastWrite() != state.writer.size)
        return fail("WebP: failed to write output stream.");
    return true;
}
