// The HTML of video backgrounds: YouTube and Vimeo player frames and HTML5
// videos.
#include "core/AppContext.h"
#include "objects/TessaraObject.h"

#include <gtest/gtest.h>

namespace
{
// Publishes .mp4 files to "videos" and .jpg files to "images" while it
// lives.
struct PublishFolders
{
    PublishFolders()
    {
        CAppContext::Get().SetPublishFolderProvider(
            [](const wxString& path, const CTessaraObject*)
            {
                if (path.EndsWith(wxS(".mp4")))
                    return wxString(wxS("videos"));
                if (path.EndsWith(wxS(".jpg")))
                    return wxString(wxS("images"));
                return wxString();
            });
    }
    ~PublishFolders() { CAppContext::Get().SetPublishFolderProvider(nullptr); }
};

wxString VideoHtml(const wxString& address, const wxString& loop, const wxString& poster = wxString())
{
    CTessaraObject o;
    o.m_name = wxS("Layer1");
    o.m_style.BackgroundMode[0] = 5;
    o.m_style.BackgroundImage[0] = address;
    o.m_style.BackgroundImage[1] = poster;
    o.m_style.BackgroundImage[2] = loop;
    return o.GetVideoBackgroundHtml();
}
} // namespace

TEST(TessaraObjectVideo, MarkupByKindOfAddress)
{
    PublishFolders folders;
    const struct
    {
        const char* address;
        const char* loop;
        const char* poster;
        const char* html;
    } cases[] = {
        {"https://www.youtube.com/watch?v=abc123", "", "",
         "<div id=\"Layer1-video\"><iframe src=\"https://www.youtube.com/watch?v=abc123&controls=0&showinfo=0&rel=0&"
         "autoplay=1&mute=1&loop=1&playlist=abc123\" frameborder=\"0\" allowfullscreen></iframe></div>\r\n"},
        {"https://youtu.be/xyz", "0", "",
         "<div id=\"Layer1-video\"><iframe src=\"https://youtu.be/xyz?controls=0&showinfo=0&rel=0&autoplay=1&mute=1&"
         "loop=0\" frameborder=\"0\" allowfullscreen></iframe></div>\r\n"},
        {"https://player.vimeo.com/video/42", "1", "",
         "<div id=\"Layer1-video\"><iframe src=\"https://player.vimeo.com/video/42?&background=1&autopause=0&"
         "autoplay=1&byline=0&loop=1&muted=1&portrait=0&title=0\" frameborder=\"0\" allowfullscreen></iframe>"
         "</div>\r\n"},
        {"https://player.vimeo.com/video/42?h=9", "0", "",
         "<div id=\"Layer1-video\"><iframe src=\"https://player.vimeo.com/video/42?h=9&background=1&autopause=0&"
         "autoplay=1&byline=0&loop=0&muted=1&portrait=0&title=0\" frameborder=\"0\" allowfullscreen></iframe>"
         "</div>\r\n"},
        {"/home/user/movie clip.mp4", "", "",
         "<div id=\"Layer1-video\"><video src=\"videos/movie%20clip.mp4\" autoplay loop muted playsinline></video>"
         "\r\n</div>\r\n"},
        {"https://cdn.example.com/v.mp4", "0", "/home/user/first frame.jpg",
         "<div id=\"Layer1-video\"><video src=\"https://cdn.example.com/v.mp4\" poster=\"images/first%20frame.jpg\" "
         "autoplay muted playsinline></video>\r\n</div>\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VideoHtml(c.address, c.loop, c.poster), c.html) << c.address;
}

TEST(TessaraObjectVideo, OnlyVideoModeWritesMarkup)
{
    CTessaraObject o;
    o.m_style.BackgroundMode[0] = 1;
    o.m_style.BackgroundImage[0] = wxS("https://youtu.be/xyz");
    EXPECT_EQ(o.GetVideoBackgroundHtml(), "");
}

TEST(TessaraObjectVideo, quotes_in_ids_and_addresses_cannot_end_the_attribute)
{
    CTessaraObject o;
    o.m_name = wxS("a\"><script>");
    o.m_style.BackgroundMode[0] = 5;
    o.m_style.BackgroundImage[0] = wxS("https://www.youtube.com/watch?v=x\"onload=\"alert(1)");
    const wxString html = o.GetVideoBackgroundHtml();
    EXPECT_TRUE(html.StartsWith("<div id=\"a&quot;&gt;&lt;script&gt;-video\">")) << html;
    EXPECT_TRUE(html.Contains("watch?v=x&quot;onload=&quot;alert(1)&controls=0")) << html;
    EXPECT_FALSE(html.Contains("\"onload")) << html;

    o.m_style.BackgroundImage[0] = wxS("https://cdn.example.com/a.mp4\" onerror=\"x");
    EXPECT_FALSE(o.GetVideoBackgroundHtml().Contains("\" onerror")) << o.GetVideoBackgroundHtml();
}
